/*
 * Runs the window in which a player is chosen, added or deleted before a game, or the scores are
 * merely looked at during one. The roster is read into the list, each row carrying its raw entry,
 * and every action takes the player's name back out of the highlighted row's entry. Choosing a
 * player loads the record into the shared player state and slides the window away; adding and
 * deleting change the roster and then fill the list again. Activation sets the instructions, the
 * focus and the enabled menu items. While the window slides, a flag makes menu choices, Enter,
 * double-clicks and the close button do nothing.
 */
#include "players/qt/player_list_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

#include "common/windows1252.h"
#include "players/player_entry.h"
#include "players/player_record.h"
#include "players/player_saves.h"
#include "players/players_file.h"
#include "players/qt/add_player_dialog.h"
#include "players/qt/player_entry_delegate.h"
#include "players/qt/player_pictures.h"
#include "players/storage_problem_reporter.h"
#include "ui/accessible_notice.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/shadow_copy.h"
#include "ui/text_fit.h"
#include "ui/twips_rect.h"
#include "ui/widget_pixmap.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

constexpr std::size_t kTabWidth = 8;
// Holds the row's entry as raw single-byte text with its TABs. The delegate and all name lookups
// read this role, not the display text, which has been altered for the screen.
constexpr int kEntryRole = Qt::UserRole;
// The window as designed, in twips. Its controls' tops are measured from below
// the menu bar.
constexpr QSize kWindowTwips(7935, 6885);
// It stands a little below the middle of the main window.
constexpr int kBelowCentreTwips = 250;
// A fixed allowance that does not follow the menu bar's real height. The list's top of 1860 twips
// thus lies 300 + 1860 = 2160 twips below the window's top edge.
constexpr int kMenuBarRoomTwips = 300;
constexpr int kTitleTopTwips = 60;
constexpr int kTitleHeightTwips = 480;
constexpr QPoint kTitleShadowTwips(25, 35);
constexpr QRect kInstructionsTwips(360, 660, 7200, 900);
constexpr QRect kListTwips(360, 1860, 7095, 3180);
constexpr QPoint kListShadowTwips(60, 45);
constexpr int kHeadingsAboveListTwips = 270;
// The picture stands level with the title, near the right edge.
constexpr int kPictureSideTwips = 570;
constexpr int kPictureRightMarginTwips = 180;
constexpr QRect kCloseButtonTwips(5520, 5220, 1935, 495);
// The background's red ovals, by the radii they reach from their corner of the window.
constexpr QSize kLowerLeftOvalTwips(1400, 900);
constexpr QSize kLowerRightOvalTwips(1100, 700);
constexpr QSize kUpperRightOvalTwips(900, 600);
// How far the dark-red panel behind the list reaches beyond it on each side.
constexpr QMargins kListPanelTwips(120, 420, 180, 150);

// The list keeps its rows in alphabetical order without regard to case.
class PlayerEntryItem : public QListWidgetItem {
  public:
    using QListWidgetItem::QListWidgetItem;
    // Compares the whole display text, which begins with the name, so "amy" comes before "Bob".
    // Rows whose names differ only in case are ordered by the text that follows.
    bool operator<(const QListWidgetItem& other) const override {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QColor color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
    return label;
}

// Names, and the list's rows, are kept in the roster's single-byte set.
QString FromSingleByte(const std::string& text) {
    return QString::fromStdString(Windows1252ToUtf8(text));
}

// A caption's "&" marks its access key: the letter after it is underlined.
void SetCaption(QLabel& label, const QString& caption) {
    // By hand rather than by a regular expression, whose library would load for this alone.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&File" becomes an underlined F followed by "ile". An "&" at the very end or before a
        // line break marks nothing and is shown as it is. Each character is escaped because the
        // label reads the result as rich text.
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u'\n') {
            shown += "<u>" + QString(caption[i + 1]).toHtmlEscaped() + "</u>";
            ++i;
        } else {
            shown += QString(caption[i]).toHtmlEscaped();
        }
    }
    // Keeps the caption with its "&" marks, since the label's own text now holds the markup
    // instead.
    label.setProperty("caption", caption);
    label.setText(shown);
    FitLabelText(label);
}

}  // namespace

// The columns line up under their headings only on the screen: a screen reader
// reads each row with the headings of its money columns, after the name the row is
// known by.
QString frmPlayerList::SpokenEntry(const std::string& entry) {
    // All five values go in through a single arg() call, so a name that itself contains "%2" is
    // not taken for a place to fill.
    return QStringLiteral("%1, %2 %3, %4 %5")
        .arg(PrintableText(EntryName(entry)), tr("Bankroll:"),
             PrintableText(EntryBankrollText(entry)), tr("Average Score:"),
             PrintableText(EntryAverageText(entry)));
}

frmPlayerList::frmPlayerList(const PlayerWindowsContext& context, PlayerListHooks hooks,
                             bool gameInProgress)
    : ButtonClosedDialog(&context.mainWindow, Qt::Dialog | Qt::FramelessWindowHint),
      context_(context),
      sounds_(context_.effects, [this] { return context_.player.gblSoundOn; }),
      hooks_(std::move(hooks)),
      gameInProgress_(gameInProgress),
      ownStorage_(context.effects) {
    setObjectName("frmPlayerList");
    // Frameless and untitled: the name is for a screen reader.
    setAccessibleName(tr("Player List: choose who plays"));
    // The size comes first: the menu bar, title and picture are placed from width(), and centring
    // needs the final size too.
    setFixedSize(TwipsToPixels(kWindowTwips));
    BuildMenus();
    BuildControls();
    WindowMotion::CenterOverMain(*this, context.mainWindow);
    move(x(), y() + TwipsToPixels(kBelowCentreTwips));
    // Comes after the shift downwards, so that it works on the window's final position.
    WindowMotion::KeepOnScreen(*this, context.mainWindow);
    // Needs the list built above. With a new, empty roster this asks for the first player's name
    // while the constructor is still running.
    FillList();
}

// Each menu is a translation context of its own, so that its access keys are kept apart.
void frmPlayerList::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuBar");
    // Menu items are all made here, so each one shares the check on moving_. A choice made while
    // the window slides is dropped, not kept for later.
    auto action = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, slot] {
            if (!moving_) {
                slot();
            }
        });
        return item;
    };
    QMenu* file = bar->addMenu(QCoreApplication::translate("zandrel::PlayerListMenuBar", "&File"));
    file->setObjectName("MenuFile");
    menuFileAddPlayer_ =
        action(file, "MenuFileAddPlayer",
               QCoreApplication::translate("zandrel::PlayerListFileMenu", "&Add a Player"),
               [this] { AddPlayer(); });
    menuFileDeletePlayer_ =
        action(file, "MenuFileDeletePlayer",
               QCoreApplication::translate("zandrel::PlayerListFileMenu", "&Delete Player"),
               [this] { DeletePlayer(); });
    file->addSeparator();
    action(file, "MenuFileExit",
           QCoreApplication::translate("zandrel::PlayerListFileMenu", "E&xit"), [this] {
               if (hooks_.exitGame) {
                   hooks_.exitGame();
               }
               // Once the main window is gone this one closes as well. If it is still visible
               // after the hook has run, the list stays open.
               if (!context_.mainWindow.isVisible()) {
                   done(Rejected);
               }
           });

    // Both wrappers copy the hook they are given while the menus are being built. A later change
    // to hooks_ would not reach those items, whereas Exit and Check for Updates look at hooks_
    // when they are chosen. An empty hook is allowed and does nothing beyond the click, where
    // there is one.
    auto withClick = [this](const std::function<void()>& show) {
        return [this, show] {
            PlayClick();
            if (show) {
                show();
            }
        };
    };
    auto overThisList = [this](const std::function<void(QWidget&)>& show) {
        return [this, show] {
            if (show) {
                show(*this);
            }
        };
    };
    QMenu* view = bar->addMenu(QCoreApplication::translate("zandrel::PlayerListMenuBar", "&View"));
    view->setObjectName("MenuView");
    action(view, "MenuViewTopTen",
           QCoreApplication::translate("zandrel::PlayerListViewMenu", "&Top Ten List"),
           withClick(hooks_.showTopTen));

    QMenu* help = bar->addMenu(QCoreApplication::translate("zandrel::PlayerListMenuBar", "&Help"));
    help->setObjectName("MenuHelp");
    QAction* contents =
        action(help, "MenuHelpContents",
               QCoreApplication::translate("zandrel::PlayerListHelpMenu", "&Contents"),
               overThisList(hooks_.showHelpContents));
    contents->setShortcut(Qt::Key_F1);
    // The window holds the action as well, so F1 does not depend on the menu alone.
    addAction(contents);
    action(help, "MenuHelpOverview",
           QCoreApplication::translate("zandrel::PlayerListHelpMenu", "Overview/&Quick Start"),
           withClick(overThisList(hooks_.showQuickStart)));
    help->addSeparator();
    action(help, "MenuHelpCheckForUpdates",
           QCoreApplication::translate("zandrel::PlayerListHelpMenu", "Check for &Updates"),
           [this] {
               if (hooks_.checkForUpdates) {
                   hooks_.checkForUpdates();
               }
           });
    action(help, "MenuHelpAbout",
           QCoreApplication::translate("zandrel::PlayerListHelpMenu", "&About"),
           withClick(overThisList(hooks_.showAbout)));
    // No layout manages the bar, so it is sized by hand, and only now because its height hint
    // depends on the menus in it.
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
}

void frmPlayerList::BuildControls() {
    const int top = TwipsToPixels(kMenuBarRoomTwips);
    //: The window's heading; %1 is the program's name.
    const QString title = tr("%1 Player List").arg(QCoreApplication::applicationName());
    QFont titleFont = font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    // Made before the yellow title because later siblings are stacked above earlier ones; in the
    // other order the shadow would cover the text. The list and its shadow below follow the same
    // rule.
    QLabel* shadow = MakeLabel(this, "lblProgramTitleBottom", title, Qt::black);
    MarkAsShadowCopy(*shadow);
    QLabel* titleTop = MakeLabel(this, "lblProgramTitleTop", title, BgrColor(palette::kYellow));
    for (QLabel* label : {shadow, titleTop}) {
        label->setFont(titleFont);
        label->setAlignment(Qt::AlignCenter);
    }
    titleTop->setGeometry(0, top + TwipsToPixels(kTitleTopTwips), width(),
                          TwipsToPixels(kTitleHeightTwips));
    shadow->setGeometry(titleTop->geometry().translated(TwipsToPixels(kTitleShadowTwips)));

    lblSelectInstructions_ = MakeLabel(this, "lblSelectInstructions", {}, Qt::white);
    lblSelectInstructions_->setWordWrap(true);
    lblSelectInstructions_->setTextFormat(Qt::RichText);
    QFont instructionsFont("Arial");
    instructionsFont.setPointSizeF(9.75);
    lblSelectInstructions_->setFont(instructionsFont);
    lblSelectInstructions_->setGeometry(TwipsToPixels(kInstructionsTwips).translated(0, top));

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    const QRect listRect = TwipsToPixels(kListTwips).translated(0, top);
    QLabel* listShadow = MakeLabel(this, "Label4(1)", {}, Qt::black);
    MarkAsShadowCopy(*listShadow);
    // A label without text paints nothing of its own, so the filled black background is what makes
    // the shadow.
    listShadow->setAutoFillBackground(true);
    QPalette black = listShadow->palette();
    black.setColor(QPalette::Window, Qt::black);
    listShadow->setPalette(black);
    listShadow->setGeometry(listRect.translated(TwipsToPixels(kListShadowTwips)));

    lstNames_ = new QListWidget(this);
    lstNames_->setObjectName("lstNames");
    lstNames_->setFont(fixed);
    lstNames_->setSortingEnabled(true);
    lstNames_->setItemDelegate(new PlayerEntryDelegate(kEntryRole, lstNames_));
    lstNames_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstNames_->setGeometry(listRect);
    // Lets eventFilter see the list's keys and focus changes before the list does.
    lstNames_->installEventFilter(this);
    connect(lstNames_, &QListWidget::itemDoubleClicked, this, [this] { ChoosePlayer(); });

    // The headings stand over the columns the TAB stops make in the fixed-pitch list.
    QFont bold = font();
    bold.setBold(true);
    const int character = QFontMetrics(fixed).horizontalAdvance(' ');
    // Must match the left edge that PlayerEntryDelegate::LayOut uses: the frame, then the indent,
    // then the column's start in characters. With 8-pixel characters the bankroll heading stands
    // 32 * 8 = 256 pixels right of the name heading.
    const int textLeft = listRect.x() + lstNames_->frameWidth() + kEntryTextIndent;
    const int headingTop = listRect.y() - TwipsToPixels(kHeadingsAboveListTwips);
    const std::pair<const char*, QString> headings[] = {{"Label1", tr("Player Name:")},
                                                        {"Label3", tr("Bankroll:")},
                                                        {"Label4(0)", tr("Average Score:")}};
    // The headings array is indexed by the column starts, so a new column needs an entry in both.
    for (std::size_t i = 0; i < kEntryColumnStarts.size(); ++i) {
        QLabel* heading = MakeLabel(this, headings[i].first, headings[i].second, Qt::white);
        heading->setFont(bold);
        heading->move(textLeft + kEntryColumnStarts[i] * character, headingTop);
        heading->adjustSize();
    }

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    const int side = TwipsToPixels(kPictureSideTwips);
    picture->setPixmap(DrawPlayersPicture(side, devicePixelRatioF()));
    picture->setGeometry(width() - side - TwipsToPixels(kPictureRightMarginTwips),
                         top + TwipsToPixels(kTitleTopTwips), side, side);

    btnClose_ = new Button3D(this, "btnClose");
    btnClose_->setText(tr("&Close Window"));
    SetEscapeButton(btnClose_);
    btnClose_->setGeometry(TwipsToPixels(kCloseButtonTwips).translated(0, top));
    // Stays hidden until ShowCloseButton is called.
    btnClose_->setVisible(false);
    connect(btnClose_, &QAbstractButton::clicked, this, &frmPlayerList::CloseWindow);
}

void frmPlayerList::ShowCloseButton() {
    btnClose_->setVisible(true);
}

void frmPlayerList::paintEvent(QPaintEvent*) {
    // Black at the top to red at the bottom, 257 bands on a 512-unit-high scale.
    if (!FitsWidget(background_, *this)) {
        // The picture is kept in background_ and drawn again only when it no longer fits the
        // widget; other repaints just copy it.
        background_ = WidgetSizedPixmap(*this);
        // The base colour shows wherever the bands leave a gap. Bands start every 3 units and are
        // 2 units plus one pixel high, so they meet or overlap up to a height of 512 pixels and
        // leave thin gaps above that.
        background_.fill(BgrColor(0x00000040));
        QPainter bands(&background_);
        const double unit = height() / 512.0;
        for (int i = 0; i <= 256; ++i) {
            // At a height of 512 a unit is one pixel: band 10 covers rows 30 to 32 in red 10, and
            // band 170, starting at row 510, is the last one in view. The cap at 255 is for i =
            // 256, which is no valid colour value.
            bands.fillRect(QRectF(0, 3 * i * unit, width(), 2 * unit + 1),
                           QColor(std::min(i, 255), 0, 0));
        }
        // Red ovals running off the edges, and a dark-red rounded panel behind the list.
        bands.setRenderHint(QPainter::Antialiasing);
        bands.setPen(Qt::NoPen);
        bands.setBrush(BgrColor(0x000000C0));
        const std::pair<QPoint, QSize> ovals[] = {{QPoint(0, height()), kLowerLeftOvalTwips},
                                                  {QPoint(width(), height()), kLowerRightOvalTwips},
                                                  {QPoint(width(), 0), kUpperRightOvalTwips}};
        // Each oval is centred on its corner, so only the quarter inside the window is seen.
        for (const auto& [corner, radiiTwips] : ovals) {
            const QSize radii = TwipsToPixels(radiiTwips);
            bands.drawEllipse(corner, radii.width(), radii.height());
        }
        bands.setBrush(BgrColor(palette::kMaroon));
        bands.drawRoundedRect(lstNames_->geometry().marginsAdded(TwipsToPixels(kListPanelTwips)),
                              12, 12);
    }
    QPainter(this).drawPixmap(0, 0, background_);
}

bool frmPlayerList::event(QEvent* event) {
    // Comes each time the window regains activation, for instance after a message box closes, so
    // Activate has to bear being run repeatedly.
    if (event->type() == QEvent::WindowActivate) {
        Activate();
    }
    return QDialog::event(event);
}

bool frmPlayerList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstNames_ && event->type() == QEvent::FocusIn) {
        // Qt tells the list's own focus once this returns; the row told next replaces
        // it, so a screen reader says who is highlighted, not only how many rows there are.
        QTimer::singleShot(0, this, &frmPlayerList::TellHighlightedRow);
    }
    if (watched == lstNames_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Covers the main Enter key and the keypad's. Returning true keeps the key from the list
        // and from the dialog's own handling of Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChoosePlayer();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPlayerList::TellHighlightedRow() {
    const int row = lstNames_->currentRow();
    // This runs from a zero timer, so the focus may have moved on or the list may have been
    // emptied since; then there is no row to tell.
    if (!lstNames_->hasFocus() || row < 0) {
        return;
    }
    QAccessibleEvent focus(lstNames_, QAccessible::Focus);
    focus.setChild(row);
    NotifyAssistiveTechnology(focus);
}

void frmPlayerList::Activate() {
    // Set again at each activation. During a game the roster can be looked at but not changed from
    // the menu.
    menuFileAddPlayer_->setEnabled(!gameInProgress_);
    menuFileDeletePlayer_->setEnabled(!gameInProgress_);
    if (gameInProgress_) {
        SetCaption(*lblSelectInstructions_,
                   tr("GAME IN PROGRESS: The following is a list of players and their current "
                      "scores.  Please note, however, that you may not change players while a game "
                      "is in progress."));
        btnClose_->setFocus();
    } else {
        //: "&File" names the File menu of this window, its access key underlined as the menu's is.
        SetCaption(
            *lblSelectInstructions_,
            tr("To select a player and begin the game, highlight the player's name and press "
               "Enter on your keyboard, or doublclick the player's name.  Use the &File "
               "pull-down menu above to add or delete players from the list."));
        lstNames_->setFocus();
        // Focus can make a row current without selecting it, and HighlightedEntry accepts only a
        // selected row. The Space key makes the list select its current row, so Enter works at
        // once. The event is handled before sendEvent returns, which is why it can live on the
        // stack.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(lstNames_, &space);
    }
    if (!activatedOnce_) {
        // Set before the slide, so that another activation arriving during it does not start a
        // second one.
        activatedOnce_ = true;
        const QScopedValueRollback moving(moving_, true);
        context_.motion.SlideWindowIn(*this, "DOWN");
    }
}

void frmPlayerList::FillList() {
    lstNames_->clear();
    const RosterReading reading = context_.roster.ReadRoster();
    const std::vector<std::string>& records = reading.records;
    // Told before the check for an empty list, so lines set aside are reported whether or not
    // usable records remain.
    Storage().TellSetAside(context_.roster.path(), reading.setAside);
    if (records.empty()) {
        // A roster that is there but cannot be read, or holds only lines set
        // aside, is no new installation: the player hears why the list is empty,
        // and no new roster is offered in its place.
        if (const FileResult problem = context_.roster.ReadProblem(); !problem) {
            // A false FileResult means that the roster could not be read.
            context_.effects.ShowMessage(RosterNotReadMessage(problem));
            return;
        }
        // Only a readable roster with neither records nor lines set aside counts as new. AddPlayer
        // fills the list again after a successful add; a cancelled name leaves it empty.
        if (reading.setAside.empty()) {
            AddPlayer();
        }
        return;
    }
    // Sorted once when filled, not once per row.
    lstNames_->setSortingEnabled(false);
    for (const std::string& plain : records) {
        const std::string entry = FormatPlayerEntry(plain);
        // TABs must be expanded before PrintableText, which would turn each of them into the
        // replacement mark. This text serves for sorting, while the delegate draws the columns
        // from the raw entry stored next.
        auto* item = new PlayerEntryItem(PrintableText(ExpandTabs(entry, kTabWidth)));
        item->setData(kEntryRole, QByteArray::fromStdString(entry));
        item->setData(Qt::AccessibleTextRole, SpokenEntry(entry));
        lstNames_->addItem(item);
    }
    lstNames_->sortItems();
    lstNames_->setSortingEnabled(true);
}

std::string frmPlayerList::HighlightedEntry() const {
    const QListWidgetItem* item = lstNames_->currentItem();
    // A current row that is not selected counts as no choice. Callers get an empty entry and
    // recognise it by its empty name.
    if (item == nullptr || !item->isSelected()) {
        return {};
    }
    return item->data(kEntryRole).toByteArray().toStdString();
}

void frmPlayerList::SelectEntryNamed(const std::string& name) {
    for (int row = 0; row < lstNames_->count(); ++row) {
        QListWidgetItem* item = lstNames_->item(row);
        // Names are compared byte for byte in the single-byte set, case included. The first match
        // is highlighted; without a match the selection stays as it was.
        if (EntryName(item->data(kEntryRole).toByteArray().toStdString()) == name) {
            lstNames_->setCurrentItem(item);
            return;
        }
    }
}

void frmPlayerList::Say(const std::string& text, const std::string& title, MessageIcon icon) {
    const MessageRequest message = Notice(text, title, icon);
    context_.effects.ShowMessage(message);
}

StorageProblemReporter& frmPlayerList::Storage() {
    // The shared reporter is preferred, and ownStorage_ serves when the context brings none. Going
    // through here keeps CheckRequest and Forget on the same reporter.
    return context_.storage != nullptr ? *context_.storage : ownStorage_;
}

void frmPlayerList::PlayClick() {
    // Goes straight to the effects, without the check of gblSoundOn that sounds_ makes.
    context_.effects.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
}

void frmPlayerList::ChoosePlayer() {
    // Enter and double-click both arrive here. A second one during the slide would otherwise load
    // the player and leave again.
    if (moving_) {
        return;
    }
    if (gameInProgress_) {
        //: "Close Window" names this window's button.
        Say(tr("You may not change players while a game is in progress.  Select the \"Close "
               "Window\" option when you are ready to return to the game.")
                .toStdString(),
            tr("GAME IN PROGRESS").toStdString(), MessageIcon::Critical);
        return;
    }
    SelectPlayer();
}

void frmPlayerList::SelectPlayer() {
    sounds_.PlayIfSoundOn("bgclick.wav");
    const std::string name = EntryName(HighlightedEntry());
    if (name.empty()) {
        //: "File" names this window's File menu.
        Say(tr("Please select a player from the list, or add a new one using the \"File\" "
               "pull-down menu.")
                .toStdString(),
            tr("No Player Selected").toStdString(), MessageIcon::Information);
        return;
    }
    // The roster changed under the list (or the line cannot be found): show it afresh.
    if (!context_.roster.LoadPlayer(name, context_.player)) {
        // Filling clears the highlight, so the player has to choose again and the window stays
        // open.
        FillList();
        return;
    }
    // The main window shows through as this one slides off, so its repaint is requested first.
    context_.mainWindow.update();
    Leave("LEFT");
}

void frmPlayerList::AddPlayer() {
    // Cleared before the name is asked for. After a cancelled or failed add, CloseWindow can
    // therefore find no player selected and ask whether to exit the game.
    context_.player.gblPlayerName.clear();
    PlayClick();
    // The hook, when set, stands in for the dialog. Either way an empty name means that nothing is
    // to be added.
    const std::string name =
        hooks_.askForNewName ? hooks_.askForNewName() : frmAddPlayer::AskForNewName(context_);
    if (name.empty()) {
        return;
    }
    lstNames_->setFocus();
    // A roster that cannot take the new player is told of, and the list stays as it was.
    if (!Storage().CheckRequest(
            context_.roster.AppendNewPlayer(name, context_.player),
            //: %1 is the player's name.
            tr("The new player %1 could not be added.").arg(FromSingleByte(name)).toStdString(),
            tr("Player Not Added").toStdString())) {
        return;
    }
    // Filling empties the list and with it the highlight, so the new row is looked up afterwards.
    // It is only highlighted: the window waits for the player to choose it.
    FillList();
    SelectEntryNamed(name);
}

void frmPlayerList::DeletePlayer() {
    const std::string entry = HighlightedEntry();
    const std::string name = EntryName(entry);
    if (name.empty()) {
        Say(tr("Please select a player from the list.").toStdString(),
            tr("No Player Selected").toStdString(), MessageIcon::Information);
        return;
    }
    //: %1 is the player's name, %2 the player's bankroll in dollars.
    const MessageRequest question =
        Question(tr("Delete %1 and his/her bankroll of %2 now?")
                     .arg(FromSingleByte(name), FromSingleByte(EntryBankrollText(entry)))
                     .toStdString(),
                 tr("Delete Player?").toStdString());
    // Any answer but Yes, including a message box closed without one, leaves the roster untouched.
    if (context_.effects.ShowMessage(question) != MessageAnswer::Yes) {
        return;
    }
    // A failed deletion returns before Forget, so a player who is still on the roster keeps any
    // save waiting to be made again.
    if (!Storage().CheckRequest(
            context_.roster.DeletePlayerRecords(name, context_.player),
            //: %1 is the player's name.
            tr("The player %1 could not be deleted.").arg(FromSingleByte(name)).toStdString(),
            tr("Player Not Deleted").toStdString())) {
        return;
    }
    // A save that waits to be made again would bring the deleted player back.
    Storage().Forget(PlayerSaveKey(name));
    FillList();
}

void frmPlayerList::CloseWindow() {
    if (moving_) {
        return;
    }
    // With no player there is nothing to go back to, so the choice is between leaving the game and
    // staying in the list. No is the default answer.
    if (context_.player.gblPlayerName.empty()) {
        const MessageRequest question = Question(
            tr("You have not selected a player yet.  Do you wish to exit the game?").toStdString(),
            tr("No Player Selected").toStdString(), MessageButtons::YesNo, MessageAnswer::No);
        if (context_.effects.ShowMessage(question) == MessageAnswer::Yes) {
            if (hooks_.exitGame) {
                hooks_.exitGame();
            }
            // Closes without the slide and with Rejected, which sets it apart from Leave, whose
            // result is Accepted.
            done(Rejected);
        } else {
            lstNames_->setFocus();
        }
        return;
    }
    Leave("UP");
}

void frmPlayerList::Leave(const QString& direction) {
    sounds_.PlayIfSoundOn("message2.wav");
    {
        // The inner block ends the guard before done() is called, so moving_ has its earlier value
        // again when the dialog closes.
        const QScopedValueRollback moving(moving_, true);
        context_.motion.SlideWindowOut(*this, direction);
    }
    // Accepted stands both for a player just chosen and for a window closed while a player was
    // already set.
    done(Accepted);
}

}  // namespace zandrel

/*
 * Builds and runs a modal dialog that explains the rules, with links to an example window and to
 * the help, and a box that keeps it from opening by itself. The constructor lays out the controls
 * at fixed places and fills the box from the player record; closing writes the box back and asks
 * the host to save the record if the value changed. The first activation queues the example. The
 * flag busy_ is shared by the example, the help link and closing, so none of them starts while the
 * example or the closing slide runs.
 */
#include "shell/qt/instructions_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QStyle>

#include "board/card_library/card_identity.h"
#include "board/qt/card_fan_picture.h"
#include "common/effects.h"
#include "common/windows1252.h"
#include "players/player_record.h"
#include "shell/qt/example_window.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/link_label.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

// Designed 10125 x 6765 twips overall, inside a fixed dialog frame.
constexpr int kInsideWidth = DialogInsideWidthTwips(10125) / kTwipsPerPixel;
constexpr int kInsideHeight = DialogInsideHeightTwips(6765) / kTwipsPerPixel;
constexpr int kLeftTwips = 100;
constexpr int kTopTwips = 200;

constexpr int kMargin = 14;
constexpr int kPictureSide = 48;
// The text column starts at 14 + 48 + 12 = 74 pixels, right of the picture column, and ends one
// margin short of the right edge.
constexpr int kTextLeft = kMargin + kPictureSide + 12;
constexpr int kTextWidth = kInsideWidth - kTextLeft - kMargin;

QFont TextFont() {
    QFont font("Arial");
    // 11.25 points make 15 pixels at 96 dots per inch; setPointSize would take whole points only.
    font.setPointSizeF(11.25);
    return font;
}

// The label belongs to `parent`, which deletes it, as with the helpers below. The fitting comes
// last, when text, font, wrapping and geometry are all set.
QLabel* MakeText(QWidget* parent, const char* name, const QString& text, int top, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(TextFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(kTextLeft, top, kTextWidth, height);
    FitLabelText(*label);
    return label;
}

LinkLabel* MakeLink(QWidget* parent, const char* name, const QString& text, int top) {
    auto* link = new LinkLabel(text, parent, name);
    QFont font = TextFont();
    font.setBold(true);
    link->setFont(font);
    link->setGeometry(kMargin, top, kInsideWidth - 2 * kMargin, 26);
    return link;
}

// The line is a label without text, two pixels high. A child widget does not fill its own
// background by default, so the grey needs the auto-fill to show.
void MakeSeparator(QWidget* parent, int index, int top) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString("lblBottomSeparator(%1)").arg(index));
    line->setAutoFillBackground(true);
    QPalette grey = line->palette();
    grey.setColor(QPalette::Window, BgrColor(palette::kSilver));
    line->setPalette(grey);
    line->setGeometry(kMargin, top, kInsideWidth - 2 * kMargin, 2);
}

// The picture is centred in its square, not scaled: a 32-pixel icon keeps 8 pixels free on each
// side.
QLabel* MakePicture(QWidget* parent, const char* name, const QPixmap& picture, int top) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignCenter);
    image->setGeometry(kMargin, top, kPictureSide, kPictureSide);
    return image;
}

}  // namespace

// The callback given to sounds_ reads the player's sound setting whenever it is called, so a later
// change of the setting counts. It and sounds_ rely on player_ and effects_, which are declared,
// and so set, before sounds_.
frmInstructions::frmInstructions(QWidget& owner, PlayerRecord& player, Effects& effects,
                                 WindowMotion& motion, InstructionsHost host)
    : ButtonClosedDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      player_(player),
      effects_(effects),
      sounds_(effects_, [this] { return player_.gblSoundOn; }),
      motion_(motion),
      host_(std::move(host)) {
    setObjectName("frmInstructions");
    setWindowTitle(tr("Instructions (Quick Start)"));
    setModal(true);
    setFixedSize(kInsideWidth, kInsideHeight);
    setAutoFillBackground(true);
    QPalette window = palette();
    window.setColor(QPalette::Window, window.color(QPalette::Base));
    setPalette(window);
    BuildControls();

    // Near the top left of the game, wherever the game is on the screen: the
    // game's own corner, not the screen's.
    const QRect game = owner.window()->frameGeometry();
    move(game.left() + TwipsToPixels(kLeftTwips), game.top() + TwipsToPixels(kTopTwips));
    WindowMotion::KeepOnScreen(*this, owner);
    if (player_.gblPlayerName.empty()) {
        chkDoNotShow_->hide();
    } else {
        // fromStdString reads UTF-8, so the stored name is converted first; otherwise its accented
        // letters would come out wrong.
        QString name = QString::fromStdString(Windows1252ToUtf8(player_.gblPlayerName));
        // A name is shown as written: an "&" in it is no access key.
        name.replace("&", "&&");
        //: %1 is the player's name. The window's two controls' access keys differ from each other.
        chkDoNotShow_->setText(
            tr("Do &not show these instructions again at startup for %1").arg(name));
    }
    // The box states the opposite of the flag. It is set even while hidden, because CloseWindow
    // reads it for a named player whether it shows or not.
    chkDoNotShow_->setChecked(!player_.gblShowInstructions);
}

void frmInstructions::BuildControls() {
    const qreal ratio = devicePixelRatioF();
    MakePicture(this, "Image2(1)",
                CardFanPicture({PlainCardId(10, Suit::Hearts), PlainCardId(10, Suit::Clubs)}, 40,
                               kPictureSide, ratio),
                kMargin + 6);
    QLabel* objectText = MakeText(
        this, "Label1",
        tr("The object of the game is to identify poker hands within the deck of cards that "
           "has been dealt and evenly spread out face up.  Once a poker hand has been marked "
           "to play, the cards that make up the hand are removed, points are awarded, and any "
           "cards above them fall down to take their place.  If all the cards in a column are "
           "removed, the columns will shift to close the gap."),
        kMargin - 4, 120);
    // Read with the keys, for a player who plays without the mouse.
    objectText->setAccessibleName(
        objectText->text() + QLatin1Char(' ') +
        tr("With the keyboard, the arrow keys move a frame from card to card, Space marks or "
           "unmarks the framed card and Enter plays the marked cards; S reads the score, M the "
           "marked cards and C the framed column."));
    // The tops are fixed and depend on each other: the link at 142 is 26 high and ends at 168,
    // just before the line at 174. Making one part taller means moving everything below it.
    MakeSeparator(this, 0, 134);
    auto* lblShowExample =
        MakeLink(this, "lblShowExample", tr("Click here to view the example screen (again)."), 142);
    MakeSeparator(this, 1, 174);

    const QPixmap info =
        style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(QSize(32, 32), ratio);
    MakePicture(this, "imgInfo", info, 196);
    //: "View" names the game's View menu, and Ctrl-H the key that asks for a hint.
    MakeText(this, "Label3",
             tr("Never give up!!!  The game isn't over until there are no valid moves remaining -- "
                "and the computer will conveniently let you know if that has happened.  If you "
                "really get stuck, there are clever hints available from the \"View\" pull-down "
                "menu or on the tool bar (or just press Ctrl-H)."),
             182, 98);
    MakeSeparator(this, 2, 286);
    auto* lblHelpTips = MakeLink(
        this, "lblHelpTips", tr("Click here to read additional tips in the Help System ..."), 294);
    MakeSeparator(this, 3, 326);

    chkDoNotShow_ = new QCheckBox(this);
    chkDoNotShow_->setObjectName("chkDoNotShow");
    chkDoNotShow_->setAutoFillBackground(true);
    QPalette white = chkDoNotShow_->palette();
    white.setColor(chkDoNotShow_->backgroundRole(), Qt::white);
    chkDoNotShow_->setPalette(white);
    chkDoNotShow_->setGeometry(kMargin, 344, kInsideWidth - 2 * kMargin, 24);

    btnClose_ = new Button3D(this, "btnClose");
    btnClose_->setText(tr("&Close"));
    SetEscapeButton(btnClose_);
    const QSize buttonSize(TwipsToPixels(1455), TwipsToPixels(435));
    btnClose_->setGeometry(QRect(QPoint(kInsideWidth - kMargin - buttonSize.width(),
                                        kInsideHeight - kMargin - buttonSize.height()),
                                 buttonSize));
    // The window is not shown yet; Qt remembers the choice and gives the button the focus once the
    // window is active.
    btnClose_->setFocus();

    connect(lblShowExample, &LinkLabel::clicked, this, &frmInstructions::ShowExample);
    connect(lblHelpTips, &LinkLabel::clicked, this, &frmInstructions::ShowHelpTips);
    connect(btnClose_, &Button3D::clicked, this, &frmInstructions::CloseWindow);
}

// Only the sight of the box changes. With the flag false the box stays checked, so closing writes
// false again and nothing is saved.
void frmInstructions::HideDoNotShow() {
    chkDoNotShow_->hide();
}

// Activation also comes back when the example closes, so this event can arrive several times in
// one opening.
bool frmInstructions::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Activate();
    }
    return QDialog::event(event);
}

// Only the first call of an opening does anything; CloseWindow clears the flag for the next one.
// Without it, closing the example would activate this window and open the example again.
void frmInstructions::Activate() {
    if (activatedOnce_) {
        return;
    }
    activatedOnce_ = true;
    // repaint() draws the button at once, where update() would wait for the event loop.
    btnClose_->repaint();
    CoverBoard(false);
    // The example is a window of its own; it opens once this one has finished
    // becoming active.
    QMetaObject::invokeMethod(this, &frmInstructions::ShowExample, Qt::QueuedConnection);
}

void frmInstructions::ShowExample() {
    // The queued call may arrive after the window has been closed; the visibility test then drops
    // it.
    if (busy_ || !isVisible()) {
        return;
    }
    busy_ = true;
    // exec() runs an event loop of its own until the example closes, and busy_ turns away clicks
    // handled here meanwhile. The example lives on the stack and is gone before its parent.
    frmExample example(*this, effects_);
    example.exec();
    busy_ = false;
}

void frmInstructions::ShowHelpTips() {
    if (busy_) {
        return;
    }
    // Calling an empty std::function throws, so a host may leave a callback out only because each
    // is tested first.
    if (host_.showHelpTips) {
        host_.showHelpTips(*this);
    }
}

// The flag is stored before the slide starts, and done() comes last, so a caller waiting in exec()
// goes on only after the record is updated and the cover is gone.
void frmInstructions::CloseWindow() {
    if (busy_) {
        return;
    }
    busy_ = true;
    // The old value is kept to save only on a change: a flag of true with the box newly checked
    // becomes false and is saved, while an untouched box saves nothing.
    const bool before = player_.gblShowInstructions;
    // With no player current the box was never offered: nothing was declined.
    player_.gblShowInstructions = player_.gblPlayerName.empty() || !chkDoNotShow_->isChecked();
    // A preference reaches the roster as soon as it changes, so quitting before the
    // next deal cannot lose it.
    if (player_.gblShowInstructions != before && !player_.gblPlayerName.empty() &&
        host_.savePlayerRecord) {
        host_.savePlayerRecord();
    }
    CoverBoard(true);
    sounds_.PlayIfSoundOn("message2.wav");
    motion_.SlideWindowOut(*this, "LEFT");
    CoverBoard(false);
    // Lets the same object show the example again if it is opened another time.
    activatedOnce_ = false;
    SetClosing(true);
    busy_ = false;
    done(Accepted);
}

void frmInstructions::CoverBoard(bool covered) {
    if (host_.coverBoard) {
        host_.coverBoard(covered);
    }
}

}  // namespace zandrel

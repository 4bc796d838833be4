/*
 * Builds the strip of eight picture buttons, their hover caption and the sound box, and ties each
 * button to a menu action. A button's index is the key to everything about it: its command, spoken
 * name, caption and picture come from separate tables that must stay in the same order. Hovering a
 * button shows its caption, and moving over the bare strip or clicking hides it. Buttons start
 * hidden and unplaced, so the owner has to call both LayOut and ShowButtonsOneByOne.
 */
#include "app/toolbar.h"

#include <QAction>
#include <QCheckBox>
#include <algorithm>

#include "app/game_menus.h"
#include "app/toolbar_icons.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/scaled_controls.h"
#include "ui/twips.h"

namespace zandrel {

namespace {

// Gives control names such as "Command3D2(3)" for index 3.
QString Indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

constexpr int kStripWidthTwips = 12060;

// The buttons' names, as a screen reader reads them.
constexpr const char* kButtonNames[] = {QT_TRANSLATE_NOOP("zandrel::Toolbar", "High Scores"),
                                        QT_TRANSLATE_NOOP("zandrel::Toolbar", "Player List"),
                                        QT_TRANSLATE_NOOP("zandrel::Toolbar", "Undo Last Move"),
                                        QT_TRANSLATE_NOOP("zandrel::Toolbar", "Game Stats"),
                                        QT_TRANSLATE_NOOP("zandrel::Toolbar", "Hint"),
                                        QT_TRANSLATE_NOOP("zandrel::Toolbar", "Help"),
                                        QT_TRANSLATE_NOOP("zandrel::Toolbar", "New Game"),
                                        QT_TRANSLATE_NOOP("zandrel::Toolbar", "Pause Game")};

}  // namespace

Toolbar::Toolbar(QWidget& parent, const GameMenus& menus, std::function<bool()> gameInProgress)
    : QObject(&parent), gameInProgress_(std::move(gameInProgress)) {
    newOrRestart_ = new QAction(this);
    newOrRestart_->setObjectName("ToolbarNewOrRestart");
    // The game state is asked for at each trigger, so one action serves both commands. The menus
    // are captured by reference and must therefore outlive this toolbar's use of them.
    connect(newOrRestart_, &QAction::triggered, this, [this, &menus] {
        (gameInProgress_() ? menus.MenuFileRestart : menus.MenuFileNewGame)->trigger();
    });
    // Listed by button index, not by place on the strip; LayOut decides the places.
    QAction* const commands[] = {menus.MenuViewTopTenScores,
                                 menus.MenuViewPlayerList,
                                 menus.MenuFileUndo,
                                 menus.MenuViewGameStats,
                                 menus.MenuViewHint,
                                 menus.MenuHelpContents,
                                 newOrRestart_,
                                 menus.MenuFilePauseGame};

    c_Title = new Panel3D(&parent, "c_Title");
    c_Title->setBackColor(BgrColor(palette::kLightGrey));
    c_Title->setGeometry(0, 0, TwipsToPixels(kStripWidthTwips), TwipsToPixels(495));
    c_Title->setBevelWidth(2);
    c_Title->setAccessibleName(tr("Toolbar"));
    connect(c_Title, &Panel3D::mouseMoved, this, &Toolbar::HideCaption);

    for (int i = 0; i < 8; ++i) {
        Command3D2[i] = new Button3D(c_Title, Indexed("Command3D2", i));
        Command3D2[i]->resize(TwipsToPixels(255), TwipsToPixels(255));
        // The picture is a function of the pixel ratio rather than a fixed pixmap, so it can be
        // drawn sharp for the screen in use.
        Command3D2[i]->setPicture([i](qreal ratio) { return ToolbarIcon(i, ratio); });
        Command3D2[i]->setBackColor(BgrColor(palette::kLightGrey));
        Command3D2[i]->setAccessibleName(tr(kButtonNames[i]));
        Command3D2[i]->setFocusPolicy(Qt::NoFocus);
        Command3D2[i]->hide();
        connect(Command3D2[i], &Button3D::hovered, this, [this, i] { ShowCaption(i); });
        // The caption goes before the command runs: the command may open a window.
        connect(Command3D2[i], &Button3D::clicked, this, &Toolbar::HideCaption);
        Command3D2[i]->setAction(commands[i]);
    }

    // Created after the buttons, so as a later sibling it is stacked above them where they
    // overlap.
    pnlToolbarCaption = new Panel3D(c_Title, "pnlToolbarCaption");
    pnlToolbarCaption->setBackColor(QColor(255, 255, 225));
    pnlToolbarCaption->resize(TwipsToPixels(1500), TwipsToPixels(285));
    pnlToolbarCaption->hide();

    chkSound = new QCheckBox(tr("Use &Sound Effects"), c_Title);
    chkSound->setObjectName("chkSound");
    // The board keeps the keyboard: Space and the arrows play cards, they never
    // toggle the sound. Alt+S still reaches the box.
    chkSound->setFocusPolicy(Qt::NoFocus);
    chkSound->move(8, (c_Title->height() - chkSound->sizeHint().height()) / 2);
    chkSound->hide();
}

void Toolbar::HideButtons() {
    for (Button3D* button : Command3D2) {
        button->hide();
    }
}

void Toolbar::ShowButtonsOneByOne(const std::function<void()>& pump) {
    for (Button3D* button : Command3D2) {
        button->show();
        pump();
    }
}

// The index must be 0 to 7, as it goes straight into the table. Entry 6 is null because that
// button's text depends on whether a game is running, and the test for 6 keeps the null from
// reaching tr.
void Toolbar::ShowCaption(int index) {
    //: The captions that show over the toolbar's buttons; the blanks keep them off the caption's
    //: edges.
    static const char* const kCaptions[] = {QT_TR_NOOP(" High Scores "),
                                            QT_TR_NOOP(" Player List "),
                                            QT_TR_NOOP(" Undo Last Move "),
                                            QT_TR_NOOP(" Game Stats "),
                                            QT_TR_NOOP(" Hint "),
                                            QT_TR_NOOP(" Help "),
                                            nullptr,
                                            QT_TR_NOOP(" Pause Game ")};
    const QString caption = index == 6
                                ? (gameInProgress_() ? tr(" Restart Game") : tr(" Start New Game"))
                                : tr(kCaptions[index]);
    pnlToolbarCaption->setCaption(caption);
    pnlToolbarCaption->show();
}

void Toolbar::HideCaption() {
    pnlToolbarCaption->hide();
}

void Toolbar::LayOut(int windowWidthTwips) {
    // The strip spans a window wider than designed too, or the buttons laid out from
    // the window's right edge would fall beyond it and be cut off.
    c_Title->resize(std::max(TwipsToPixels(kStripWidthTwips), TwipsToPixels(windowWidthTwips)),
                    c_Title->height());
    const int titleHeight = c_Title->height();
    // From the right, 300 twips apart, in the order 5 4 6 2 3 0 1 7.
    const int buttonTop = (titleHeight - Command3D2[5]->height()) / 2;
    // Positions are kept in twips and converted only for each move, so rounding doesn't add up
    // from button to button. In a window 12060 twips wide, button 5 starts at 12060 - 255 - 300 =
    // 11505, button 4 at 11205, and so on down to button 7 at 9405. With buttons 255 wide, a step
    // of 300 leaves gaps of 45.
    double left = windowWidthTwips - PixelsToTwips(Command3D2[5]->width()) - 300;
    Command3D2[5]->move(TwipsToPixels(left), buttonTop);
    for (int index : {4, 6, 2, 3, 0, 1, 7}) {
        left -= 300;
        Command3D2[index]->move(TwipsToPixels(left), buttonTop);
    }
    // By now left is the place of button 7, the leftmost, so the caption sits 100 twips to the
    // left of the whole row. In the same 12060-twip window that is 9405 - 1500 - 100 = 7805.
    pnlToolbarCaption->move(TwipsToPixels(left - PixelsToTwips(pnlToolbarCaption->width()) - 100),
                            (titleHeight - pnlToolbarCaption->height()) / 2);
}

int Toolbar::Height() const {
    return ScaledControls::LayoutGeometryOf(*c_Title).height();
}

}  // namespace zandrel

#include "app/toolbar.h"

#include <QCheckBox>
#include <algorithm>

#include "app/toolbar_icons.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/twips.h"

namespace zandrel {

namespace {

QString Indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

constexpr int kStripWidthTwips = 12060;

constexpr const char* kToolTips[] = {"High Scores", "Player List", "Undo Last Move", "Game Stats",
                                     "Hint",        "Help",        "New Game",       "Pause Game"};

}  // namespace

Toolbar::Toolbar(QWidget& parent, std::function<bool()> gameInProgress)
    : QObject(&parent), gameInProgress_(std::move(gameInProgress)) {
    c_Title = new Panel3D(&parent, "c_Title");
    c_Title->setBackColor(BgrColor(palette::kLightGrey));
    c_Title->setGeometry(0, 0, TwipsToPixels(kStripWidthTwips), TwipsToPixels(495));
    c_Title->setBevelWidth(2);
    c_Title->setAccessibleName("Toolbar");
    connect(c_Title, &Panel3D::mouseMoved, this, &Toolbar::HideCaption);

    for (int i = 0; i < 8; ++i) {
        Command3D2[i] = new Button3D(c_Title, Indexed("Command3D2", i));
        Command3D2[i]->resize(TwipsToPixels(255), TwipsToPixels(255));
        Command3D2[i]->setPicture(ToolbarIcon(i, parent.devicePixelRatioF()));
        Command3D2[i]->setBackColor(BgrColor(palette::kLightGrey));
        Command3D2[i]->setAccessibleName(kToolTips[i]);
        Command3D2[i]->setFocusPolicy(Qt::NoFocus);
        Command3D2[i]->hide();
        connect(Command3D2[i], &Button3D::hovered, this, [this, i] { ShowCaption(i); });
        connect(Command3D2[i], &Button3D::clicked, this, [this, i] {
            HideCaption();
            emit buttonClicked(i);
        });
    }

    pnlToolbarCaption = new Panel3D(c_Title, "pnlToolbarCaption");
    pnlToolbarCaption->setBackColor(QColor(255, 255, 225));
    pnlToolbarCaption->resize(TwipsToPixels(1500), TwipsToPixels(285));
    pnlToolbarCaption->hide();

    chkSound = new QCheckBox("Use &Sound Effects", c_Title);
    chkSound->setObjectName("chkSound");
    // The board keeps the keyboard: Space and the arrows play cards, they never
    // toggle the sound. Alt+S still reaches the box.
    chkSound->setFocusPolicy(Qt::NoFocus);
    chkSound->move(8, (c_Title->height() - chkSound->sizeHint().height()) / 2);
    chkSound->hide();
}

void Toolbar::EnableToolButton(int index) {
    Command3D2[index]->setEnabled(true);
}

void Toolbar::DisableToolButton(int index) {
    Command3D2[index]->setEnabled(false);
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

void Toolbar::ShowCaption(int index) {
    static const char* const kCaptions[] = {" High Scores ", " Player List ", " Undo Last Move ",
                                            " Game Stats ",  " Hint ",        " Help ",
                                            nullptr,         " Pause Game "};
    const QString caption = index == 6
                                ? QString(gameInProgress_() ? " Restart Game" : " Start New Game")
                                : QString(kCaptions[index]);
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
    double left = windowWidthTwips - PixelsToTwips(Command3D2[5]->width()) - 300;
    Command3D2[5]->move(TwipsToPixels(left), buttonTop);
    for (int index : {4, 6, 2, 3, 0, 1, 7}) {
        left -= 300;
        Command3D2[index]->move(TwipsToPixels(left), buttonTop);
    }
    pnlToolbarCaption->move(TwipsToPixels(left - PixelsToTwips(pnlToolbarCaption->width()) - 100),
                            (titleHeight - pnlToolbarCaption->height()) / 2);
}

int Toolbar::Height() const {
    return c_Title->height();
}

}  // namespace zandrel

#include "scoring/qt/game_stats_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>

#include "common/effects.h"
#include "common/money.h"
#include "scoring/game_tally.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/dot_leader_label.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/twips_rect.h"
#include "ui/window_motion.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

// The window was designed 5895 x 4770 twips overall; the room inside
// its dialog frame is what the controls share.
constexpr int kInsideWidthTwips = DialogInsideWidthTwips(5895);
constexpr int kInsideHeightTwips = DialogInsideHeightTwips(4770);

constexpr int kValueLeftTwips = 720;
constexpr int kValueTopTwips = 840;
constexpr int kValueSpacingTwips = 360;
constexpr int kButtonRowTopTwips = 2535;
constexpr int kOkTopTwips = 3330;
constexpr int kButtonHeightTwips = 435;

constexpr std::uint32_t kLightYellow = 0x0080FFFF;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// A filled rounded box drawn behind other controls: the red pause panel and its
// black shadow.
class RoundedShape : public QWidget {
  public:
    RoundedShape(QWidget* parent, const QString& name, const QColor& fill, const QColor& border)
        : QWidget(parent), fill_(fill), border_(border) {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        const qreal radius = qMin(box.width(), box.height()) / 5.0;
        painter.setPen(border_.isValid() ? QPen(border_, 2) : QPen(Qt::NoPen));
        painter.setBrush(fill_);
        painter.drawRoundedRect(box, radius, radius);
    }

  private:
    QColor fill_;
    QColor border_;
};

}  // namespace

GameStatsWindow::GameStatsWindow(QWidget& mainWindow, WindowMotion& motion, Effects& effects,
                                 bool soundOn, const GameStatsFigures& figures, GameStatsHost host)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      motion_(motion),
      sounds_(effects, [soundOn] { return soundOn; }),
      host_(std::move(host)) {
    setObjectName("frmGameStats");
    setWindowTitle(tr("Game Stats"));
    setModal(true);
    setFont(BoldFont(8.25));
    setFixedSize(TwipsToPixels(kInsideWidthTwips), TwipsToPixels(kInsideHeightTwips));
    BuildControls();

    WindowMotion::CenterOverMain(*this, mainWindow);
    PaintBackground(mainWindow.devicePixelRatioF());
    ShowFigures(figures);
    if (figures.gameInProgress) {
        DressForGameInPlay();
    } else {
        DressForGameOver();
    }
}

void GameStatsWindow::BuildControls() {
    // The pause panel sits under everything else, so it is made first.
    ShapeGamePaused[1] = new RoundedShape(this, "ShapeGamePaused(1)", Qt::black, QColor());
    ShapeGamePaused[1]->setGeometry(Twips(735, 2490, 4515, 1530));
    ShapeGamePaused[0] = new RoundedShape(this, "ShapeGamePaused(0)", BgrColor(palette::kRed),
                                          QColor(255, 150, 150));
    ShapeGamePaused[0]->setGeometry(Twips(645, 2400, 4515, 1530));

    //: Across the red panel of a paused game; the dashes and blanks frame the words.
    lblGamePaused = new QLabel(tr(" - Game Paused - "), this);
    lblGamePaused->setObjectName("lblGamePaused");
    lblGamePaused->setFont(BoldFont(18));
    lblGamePaused->setAlignment(Qt::AlignCenter);
    lblGamePaused->setAutoFillBackground(true);
    QPalette pausedColors = lblGamePaused->palette();
    pausedColors.setColor(QPalette::Window, BgrColor(palette::kRed));
    pausedColors.setColor(QPalette::WindowText, BgrColor(kWhite));
    lblGamePaused->setPalette(pausedColors);
    lblGamePaused->setGeometry(Twips(945, 2610, 3915, 525));
    FitLabelText(*lblGamePaused);

    auto makeLabel = [this](const char* name, std::uint32_t color, QRect area) {
        auto* label = new DotLeaderLabel(this);
        label->setObjectName(name);
        label->setFont(BoldFont(9.75));
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, BgrColor(color));
        label->setPalette(colors);
        label->setGeometry(area);
        return label;
    };
    lblSorry = makeLabel("lblSorry", kLightYellow, Twips(0, 270, kInsideWidthTwips, 330));
    lblSorry->setAlignment(Qt::AlignCenter);
    QLabel** values[] = {&lblScoreNeeded, &lblGameScore, &lblCardsRemaining, &lblDifferentHands};
    const char* names[] = {"lblScoreNeeded", "lblGameScore", "lblCardsRemaining",
                           "lblDifferentHands"};
    for (int i = 0; i < 4; ++i) {
        *values[i] = makeLabel(names[i], kWhite,
                               Twips(kValueLeftTwips, kValueTopTwips + i * kValueSpacingTwips,
                                     kInsideWidthTwips - 2 * kValueLeftTwips + 240, 315));
    }

    auto makeButton = [this](const char* name, const QString& caption, QRect area) {
        auto* button = new Button3D(this, name);
        button->setText(caption);
        button->setGeometry(area);
        return button;
    };
    constexpr int kRowButtonWidth = 1575;
    constexpr int kRowGap = 150;
    constexpr int kRowLeft = (kInsideWidthTwips - 3 * kRowButtonWidth - 2 * kRowGap) / 2;
    //: A button of the game's statistics window, whose buttons' access keys differ from each other.
    btnNewDeal =
        makeButton("btnNewDeal", tr("&New Deal"),
                   Twips(kRowLeft, kButtonRowTopTwips, kRowButtonWidth, kButtonHeightTwips));
    btnSameDeal = makeButton("btnSameDeal", tr("&Same Deal"),
                             Twips(kRowLeft + kRowButtonWidth + kRowGap, kButtonRowTopTwips,
                                   kRowButtonWidth, kButtonHeightTwips));
    btnExit = makeButton("btnExit", tr("E&xit Game"),
                         Twips(kRowLeft + 2 * (kRowButtonWidth + kRowGap), kButtonRowTopTwips,
                               kRowButtonWidth, kButtonHeightTwips));
    constexpr int kOkWidth = 1815;
    //: The window's closing button while the game goes on; also "&Close Window" and "&Resume".
    btnOK = makeButton(
        "btnOK", tr("&Ok"),
        Twips((kInsideWidthTwips - kOkWidth) / 2, kOkTopTwips, kOkWidth, kButtonHeightTwips));

    connect(btnOK, &Button3D::clicked, this, &GameStatsWindow::OnOk);
    connect(btnNewDeal, &Button3D::clicked, this, &GameStatsWindow::OnNewDeal);
    connect(btnSameDeal, &Button3D::clicked, this, &GameStatsWindow::OnSameDeal);
    connect(btnExit, &Button3D::clicked, this, &GameStatsWindow::OnExit);

    for (QWidget* pauseMark :
         {ShapeGamePaused[0], ShapeGamePaused[1], static_cast<QWidget*>(lblGamePaused)}) {
        pauseMark->hide();
    }
    // Leaving the board as it stands is the harmless answer to a stray key press.
    btnOK->setFocus();
}

void GameStatsWindow::PaintBackground(qreal devicePixelRatio) {
    // Bands three units apart on a scale 512 units high, from bright red down
    // towards black; the bands that would fall below the window are not seen.
    background_ = QPixmap(size() * devicePixelRatio);
    background_.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&background_);
    const qreal unit = height() / 512.0;
    for (int k = 0; k <= 256; ++k) {
        const qreal top = 3 * k * unit;
        if (top >= height()) {
            break;
        }
        painter.fillRect(QRectF(0, top, width(), 3 * unit), QColor(qMin(256 - k, 255), 0, 0));
    }
}

void GameStatsWindow::ShowFigures(const GameStatsFigures& figures) {
    // The dot leaders of the four lines run their figures into one column.
    //: %1 is the score in dollars a game must reach to win back its entry fee. The dots lead to
    //: it: keep the four lines of the window equally long.
    lblScoreNeeded->setText(tr("Score Needed  . . . . . . . . . . . . . . %1")
                                .arg(MoneyText(ScoringConstants::gblEntryFee)));
    //: %1 is the game's score in dollars. The dots lead to it: keep the four lines of the window
    //: equally long.
    lblGameScore->setText(
        tr("Game Score . . . . . . . . . . . . . . . . %1").arg(MoneyText(figures.gameScore)));
    //: %1 is how many cards are left on the board. The dots lead to it: keep the four lines of
    //: the window equally long.
    lblCardsRemaining->setText(
        tr("Cards Remaining . . . . . . . . . . . . %1").arg(figures.cardsOnBoard));
    //: %1 is how many kinds of hand the game made. The dots lead to it: keep the four lines of
    //: the window equally long.
    lblDifferentHands->setText(
        tr("Total Different Hands . . . . . . . . . %1").arg(figures.differentHands));
}

void GameStatsWindow::DressForGameInPlay() {
    setWindowTitle(tr("Game Statistics"));
    for (QWidget* control : {static_cast<QWidget*>(btnSameDeal), static_cast<QWidget*>(btnNewDeal),
                             static_cast<QWidget*>(btnExit), static_cast<QWidget*>(lblSorry)}) {
        control->hide();
    }
}

void GameStatsWindow::DressForGameOver() {
    btnOK->setText(tr("&Close Window"));
    //: %1 is the entry fee in dollars.
    lblSorry->setText(tr("Sorry, no more plays.  Entry fee lost: %1")
                          .arg(MoneyText(ScoringConstants::gblEntryFee)));
    lblSorry->show();
}

void GameStatsWindow::DressAsPaused() {
    ShapeGamePaused[0]->show();
    ShapeGamePaused[1]->show();
    lblGamePaused->show();
    btnOK->setText(tr("&Resume"));
    setWindowTitle(tr("Game Paused"));
}

void GameStatsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void GameStatsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A restore from the task bar is the window system's show, not a new showing.
    if (event->spontaneous() || slidInThisShowing_) {
        return;
    }
    slidInThisShowing_ = true;
    closingByButton_ = false;
    // The slide pumps events; it runs once the dialog's own loop has taken over.
    QMetaObject::invokeMethod(this, &GameStatsWindow::SlideIn, Qt::QueuedConnection);
}

void GameStatsWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        slidInThisShowing_ = false;
    }
}

void GameStatsWindow::SlideIn() {
    if (!isVisible() || moving_) {
        return;
    }
    moving_ = true;
    motion_.SlideWindowIn(*this, "RIGHT");
    moving_ = false;
    btnOK->repaint();
    btnNewDeal->repaint();
}

void GameStatsWindow::reject() {
    if (isVisible()) {
        OnOk();
    }
}

void GameStatsWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* focused = qobject_cast<Button3D*>(focusWidget());
    // The keypad's Enter comes with the keypad modifier; it is Enter all the same.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && focused != nullptr && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void GameStatsWindow::closeEvent(QCloseEvent* event) {
    if (closingByButton_) {
        event->accept();
        return;
    }
    // The window's close button leaves as btnOK does, unless a slide is under way
    // (as a click then would be). The slide out pumps events, so it runs once the
    // close request is done with.
    event->ignore();
    if (!moving_) {
        QMetaObject::invokeMethod(this, &GameStatsWindow::reject, Qt::QueuedConnection);
    }
}

void GameStatsWindow::LeaveWith(Choice choice) {
    sounds_.PlayIfSoundOn("message2.wav");
    moving_ = true;
    motion_.SlideWindowOut(*this, "RIGHT");
    moving_ = false;
    CloseWith(choice);
}

void GameStatsWindow::CloseWith(Choice choice) {
    choice_ = choice;
    closingByButton_ = true;
    done(QDialog::Accepted);
}

void GameStatsWindow::OnOk() {
    if (moving_) {
        return;
    }
    LeaveWith(Choice::Ok);
}

void GameStatsWindow::OnNewDeal() {
    if (moving_) {
        return;
    }
    if (host_.enableMainWindow) {
        host_.enableMainWindow();
    }
    if (host_.clearBoardSurface) {
        host_.clearBoardSurface();
    }
    LeaveWith(Choice::NewDeal);
}

void GameStatsWindow::OnSameDeal() {
    if (moving_) {
        return;
    }
    if (host_.clearBoardSurface) {
        host_.clearBoardSurface();
    }
    LeaveWith(Choice::SameDeal);
}

void GameStatsWindow::OnExit() {
    if (moving_) {
        return;
    }
    CloseWith(Choice::ExitGame);
}

}  // namespace zandrel

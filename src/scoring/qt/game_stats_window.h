#pragma once

#include <QDialog>
#include <QPixmap>
#include <cstdint>
#include <functional>

#include "common/sound_aware_effects.h"

class QLabel;

namespace zandrel {

class Button3D;
class WindowMotion;

// What the window shows, read from the game at the moment it loads.
struct GameStatsFigures {
    bool gameInProgress = false;
    int cardsOnBoard = 0;
    std::int32_t gameScore = 0;
    int differentHands = 0;
};

// UI-only steps some buttons take on the main window before the window slides out.
struct GameStatsHost {
    std::function<void()> enableMainWindow;
    std::function<void()> clearBoardSurface;
};

// frmGameStats: the figures of the current game on a red shading. In play it only
// offers a way back to the board; dressed for a pause its button resumes; after a
// lost game it offers a new deal, the same deal again, or leaving the game. It
// closes only through its buttons, so the caller always learns which was chosen:
// Enter presses the focused button, and Escape and the window's close button
// press btnOK ("&Ok", "&Resume" or "&Close Window").
class GameStatsWindow : public QDialog {
    Q_OBJECT
  public:
    enum class Choice { Ok, NewDeal, SameDeal, ExitGame };

    // Loading: centred over the main window, background painted, figures shown, and
    // dressed for a game in play or a game over.
    GameStatsWindow(QWidget& mainWindow, WindowMotion& motion, Effects& effects, bool soundOn,
                    const GameStatsFigures& figures, GameStatsHost host);

    // The pause marks: the red panel with " - Game Paused - ", a "&Resume" button and
    // the caption "Game Paused".
    void DressAsPaused();

    // Which button closed it; Ok until a button says otherwise.
    Choice choice() const { return choice_; }

  public slots:
    // Escape lands here: it leaves as btnOK does.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void PaintBackground(qreal devicePixelRatio);
    void ShowFigures(const GameStatsFigures& figures);
    void DressForGameInPlay();
    void DressForGameOver();
    void SlideIn();
    // The common ending of the buttons that leave with a sound and a slide.
    void LeaveWith(Choice choice);
    void CloseWith(Choice choice);

    void OnOk();
    void OnNewDeal();
    void OnSameDeal();
    void OnExit();

    WindowMotion& motion_;
    SoundAwareEffects sounds_;
    GameStatsHost host_;
    Choice choice_ = Choice::Ok;
    // A slide pumps events; a click that arrives meanwhile must not start another.
    bool moving_ = false;
    bool slidInThisShowing_ = false;
    bool closingByButton_ = false;
    QPixmap background_;

    QLabel* lblSorry = nullptr;
    QLabel* lblScoreNeeded = nullptr;
    QLabel* lblGameScore = nullptr;
    QLabel* lblCardsRemaining = nullptr;
    QLabel* lblDifferentHands = nullptr;
    QLabel* lblGamePaused = nullptr;
    QWidget* ShapeGamePaused[2] = {nullptr, nullptr};
    Button3D* btnNewDeal = nullptr;
    Button3D* btnSameDeal = nullptr;
    Button3D* btnExit = nullptr;
    Button3D* btnOK = nullptr;
};

}  // namespace zandrel

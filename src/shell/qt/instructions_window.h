#pragma once

#include <functional>

#include "common/sound_aware_effects.h"
#include "ui/button_closed_dialog.h"

class QCheckBox;
class QLabel;

namespace zandrel {

class Button3D;
class Effects;
class LinkLabel;
class WindowMotion;
struct PlayerRecord;

// What the quick start reaches outside itself.
struct InstructionsHost {
    // Lays the main window's cover over the board, or takes it away.
    std::function<void(bool covered)> coverBoard;
    // Opens the help at its playing tips, owned by the quick start.
    std::function<void(QWidget& owner)> showHelpTips;
    // Writes the current player's record back to the roster.
    std::function<void()> savePlayerRecord;
};

// frmInstructions: the quick start. The first time it becomes active in an opening
// it shows the example picture; its check box lets the current player stop it from
// opening by itself at the start of a game.
class frmInstructions : public ButtonClosedDialog {
    Q_OBJECT
  public:
    // Loading: placed near the top left of the screen, the check box captioned for
    // the current player (hidden when there is none) and checked when that player
    // has asked not to see the quick start.
    frmInstructions(QWidget& owner, PlayerRecord& player, Effects& effects, WindowMotion& motion,
                    InstructionsHost host);

    // The quick start opened because the player seems stuck: the question of
    // showing it at start-up is not asked then.
    void HideDoNotShow();

    // The steps taken each time the window becomes active.
    void Activate();
    void ShowExample();
    void ShowHelpTips();
    void CloseWindow();

  protected:
    bool event(QEvent* event) override;

  private:
    void BuildControls();
    void CoverBoard(bool covered);

    PlayerRecord& player_;
    Effects& effects_;
    SoundAwareEffects sounds_;
    WindowMotion& motion_;
    InstructionsHost host_;
    bool activatedOnce_ = false;
    // The example and the slide pump events; a click meanwhile must not start another.
    bool busy_ = false;

    QCheckBox* chkDoNotShow_ = nullptr;
    Button3D* btnClose_ = nullptr;
};

}  // namespace zandrel

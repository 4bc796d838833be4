#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <string>

#include "common/sound_aware_effects.h"
#include "players/qt/player_windows_context.h"

class QLabel;
class QLineEdit;

namespace zandrel {

class Button3D;

// frmAddPlayer: asks for a new player's name. The name box takes at most 23
// characters, and only those the roster file can hold. A name already on the
// roster is refused and the dialog stays; a name of blanks counts as cancel.
class frmAddPlayer : public QDialog {
    Q_OBJECT
  public:
    frmAddPlayer(const PlayerWindowsContext& context, QWidget* parent = nullptr);

    // The trimmed new name in the single-byte set, or empty when nothing is to be added.
    const std::string& gblPlayerName() const { return chosenName_; }

    // Shows the dialog modally and returns the name chosen (empty: cancelled).
    static std::string AskForNewName(const PlayerWindowsContext& context);

  public slots:
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void OnOk();
    void OnCancel();
    // Says which characters the name box turned away.
    void ShowRefused(const QString& characters);
    void GrowForPrompt(QLabel& prompt);
    void Leave();

    PlayerWindowsContext context_;
    SoundAwareEffects sounds_;
    QLineEdit* txtPlayerName_ = nullptr;
    QLabel* lblRefused_ = nullptr;
    std::array<Button3D*, 2> btnOkCancel_{};
    QPixmap background_;
    std::string chosenName_;
    bool grown_ = false;
    // Growing and shrinking pump events: Ok, Cancel, Enter or Escape given meanwhile
    // would answer a box that is not whole yet, or answer it twice.
    bool moving_ = false;
};

}  // namespace zandrel

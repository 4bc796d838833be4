#pragma once

#include <QPixmap>
#include <functional>

#include "common/sound_aware_effects.h"
#include "ui/button_closed_dialog.h"

class QLabel;

namespace zandrel {

class Button3D;

// frmAbout: the program's name and the version that is running, on a blue shading.
class frmAbout : public ButtonClosedDialog {
    Q_OBJECT
  public:
    // Loading: centred over the main window, background painted, titles set.
    // `checkForUpdates` is the update check its second button starts.
    frmAbout(QWidget& owner, const QWidget& mainWindow, Effects& effects, bool soundOn,
             std::function<void()> checkForUpdates);

    // The steps taken each time the window becomes active: the version shown.
    void Activate();
    void CloseWindow();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    void PaintBackground();

    SoundAwareEffects sounds_;
    std::function<void()> checkForUpdates_;
    QPixmap background_;

    QLabel* lblVersion_ = nullptr;
    Button3D* btnOk_ = nullptr;
};

}  // namespace zandrel

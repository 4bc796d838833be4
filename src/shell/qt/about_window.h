#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>

class QLabel;

namespace zandrel {

class Button3D;
class Effects;

// frmAbout: the program's name and the version that is running, on a blue shading.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    // Loading: centred over the main window, background painted, titles set.
    // `checkForUpdates` is the update check its second button starts.
    frmAbout(QWidget& owner, const QWidget& mainWindow, Effects& effects, bool soundOn,
             std::function<void()> checkForUpdates);

    // The steps taken each time the window becomes active: the version shown.
    void Activate();
    void CloseWindow();

  public slots:
    // Escape and the window manager cannot close it; only "OK" does.
    void reject() override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void PaintBackground();

    Effects& effects_;
    bool soundOn_;
    std::function<void()> checkForUpdates_;
    bool closingByButton_ = false;
    QPixmap background_;

    QLabel* lblVersion_ = nullptr;
    Button3D* btnOk_ = nullptr;
};

}  // namespace zandrel

#pragma once

#include <QString>

class QWidget;

namespace zandrel {

class Effects;

// The secondary windows slide in from a screen edge, slide out when they close,
// and small dialogs unroll and roll up. Each step moves or sizes the window and
// lets the windows paint; the speed is the step size, never a timer. The sounds
// play whatever the player's sound preference is.
class WindowMotion {
  public:
    explicit WindowMotion(Effects& effects) : effects_(effects) {}

    void SlideWindowIn(QWidget& window, const QString& direction);
    void SlideWindowOut(QWidget& window, const QString& direction);
    void GrowWindow(QWidget& window, const QString& direction);
    void ShrinkWindow(QWidget& window, const QString& direction);
    static void CenterOverMain(QWidget& window, const QWidget& mainWindow);
    // Moves the window as little as needed to lie wholly on the available
    // area of the screen `near` is on.
    static void KeepOnScreen(QWidget& window, const QWidget& near);

  private:
    Effects& effects_;
};

}  // namespace zandrel

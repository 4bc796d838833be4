/*
 * Slides windows in and out by moving them, rolls them open and shut by sizing them, and places
 * them over the main window or within the screen. A slide or roll parses its direction, gets a
 * list of places or sizes in twips from the step functions and applies them one by one in pixels,
 * with pending events run after each. A direction that does not parse skips the motion, but the
 * sound and, for the closing motions, the hiding still follow.
 */
#include "ui/window_motion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/effects.h"
#include "shell/motion_steps.h"
#include "ui/fit_to_screen.h"
#include "ui/frame_placement.h"
#include "ui/twips.h"

namespace zandrel {

namespace {

QRect ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

WindowFrame FrameInTwips(const QWidget& window) {
    return {static_cast<double>(PixelsToTwips(window.x())),
            static_cast<double>(PixelsToTwips(window.y())),
            static_cast<double>(PixelsToTwips(window.width())),
            static_cast<double>(PixelsToTwips(window.height()))};
}

// A Wayland compositor places every window itself and ignores a move: there a
// slide would only spend its time, so the window simply appears or goes.
bool CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith("wayland");
}

const QWidget& NearOf(const QWidget& window) {
    // The top-level window of the parent is the reference for frame placement; a window without a
    // parent is its own.
    return window.parentWidget() != nullptr ? *window.parentWidget()->window() : window;
}

// Not to be moved on the screen by anyone else while it moves on its way.
class InMotion {
  public:
    explicit InMotion(QWidget& window) : window_(window) {
        // Tied to the scope, so the mark is taken off again however the motion ends.
        FramedWindowsKeptOnScreen::SetInMotion(window_, true);
    }
    ~InMotion() { FramedWindowsKeptOnScreen::SetInMotion(window_, false); }
    InMotion(const InMotion&) = delete;
    InMotion& operator=(const InMotion&) = delete;

  private:
    QWidget& window_;
};

void Pump() {
    // Lets each step be painted before the next one. Other pending events, input among them, are
    // handled here too, in the middle of the motion.
    QCoreApplication::processEvents();
}

void MoveAlong(QWidget& window, Direction direction, const std::vector<double>& steps) {
    for (double twips : steps) {
        if (IsVertical(direction)) {
            // The coordinate across the motion is read afresh at each step and kept; only the one
            // along it comes from the list, so 300 twips puts the window at pixel 20.
            window.move(window.x(), TwipsToPixels(twips));
        } else {
            window.move(TwipsToPixels(twips), window.y());
        }
        Pump();
    }
}

// Rolling a window up or down changes its size, which a window of fixed size
// refuses: its limits are lifted for the roll and put back once it is whole
// again or hidden.
class SizeLimitsLifted {
  public:
    // The limits are read in the initializers, before the body overwrites them.
    explicit SizeLimitsLifted(QWidget& window)
        : window_(window), smallest_(window.minimumSize()), largest_(window.maximumSize()) {
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    ~SizeLimitsLifted() {
        window_.setMinimumSize(smallest_);
        window_.setMaximumSize(largest_);
    }
    SizeLimitsLifted(const SizeLimitsLifted&) = delete;
    SizeLimitsLifted& operator=(const SizeLimitsLifted&) = delete;

  private:
    QWidget& window_;
    QSize smallest_;
    QSize largest_;
};

void SizeAlong(QWidget& window, Direction direction, const std::vector<double>& steps) {
    for (double twips : steps) {
        if (IsVertical(direction)) {
            window.resize(window.width(), TwipsToPixels(twips));
        } else {
            window.resize(TwipsToPixels(twips), window.height());
        }
        Pump();
    }
}

}  // namespace

void WindowMotion::SlideWindowIn(QWidget& window, const QString& direction) {
    // Taken before the first step, because the steps move the window; the slide ends by asking for
    // this place again, whatever the last rounded step left.
    const QPoint remembered = FrameTopLeft(window, NearOf(window));
    const auto parsed = ParseDirection(direction.toStdString());
    if (parsed && CanPlaceWindows()) {
        const InMotion moving(window);
        const QRect screen = ScreenOf(window);
        MoveAlong(window, *parsed,
                  SlideInSteps(FrameInTwips(window), PixelsToTwips(screen.width()),
                               PixelsToTwips(screen.height()), *parsed));
        MoveFrameTo(window, remembered, NearOf(window));
    }
    effects_.PlayTransitionSound("ClickBg.wav");
}

void WindowMotion::SlideWindowOut(QWidget& window, const QString& direction) {
    effects_.PlayTransitionSound("message2.wav");
    const QPoint remembered = window.pos();
    const auto parsed = ParseDirection(direction.toStdString());
    if (parsed && CanPlaceWindows()) {
        const InMotion moving(window);
        const QRect screen = ScreenOf(window);
        MoveAlong(window, *parsed,
                  SlideOutSteps(FrameInTwips(window), PixelsToTwips(screen.width()),
                                PixelsToTwips(screen.height()), *parsed));
    }
    // Hidden before it is moved back, so the window is not seen jumping to its old place. It keeps
    // that place for the next time it is shown.
    window.hide();
    window.move(remembered);
}

void WindowMotion::GrowWindow(QWidget& window, const QString& direction) {
    const QSize full = window.size();
    // Only the size changes here, so unlike the slides this does not ask whether windows can be
    // placed.
    if (const auto parsed = ParseDirection(direction.toStdString())) {
        const InMotion moving(window);
        const SizeLimitsLifted lifted(window);
        SizeAlong(window, *parsed, GrowSteps(FrameInTwips(window), *parsed));
        // Back to the exact size while the limits are still lifted: the guard's destructor
        // restores them after this line.
        window.resize(full);
    }
    effects_.PlayTransitionSound("ClickBg.wav");
}

void WindowMotion::ShrinkWindow(QWidget& window, const QString& direction) {
    // The inner block ends the lifting of the limits before the sound is played. Inside it the
    // window is hidden first and only then given its full size, so it is not seen springing open
    // again.
    const QSize full = window.size();
    {
        const SizeLimitsLifted lifted(window);
        if (const auto parsed = ParseDirection(direction.toStdString())) {
            SizeAlong(window, *parsed, ShrinkSteps(FrameInTwips(window), *parsed));
        }
        window.hide();
        window.resize(full);
    }
    effects_.PlayTransitionSound("message2.wav");
}

void WindowMotion::CenterOverMain(QWidget& window, const QWidget& mainWindow) {
    FitToScreen(window, mainWindow);
    const QRect main = mainWindow.frameGeometry();
    const QSize size = FramedSize(window, mainWindow);
    // Centred by the size with its frame: over a main window at 100 and 1000 wide, a window 400
    // wide goes to 100 + 500 - 200 = 400.
    MoveFrameTo(window,
                {main.left() + main.width() / 2 - size.width() / 2,
                 main.top() + main.height() / 2 - size.height() / 2},
                mainWindow);
    // A main window larger than the screen's room would take the window past its edge.
    KeepOnScreen(window, mainWindow);
}

void WindowMotion::KeepOnScreen(QWidget& window, const QWidget& near) {
    const QScreen* screen = near.screen() ? near.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    FitToScreen(window, near);
    const QRect room = screen->availableGeometry();
    // Measured after the fit, so the bounds below use the size it left.
    const QSize size = FramedSize(window, near);
    const QPoint frame = FrameTopLeft(window, near);
    MoveFrameTo(
        window,
        {qBound(room.left(), frame.x(), qMax(room.left(), room.right() + 1 - size.width())),
         qBound(room.top(), frame.y(), qMax(room.top(), room.bottom() + 1 - size.height()))},
        near);
}

}  // namespace zandrel

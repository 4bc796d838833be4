#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "screens/frame_on_screen.h"

// The offscreen platform draws the frames itself: what Qt says is all there is.
namespace zandrel::testing {

QRect FrameOnScreen(const QWidget& window) {
    return window.frameGeometry();
}

bool ShownWhereQtPutIt(const QWidget&) {
    return true;
}

QRect ScreenWorkArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace zandrel::testing

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "app/command_state.h"
#include "app/game_table.h"
#include "app/main_window.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "app/window_placement.h"
#include "board/qt/board_surface.h"
#include "ui/twips.h"

namespace zandrel {

namespace {

constexpr int kSmallScreenTwips = 11000;
constexpr int kWideScreenTwips = 13000;

QRect AvailableScreen(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QMargins MainWindow::FrameMargins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect MainWindow::FittedGeometry() const {
    const QRect screen = AvailableScreen(*this);
    return PlaceMainWindow(screen, FrameMargins(),
                           {TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips)},
                           PixelsToTwips(screen.width()) > kWideScreenTwips);
}

QSize MainWindow::WantedSize() const {
    return FittedGeometry().size();
}

void MainWindow::ChooseScreenSize() {
    const QRect screen = AvailableScreen(*this);
    table_->UseScreenSize(PixelsToTwips(screen.width()) < kSmallScreenTwips);
    FitToScreen();
}

// The frame is known only once the window manager has drawn it, and on a small
// screen it decides how much of the screen is left for the game.
void MainWindow::FitToScreen() {
    fittedFrame_ = FrameMargins();
    const QRect fitted = FittedGeometry();
    // The window manager then offers neither a border to drag nor a maximise box.
    setFixedSize(fitted.size());
    setGeometry(fitted);
}

void MainWindow::FollowFrame() {
    if (FrameMargins() == fittedFrame_ || table_->AnyDealLaid() || table_->Busy()) {
        return;
    }
    FitToScreen();
    LayoutMainWindow();
}

void MainWindow::LayoutMainWindow() {
    const int w = PixelsToTwips(width());
    HoldWindowSize();
    commands_->Apply(CommandMoment::StartUp);
    toolbar_->LayOut(w);
    table_->LayOut(w);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    table_->ApplyTimerStartRule();
    HoldWindowSize();
    QTimer::singleShot(0, this, &MainWindow::FollowFrame);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    QTimer::singleShot(0, this, &MainWindow::FollowFrame);
}

// Keeps the controls that hang on the window's edges in place whenever the
// client area changes size, brings the window back to its one size, and draws
// the board again: resizing the surface left only its background.
void MainWindow::HoldWindowSize() {
    if (isMinimized() || status_ == nullptr) {
        return;
    }
    status_->LayOut(surface_->width(), surface_->height());
    lblFilledStatus[0]->setGeometry(0, toolbar_->Height(), surface_->width(), 4);
    lblFilledStatus[1]->setGeometry(0, status_->Top() - 4, surface_->width(), 4);
    table_->RepaintWholeWindow();
    if (size() != WantedSize()) {
        // Resizing from inside a resize is not honoured; spring back once this one is done.
        QTimer::singleShot(0, this, &MainWindow::RestoreSize);
    }
}

void MainWindow::RestoreSize() {
    const Qt::WindowStates grown = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (windowState() & grown) {
        setWindowState(windowState() & ~grown);
    }
    if (!isMinimized() && size() != WantedSize()) {
        resize(WantedSize());
    }
}

}  // namespace zandrel

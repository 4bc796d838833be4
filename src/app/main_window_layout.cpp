#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/command_state.h"
#include "app/game_table.h"
#include "app/main_window.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "app/window_placement.h"
#include "app/window_settings.h"
#include "board/qt/board_surface.h"
#include "ui/frame_placement.h"
#include "ui/scaled_controls.h"
#include "ui/twips.h"

namespace zandrel {

namespace {

constexpr int kSmallScreenTwips = 11000;
constexpr int kWideScreenTwips = 13000;

QRect AvailableScreen(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {0, 0, 1024, 768};
    }
    // At a scale that is no whole number the window and each side of its frame are
    // rounded to the screen's pixels apart, which may take the frame a pixel past
    // the area's far edges.
    const qreal ratio = screen->devicePixelRatio();
    const bool whole = qFuzzyCompare(ratio, static_cast<qreal>(qRound(ratio)));
    return whole ? screen->availableGeometry() : screen->availableGeometry().adjusted(0, 0, -1, -1);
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

bool MainWindow::DesignedTableScaledDown() const {
    const QRect room = AvailableScreen(*this).marginsRemoved(FrameMargins());
    const QSize designed(TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips));
    const qreal scale = std::min(static_cast<qreal>(room.width()) / designed.width(),
                                 static_cast<qreal>(room.height()) / designed.height());
    return scale < 1 && scale * devicePixelRatioF() >= 1;
}

QSize MainWindow::TableLayoutSize() const {
    const int menuHeight = height() - surface_->height();
    const QSize window = DesignedTableScaledDown() ? QSize(TwipsToPixels(kWindowWidthTwips),
                                                           TwipsToPixels(kWindowHeightTwips))
                                                   : FittedGeometry().size();
    return window - QSize(0, menuHeight);
}

void MainWindow::ChooseScreenSize() {
    const QRect screen = AvailableScreen(*this);
    table_->UseScreenSize(!DesignedTableScaledDown() &&
                          PixelsToTwips(screen.width()) < kSmallScreenTwips);
    placeRestored_ = WindowSettings(services_.dataFolder).Restore(*this);
    FitToScreen();
}

// The frame is known only once the window manager has drawn it, and on a small
// screen it decides how much of the screen is left for the game.
void MainWindow::FitToScreen() {
    fittedFrame_ = FrameMargins();
    const QRect fitted = FittedGeometry();
    // The table never shrinks below the size it is laid out for, so no text on it
    // is ever smaller than designed.
    setMinimumSize(fitted.size());
    if (!placeRestored_) {
        setGeometry(fitted);
    }
}

void MainWindow::FollowFrame() {
    if (FrameMargins() == fittedFrame_ || table_->AnyDealLaid()) {
        return;
    }
    FitToScreen();
    LayoutMainWindow();
}

void MainWindow::LayoutMainWindow() {
    surface_->SetLayoutSize(TableLayoutSize());
    const int w = PixelsToTwips(surface_->layoutSize().width());
    surface_->controls().LayOutUnscaled([this, w] {
        LayOutTableEdges();
        commands_->Apply(CommandMoment::StartUp);
        toolbar_->LayOut(w);
        table_->LayOut(w);
    });
    table_->RepaintWholeWindow();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized() && status_ != nullptr && table_ != nullptr) {
        surface_->controls().LayOutUnscaled([this] { LayOutTableEdges(); });
        // The surface dropped what it showed with its old size: the board is drawn
        // again at the new scale before anything is shown.
        table_->RepaintWholeWindow();
    }
    table_->ApplyTimerStartRule();
    QTimer::singleShot(0, this, &MainWindow::FollowFrame);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    QTimer::singleShot(0, this, &MainWindow::FollowFrame);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == FrameToldEvent()) {
        FollowFrame();
    }
    return QMainWindow::event(event);
}

void MainWindow::LayOutTableEdges() {
    const QSize table = surface_->layoutSize();
    status_->LayOut(table.width(), table.height());
    lblFilledStatus[0]->setGeometry(0, toolbar_->Height(), table.width(), 4);
    lblFilledStatus[1]->setGeometry(0, status_->Top() - 4, table.width(), 4);
}

}  // namespace zandrel

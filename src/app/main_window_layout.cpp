#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "app/game_table.h"
#include "app/main_window.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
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

QSize MainWindow::WantedSize() const {
    const QRect screen = AvailableScreen(*this);
    if (PixelsToTwips(screen.width()) <= kWideScreenTwips) {
        return screen.size();
    }
    return {TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips)};
}

void MainWindow::ChooseScreenSize() {
    const QRect screen = AvailableScreen(*this);
    const bool small = PixelsToTwips(screen.width()) < kSmallScreenTwips;
    table_->UseScreenSize(small);
    resize(TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips));
    if (small) {
        setGeometry(screen);
    } else {
        move(screen.center() - QPoint(width() / 2, height() / 2));
    }
    // The window manager then offers neither a border to drag nor a maximise box.
    setFixedSize(WantedSize());
}

void MainWindow::LayoutMainWindow() {
    const int w = PixelsToTwips(width());
    HoldWindowSize();
    for (int index : {3, 2, 4}) {
        toolbar_->DisableToolButton(index);
    }
    toolbar_->LayOut(w);
    table_->LayOut(w);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    table_->ApplyTimerStartRule();
    HoldWindowSize();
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

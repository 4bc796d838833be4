#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "board/qt/board_surface.h"
#include "common/rounding.h"
#include "ui/button_3d.h"
#include "ui/panel_3d.h"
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

int MainWindow::WindowWidthTwips() const { return PixelsToTwips(width()); }

int MainWindow::ScreenWidthTwips() const { return PixelsToTwips(AvailableScreen(*this).width()); }

void MainWindow::ChooseScreenSize() {
    const QRect screen = AvailableScreen(*this);
    board_.gblCardWidth = CardTable::kCardWidth;
    board_.gblCardHeight = CardTable::kCardHeight;
    resize(TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips));
    if (PixelsToTwips(screen.width()) >= kSmallScreenTwips) {
        board_.gblRowOffset = 50;
        move(screen.center() - QPoint(width() / 2, height() / 2));
    } else {
        board_.gblRowOffset = 38;
        setGeometry(screen);
        pnlHandDefinition->move(pnlHandDefinition->x(), TwipsToPixels(150));
    }
}

void MainWindow::LayoutMainWindow() {
    const int w = WindowWidthTwips();
    const int titleHeight = c_Title->height();

    pic_covercards->setGeometry(0, titleHeight, w, Panel3D1->y() - titleHeight);

    board_.gblClientWidth = surface_->width();
    board_.gblClientHeight = surface_->height();

    board_.gblNumCols = 8;
    board_.gblNumRows = 7;
    DisableToolButton(3);
    DisableToolButton(2);
    DisableToolButton(4);
    pic_ClearCards->resize(pic_ClearCards->width(),
                           (board_.gblNumRows - 1) * board_.gblRowOffset + board_.gblCardHeight + 5);

    // Toolbar buttons from the right, 300 twips apart, in the order 5 4 6 2 3 0 1 7.
    const int buttonTop = (titleHeight - Command3D2[5]->height()) / 2;
    double left = w - PixelsToTwips(Command3D2[5]->width()) - 300;
    Command3D2[5]->move(TwipsToPixels(left), buttonTop);
    for (int index : {4, 6, 2, 3, 0, 1, 7}) {
        left -= 300;
        Command3D2[index]->move(TwipsToPixels(left), buttonTop);
    }
    pnlToolbarCaption->move(
        TwipsToPixels(left - PixelsToTwips(pnlToolbarCaption->width()) - 100),
        (titleHeight - pnlToolbarCaption->height()) / 2);

    c_score->move(TwipsToPixels(w - PixelsToTwips(c_score->width()) - 200),
                  (Panel3D1->height() - c_score->height()) / 2);
    c_PlayerStatus->move(6, (Panel3D1->height() - c_PlayerStatus->height()) / 2);

    board_.gblSelectedCount = 0;

    const int handWidth = lblHand[0]->width();
    const int gap = static_cast<int>(RoundHalfEven((surface_->width() - 9.0 * handWidth) / 10.0));
    const int handTop = static_cast<int>(
        RoundHalfEven(surface_->height() - (Panel3D1->height() + 1.25 * lblHand[0]->height())));
    lblHand[0]->move(w > 10999 ? gap : -10, handTop);
    for (int i = 1; i < 9; ++i) {
        lblHand[i]->move(lblHand[i - 1]->x() + gap + lblHand[i]->width(), handTop);
    }

    const int timerTop = (titleHeight - lblTimer->height()) / 2;
    lblTimer->move(w > 10999 ? c_Title->width() / 2 - lblTimer->width() / 2 : 2, timerTop);
    lblTimer->raise();
}

// Keeps the controls that hang on the window's edges in place whenever the
// client area changes size.
void MainWindow::HoldWindowSize() {
    if (isMinimized() || holdingSize_ || Panel3D1 == nullptr) {
        return;
    }
    Panel3D1->setGeometry(0, surface_->height() - TwipsToPixels(495), surface_->width(),
                          TwipsToPixels(495));
    lblFilledStatus[0]->setGeometry(0, c_Title->height(), surface_->width(), 4);
    lblFilledStatus[1]->setGeometry(0, Panel3D1->y() - 4, surface_->width(), 4);

    const QRect screen = AvailableScreen(*this);
    QSize wanted(TwipsToPixels(kWindowWidthTwips), TwipsToPixels(kWindowHeightTwips));
    if (PixelsToTwips(screen.width()) <= kWideScreenTwips) {
        wanted = screen.size();
    }
    if (size() != wanted) {
        holdingSize_ = true;
        // Resizing from inside a resize is not honoured; spring back once this one is done.
        QTimer::singleShot(0, this, [this, wanted] {
            resize(wanted);
            holdingSize_ = false;
        });
    }
}

}  // namespace zandrel

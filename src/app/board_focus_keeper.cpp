/*
 * Both triggers, the window becoming active and a menu about to hide, queue one check that focuses
 * the board only if nothing else holds the keyboard.
 */
#include "app/board_focus_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace zandrel {

BoardFocusKeeper::BoardFocusKeeper(QWidget& window, QMenuBar& menus, QWidget& board)
    : QObject(&window), window_(&window), board_(&board) {
    window.installEventFilter(this);
    // The search takes in submenus but finds only the menus that exist now, so the bar must be
    // filled before the keeper is made.
    for (QMenu* menu : menus.findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToHide, this, &BoardFocusKeeper::ReturnSoon);
    }
}

bool BoardFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
        ReturnSoon();
    }
    return false;
}

void BoardFocusKeeper::ReturnSoon() {
    QTimer::singleShot(0, this, &BoardFocusKeeper::Return);
}

void BoardFocusKeeper::Return() {
    // Either widget may have been destroyed while the call was queued, which empties its QPointer.
    if (window_ == nullptr || board_ == nullptr || !window_->isActiveWindow() ||
        QApplication::activePopupWidget() != nullptr ||
        QApplication::activeModalWidget() != nullptr || !board_->isVisible()) {
        return;
    }
    board_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zandrel

#include "ui/fit_to_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/scaled_controls.h"

namespace zandrel {

QSize FramedSize(const QWidget& window, const QWidget& near) {
    if (window.frameGeometry() != window.geometry() ||
        window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return window.frameGeometry().size();
    }
    return window.size() + near.frameGeometry().size() - near.geometry().size();
}

void FitToScreen(QWidget& window, const QWidget& near) {
    const QScreen* screen = near.screen() ? near.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr ||
        window.findChild<ScaledControls*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    const QSize designed = window.size();
    // Two pixels to spare for a frame rounded to the screen's density.
    const QSize room =
        screen->availableGeometry().size() - (FramedSize(window, near) - designed) - QSize(2, 2);
    const qreal scale = std::min(static_cast<qreal>(room.width()) / designed.width(),
                                 static_cast<qreal>(room.height()) / designed.height());
    if (scale >= 1 || scale <= 0) {
        return;
    }
    // A window that lays itself out for any size opens as large as the room, or
    // as small as its contents allow, and is the player's to size from there.
    if (window.minimumSize() != window.maximumSize()) {
        window.resize(designed.boundedTo(room).expandedTo(window.minimumSizeHint()));
        return;
    }
    const QSize shown(static_cast<int>(designed.width() * scale),
                      static_cast<int>(designed.height() * scale));
    window.setFixedSize(shown);
    auto* controls = new ScaledControls(
        window, [designed, &window] { return TableTransform(designed, window.size()); });
    controls->Rescale();
}

}  // namespace zandrel

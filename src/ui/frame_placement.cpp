/*
 * Keeps the frames of top-level windows inside the available screen area, and converts between
 * frame and contents positions while a window's frame is still unknown. Showing a window puts a
 * mark on it as a dynamic property; later events look at the marked window until its frame is
 * known, then clear the mark and move it if needed. On X11 a change of the frame property posts an
 * event of its own to prompt such a look. A window in motion is passed over until it comes to
 * rest.
 */
#include "ui/frame_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/x11_connection.h"

namespace zandrel {
namespace {

constexpr char kInMotion[] = "zandrelInMotion";
// Set when the window is shown, cleared once its frame has been looked at.
constexpr char kFramePending[] = "zandrelFramePending";

// Equal frame and contents rectangles mean that no frame has been reported yet, except for a
// frameless window, where they are the final answer.
bool FrameKnown(const QWidget& window) {
    return window.frameGeometry() != window.geometry() ||
           window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

bool PlacedByContents(const QWidget& window) {
    return window.testAttribute(Qt::WA_WState_Created) && !FrameKnown(window);
}

// With contents at (110, 130) and the frame at (108, 100) the offset is (2, 30).
QPoint ContentsOffset(const QWidget& near) {
    return near.geometry().topLeft() - near.frameGeometry().topLeft();
}

bool LeftToItsOwnPlace(const QWidget& window) {
    // A Wayland compositor places every window itself.
    return window.isMaximized() || window.isFullScreen() || window.isMinimized() ||
           QGuiApplication::platformName().startsWith("wayland");
}

void LookAtFrame(QWidget& window) {
    // Returning here leaves the mark set, so a later event tries again.
    if (!window.property(kFramePending).toBool() || window.property(kInMotion).toBool() ||
        !window.isVisible() || !FrameKnown(window)) {
        return;
    }
    // Cleared before the move, because moving sends a Move event that leads back here through
    // eventFilter.
    window.setProperty(kFramePending, false);
    if (!LeftToItsOwnPlace(window)) {
        MoveFrameOnScreen(window);
    }
}

}  // namespace

// While the window is placed by its contents, the frame of `near` stands in for its own: with an
// offset of (2, 30), a frame wanted at (100, 100) needs a move to (102, 130). FrameTopLeft is the
// inverse.
void MoveFrameTo(QWidget& window, QPoint frameTopLeft, const QWidget& near) {
    window.move(PlacedByContents(window) ? frameTopLeft + ContentsOffset(near) : frameTopLeft);
}

QPoint FrameTopLeft(const QWidget& window, const QWidget& near) {
    return PlacedByContents(window) ? window.pos() - ContentsOffset(near) : window.pos();
}

void MoveFrameOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1: in a room from 0 to 1919 a frame 400
    // wide may start at 1520 at most. One 2000 wide would give -80, which qMax raises to 0, so the
    // bounds stay in order and the top left corner stays in view.
    const QPoint inside(
        qBound(room.left(), frame.left(), qMax(room.left(), room.right() + 1 - frame.width())),
        qBound(room.top(), frame.top(), qMax(room.top(), room.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft()) {
        MoveFrameTo(window, inside, window);
    }
}

QEvent::Type FrameToldEvent() {
    // Static, so that the type is registered once and posting and filtering compare the same
    // number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

FramedWindowsKeptOnScreen::FramedWindowsKeptOnScreen(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
    xcb_connection_t* connection = GameX11Connection();
    // Without an X11 connection the ordinary event filter still does its work; only the native one
    // is left out.
    if (connection == nullptr) {
        return;
    }
    frameExtents_ = AtomNamed(connection, "_NET_FRAME_EXTENTS");
    if (frameExtents_ != XCB_ATOM_NONE) {
        qApp->installNativeEventFilter(this);
    }
}

FramedWindowsKeptOnScreen::~FramedWindowsKeptOnScreen() {
    qApp->removeNativeEventFilter(this);
}

bool FramedWindowsKeptOnScreen::nativeEventFilter(const QByteArray& eventType, void* message,
                                                  qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, so it is masked off before comparing the
    // type.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
    if (changed->atom != frameExtents_) {
        return false;
    }
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        // internalWinId() does not create a native window, as winId() would for a widget that has
        // none yet.
        if (shown->internalWinId() == changed->window) {
            // Posted, so that Qt has read the new frame by the time it arrives.
            QCoreApplication::postEvent(shown, new QEvent(FrameToldEvent()));
        }
    }
    return false;
}

void FramedWindowsKeptOnScreen::SetInMotion(QWidget& window, bool moving) {
    window.setProperty(kInMotion, moving);
    // Where it comes to rest is looked at as if it were shown there.
    if (!moving && window.isVisible()) {
        // The mark may have been cleared before the motion began, so it is set again for
        // LookAtFrame to act.
        window.setProperty(kFramePending, true);
        LookAtFrame(window);
    }
}

bool FramedWindowsKeptOnScreen::InMotion(const QWidget& window) {
    return window.property(kInMotion).toBool();
}

bool FramedWindowsKeptOnScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Expose && type != QEvent::Move &&
        type != QEvent::Resize && type != FrameToldEvent()) {
        return false;
    }
    QWidget* window = nullptr;
    if (watched->isWidgetType()) {
        window = static_cast<QWidget*>(watched);
    } else if (auto* handle = qobject_cast<QWindow*>(watched)) {
        // A window's first showing on the screen is told to its native window.
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->windowHandle() == handle) {
                window = shown;
            }
        }
    }
    // The filter sits on the application and so sees child widgets too; only real windows pass,
    // without popups and tooltips.
    if (window == nullptr || !window->isWindow() || window->windowType() == Qt::Popup ||
        window->windowType() == Qt::ToolTip) {
        return false;
    }
    // Showing only sets the mark, and each new showing sets it afresh.
    if (type == QEvent::Show) {
        window->setProperty(kFramePending, true);
    } else {
        LookAtFrame(*window);
    }
    return false;
}

}  // namespace zandrel

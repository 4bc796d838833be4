#pragma once

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QObject>
#include <QPoint>

class QWidget;

namespace zandrel {

// Puts the window's frame, title bar included, at `frameTopLeft`. Until the window
// manager has framed a window Qt places its contents at the point given: the
// frame is then taken to be the one drawn around `near`, which it draws alike.
void MoveFrameTo(QWidget& window, QPoint frameTopLeft, const QWidget& near);
// Where the frame's top left corner is, or will be once the window is framed.
QPoint FrameTopLeft(const QWidget& window, const QWidget& near);

// Moves the window as little as needed for its frame to lie on the available
// area of its screen (no further than the top left corner for a window larger
// than the area).
void MoveFrameOnScreen(QWidget& window);

// Sent to a window when the window manager has told the frame it draws around it
// anew: Qt reads the new frame then, but tells the window nothing, and the frame may
// come after the window's last move or resize.
QEvent::Type FrameToldEvent();

// The frame a window manager draws is known only once it has drawn it, which may
// be after the window was placed: each window shown is looked at once it is
// framed, and moved on the screen if its frame leaves it. A window on its way in
// (see WindowMotion) is looked at where it comes to rest, once framed.
class FramedWindowsKeptOnScreen : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    explicit FramedWindowsKeptOnScreen(QObject* parent = nullptr);
    ~FramedWindowsKeptOnScreen() override;

    // Marks a window as moving on its own way, not to be looked at meanwhile.
    static void SetInMotion(QWidget& window, bool moving);
    static bool InMotion(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    unsigned frameExtents_ = 0;  // the X atom of the frame's extents, 0 off X
};

}  // namespace zandrel

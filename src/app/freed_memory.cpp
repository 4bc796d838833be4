#include "app/freed_memory.h"

#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zandrel {

namespace {

// The C library's own starting figure, held fixed instead of growing with the
// largest block freed so far.
constexpr int kLargeBlockBytes = 128 * 1024;

// Watches every widget of the application for a window that hides; the heap is
// trimmed once the event loop comes round, when the window's objects are gone.
class ClosedWindowWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !trimDue_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Menus and tooltips come and go all the time and free next to nothing.
            if (widget != nullptr && widget->isWindow() && widget->windowType() != Qt::Popup &&
                widget->windowType() != Qt::ToolTip) {
                trimDue_ = true;
                QTimer::singleShot(0, this, [this] {
                    trimDue_ = false;
                    malloc_trim(0);
                });
            }
        }
        return false;
    }

  private:
    bool trimDue_ = false;
};

}  // namespace

void ReturnLargeFreedBlocks() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void ReturnFreedRoomAfterWindowsClose() {
    qApp->installEventFilter(new ClosedWindowWatch(qApp));
}

}  // namespace zandrel

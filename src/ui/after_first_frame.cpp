#include "ui/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zandrel {

namespace {

// The window's native side exists only once it shows; the first exposure of that
// side is what paints the first frame.
class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        window_.installEventFilter(this);
        WatchNativeWindow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            WatchNativeWindow();
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            window_.removeEventFilter(this);
            watched->removeEventFilter(this);
            // Queued, so the frame this exposure paints comes first.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    void WatchNativeWindow() {
        if (QWindow* native = window_.windowHandle()) {
            native->installEventFilter(this);
        }
    }

    QWidget& window_;
    std::function<void()> work_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work) {
    new FirstFrameWatch(window, std::move(work));
}

}  // namespace zandrel

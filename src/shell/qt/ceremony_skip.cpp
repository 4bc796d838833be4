#include "shell/qt/ceremony_skip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace zandrel {

namespace {

bool IsPress(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress ||
           event.type() == QEvent::MouseButtonDblClick ||
           (event.type() == QEvent::KeyPress &&
            !static_cast<const QKeyEvent&>(event).isAutoRepeat());
}

bool IsRelease(const QEvent& event) {
    return event.type() == QEvent::MouseButtonRelease || event.type() == QEvent::KeyRelease;
}

// Outlives the show by one release: the press that skipped it may be let go
// only once the show is over, and that release must not reach the board. The
// application owns it until then, or to its own end if the release never comes.
class ReleaseSwallower : public QObject {
  public:
    ReleaseSwallower() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (IsRelease(*event)) {
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
            return true;
        }
        if (IsPress(*event)) {
            // A new press: the old release was lost elsewhere.
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

CeremonySkip::CeremonySkip(bool skipAtOnce) {
    if (skipAtOnce) {
        hurry_ = std::make_unique<HurryScope>();
    }
    QCoreApplication::instance()->installEventFilter(this);
}

CeremonySkip::~CeremonySkip() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (releaseDue_) {
        new ReleaseSwallower;
    }
}

bool CeremonySkip::eventFilter(QObject*, QEvent* event) {
    if (IsPress(*event)) {
        // The event reaches the filter once for each widget it passes through;
        // only the first counts.
        if (!hurry_) {
            hurry_ = std::make_unique<HurryScope>();
        }
        releaseDue_ = true;
        return true;
    }
    if (IsRelease(*event) && releaseDue_) {
        releaseDue_ = false;
        return true;
    }
    return false;
}

}  // namespace zandrel

#include "shell/qt/paced_wait.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "common/rounding.h"

namespace zandrel {

namespace {

// The pauses under way, innermost last, and how many HurryScopes live. Pauses
// run on the window thread only.
std::vector<QEventLoop*> runningPauses;
int hurries = 0;

}  // namespace

int WaitMilliseconds(float seconds) {
    if (!(seconds > 0)) {
        return 0;
    }
    const long long milliseconds = RoundHalfEven(static_cast<double>(seconds) * 1000.0);
    // Far beyond any wait the game asks for; it only keeps the conversion defined.
    constexpr long long kLongest = 24LL * 60 * 60 * 1000;
    return static_cast<int>(std::min(milliseconds, kLongest));
}

void PauseWhilePainting(int milliseconds) {
    if (milliseconds <= 0 || Hurried()) {
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    runningPauses.push_back(&loop);
    loop.exec();
    runningPauses.pop_back();
}

HurryScope::HurryScope() {
    ++hurries;
    for (QEventLoop* pause : runningPauses) {
        pause->quit();
    }
}

HurryScope::~HurryScope() {
    --hurries;
}

bool Hurried() {
    return hurries > 0;
}

}  // namespace zandrel

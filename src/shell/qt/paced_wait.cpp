#include "shell/qt/paced_wait.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "common/rounding.h"

namespace zandrel {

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
    if (milliseconds <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    loop.exec();
}

}  // namespace zandrel

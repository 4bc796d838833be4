#include "app/clear_spot.h"

#include <algorithm>
#include <limits>

namespace zandrel {

namespace {

long long HiddenArea(const QRect& window, const std::vector<QRect>& keepClear) {
    long long hidden = 0;
    for (const QRect& area : keepClear) {
        const QRect covered = window.intersected(area);
        if (!covered.isEmpty()) {
            hidden += static_cast<long long>(covered.width()) * covered.height();
        }
    }
    return hidden;
}

long long SquaredDistance(QPoint a, QPoint b) {
    const long long dx = a.x() - b.x();
    const long long dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// The places along one axis worth trying: the preferred one, the screen's two ends, and
// against either side of every area to keep clear; each brought onto the screen.
std::vector<int> Stops(int preferred, int length, int first, int last,
                       const std::vector<std::pair<int, int>>& spans) {
    std::vector<int> stops{preferred, first, last - length + 1};
    for (const auto& [from, to] : spans) {
        stops.push_back(to + 1);
        stops.push_back(from - length);
    }
    const int highest = std::max(first, last - length + 1);
    for (int& stop : stops) {
        stop = std::clamp(stop, first, highest);
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

}  // namespace

// The least hidden place always has each edge against the screen's or an area's edge, or
// at the preferred place: only those are tried.
QPoint ClearSpotFor(const QSize& size, const QPoint& preferred, const QRect& screen,
                    const std::vector<QRect>& keepClear) {
    std::vector<std::pair<int, int>> across;
    std::vector<std::pair<int, int>> down;
    for (const QRect& area : keepClear) {
        across.emplace_back(area.left(), area.right());
        down.emplace_back(area.top(), area.bottom());
    }
    const std::vector<int> xs =
        Stops(preferred.x(), size.width(), screen.left(), screen.right(), across);
    const std::vector<int> ys =
        Stops(preferred.y(), size.height(), screen.top(), screen.bottom(), down);
    QPoint best = preferred;
    long long leastHidden = std::numeric_limits<long long>::max();
    long long nearest = std::numeric_limits<long long>::max();
    for (const int x : xs) {
        for (const int y : ys) {
            const QPoint place(x, y);
            const long long hidden = HiddenArea(QRect(place, size), keepClear);
            const long long distance = SquaredDistance(place, preferred);
            if (hidden < leastHidden || (hidden == leastHidden && distance < nearest)) {
                best = place;
                leastHidden = hidden;
                nearest = distance;
            }
        }
    }
    return best;
}

}  // namespace zandrel

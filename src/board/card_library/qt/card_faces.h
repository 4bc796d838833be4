#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <map>
#include <utility>

class QPainter;

namespace zandrel {

// The pictures of the card library: the 52 plain faces, the four jokers and the
// card backs, each drawn once per device-pixel ratio and then kept, so painting
// a board only ever copies pixmaps.
class CardFaces {
  public:
    static constexpr QSize kLogicalSize{71, 96};

    // True for the picture numbers that show something: 1..100 and the dealt jokers.
    static bool HasPicture(int k);

    // Picture k at `devicePixelRatio`, 71 x 96 logical pixels; a null pixmap for
    // a number without a picture. The same pixmap comes back on every later call.
    QPixmap Face(int k, qreal devicePixelRatio) const;

    // Copies picture k with its top-left corner at `topLeft`, at the ratio of the
    // device being painted; k without a picture draws nothing.
    void Draw(QPainter& painter, int k, QPoint topLeft) const;

  private:
    static QPixmap Render(int k, qreal devicePixelRatio);

    // Keyed by the picture shown and the ratio in hundredths, so 1.25 and 1.5
    // screens each get their own sharp copy.
    mutable std::map<std::pair<int, int>, QPixmap> cache_;
};

}  // namespace zandrel

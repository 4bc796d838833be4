#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <array>
#include <map>
#include <utility>
#include <vector>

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

    // Copies picture k with its top-left corner at `topLeft`, drawn for the ratio of
    // the device being painted times the painter's scale; k without a picture draws
    // nothing.
    void Draw(QPainter& painter, int k, QPoint topLeft) const;

    // Copies only what another card laid over picture k, `height` logical pixels
    // further down, leaves in view: the top strip (and the sides of a face whose
    // edges are soft, which show faintly through the card over it).
    void DrawUncovered(QPainter& painter, int k, QPoint topLeft, int height) const;

    // The device pixels that Draw (for a negative `height`) or DrawUncovered lays
    // down opaque, whatever lies under them: what is drawn under there first is
    // never seen.
    std::vector<QRect> OpaqueAreas(const QPainter& painter, int k, QPoint topLeft,
                                   int height) const;

  private:
    // A face, and the parts of it that are opaque, which are copied line by line:
    // in each band of rows (the top corners, the inside, the bottom corners) the
    // columns opaque all down the band. Only the corners and the soft sides are
    // blended.
    struct Picture {
        QPixmap face;
        // The face's own pixels, premultiplied, shared with the pixmap.
        QImage image;
        bool opaqueInside;
        std::array<QRect, 3> bands;
        std::array<int, 4> bandTops;
    };
    static qreal PaintedRatio(const QPainter& painter);
    static QPixmap Render(int k, qreal devicePixelRatio);
    static Picture WithOpaqueParts(QPixmap face);
    const Picture& PictureAt(int k, qreal devicePixelRatio) const;
    // The image the painter draws into, when pictures may be laid straight into
    // its memory; null otherwise.
    static QImage* DirectTarget(QPainter& painter);
    // The picture's rows a draw of `height` logical pixels shows; all for a negative one.
    static int RowsShown(const Picture& picture, int height);
    // Copies `part` of the picture (in its pixels) to where the layout point
    // `topLeft` lands, pixel for pixel.
    static void CopyPart(QPainter& painter, const Picture& picture, QPoint topLeft,
                         const QRect& part);

    // Ratios are told apart to a thousandth: a table scaled by 1.3467 on a 1.5
    // screen gets faces for exactly the pixels it shows.
    static constexpr int kRatioSteps = 1000;
    // The screen's own ratio, the table's present one and the one before.
    static constexpr std::size_t kRatiosKept = 3;
    void KeepRatio(int ratioKey) const;

    // Keyed by the picture shown and the ratio, so every size gets its own sharp copy.
    mutable std::map<std::pair<int, int>, Picture> cache_;
    mutable std::vector<int> ratios_;
};

}  // namespace zandrel

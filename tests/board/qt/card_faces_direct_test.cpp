#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "board/card_library/qt/card_faces.h"

namespace zandrel {
namespace {

// A device ratio and the painter's own scale, whose product the faces are drawn for.
struct DirectLayCase {
    qreal deviceRatio;
    qreal scale;
};

void PrintTo(const DirectLayCase& c, std::ostream* out) {
    *out << "ratio " << c.deviceRatio << " scale " << c.scale;
}

// Faces of every kind: plain, court, joker, back and animation pictures.
const std::vector<int> kSampledPictures{1, 12, 26, 39, 52, 57, 60, 80, 100, 110};
constexpr QPoint kCardPlace{13, 7};
constexpr QSize kCanvasLayout{100, 120};

// Every pixel different, so a blend that drops or doubles a weight shows.
QImage Stripes(qreal deviceRatio, QImage::Format format) {
    QImage canvas(kCanvasLayout * deviceRatio, format);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            canvas.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y * 3) % 256));
        }
    }
    canvas.setDevicePixelRatio(deviceRatio);
    return canvas;
}

QPoint FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

class CardFacesDirectTest : public ::testing::TestWithParam<DirectLayCase> {
  protected:
    qreal PictureRatio() const { return GetParam().deviceRatio * GetParam().scale; }

    // Draws into `canvas` through a painter scaled as the table scales it.
    template <typename Device, typename Paint>
    void DrawOn(Device& canvas, const Paint& paint) {
        QPainter painter(&canvas);
        painter.scale(GetParam().scale, GetParam().scale);
        paint(painter);
    }

    CardFaces faces_;
};

// Laid straight into an image, a face gives the pixels of the painter blending
// the whole face over the same picture.
TEST_P(CardFacesDirectTest, AFaceLaidIntoAnImageIsTheFaceBlendedWhole) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const int k : kSampledPictures) {
            QImage laid = Stripes(GetParam().deviceRatio, format);
            QImage blended = laid.copy();
            QPoint at;
            DrawOn(laid, [&](QPainter& painter) {
                at = painter.deviceTransform().map(QPointF(kCardPlace)).toPoint();
                faces_.Draw(painter, k, kCardPlace);
            });
            QImage face = faces_.Face(k, PictureRatio()).toImage();
            face.setDevicePixelRatio(1);
            blended.setDevicePixelRatio(1);
            {
                QPainter painter(&blended);
                painter.drawImage(at, face);
            }
            blended.setDevicePixelRatio(GetParam().deviceRatio);
            EXPECT_NE(laid, Stripes(GetParam().deviceRatio, format)) << "picture " << k;
            const QPoint first = FirstDifference(laid, blended);
            EXPECT_EQ(first, QPoint(-1, -1)) << "picture " << k << " format " << format
                                             << " first at " << first.x() << "," << first.y();
        }
    }
}

// A covered card laid into an image shows what the painter shows of it on a pixmap.
TEST_P(CardFacesDirectTest, ACoveredCardLaidIntoAnImageIsWhatThePainterShows) {
    for (const int k : kSampledPictures) {
        for (const int height : {0, 9, 39, 95}) {
            QImage laid = Stripes(GetParam().deviceRatio, QImage::Format_RGB32);
            QPixmap painted = QPixmap::fromImage(laid);
            DrawOn(laid, [&](QPainter& painter) {
                faces_.DrawUncovered(painter, k, kCardPlace, height);
            });
            DrawOn(painted, [&](QPainter& painter) {
                faces_.DrawUncovered(painter, k, kCardPlace, height);
            });
            const QImage shown = painted.toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint first = FirstDifference(laid, shown);
            EXPECT_EQ(first, QPoint(-1, -1)) << "picture " << k << " height " << height
                                             << " first at " << first.x() << "," << first.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CardFacesDirectTest,
                         ::testing::Values(DirectLayCase{1.0, 1.0}, DirectLayCase{2.0, 1.0},
                                           DirectLayCase{1.0, 1.25}, DirectLayCase{1.5, 1.0},
                                           DirectLayCase{2.0, 0.75}, DirectLayCase{1.0, 3.7435},
                                           DirectLayCase{2.0, 1.87175}));

}  // namespace
}  // namespace zandrel

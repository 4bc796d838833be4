/*
 * Checks the pictures made for card numbers at device pixel ratios 1 and 2. Face gives a pixmap
 * for a number and a ratio; equal cache keys show that two requests share one pixmap, while
 * comparing pixels shows whether two pictures look alike. The later tests paint through Draw onto
 * a filled canvas and hold the result against what Face returns. Numbers that have no picture must
 * give a null pixmap and leave the canvas as it was.
 */
#include "board/card_library/qt/card_faces.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "board/card_library/card_identity.h"

namespace zandrel {
namespace {

// The numbers come in two runs, 1 to kPictureCount and the dealt joker ids 110 to 113, with a gap
// between them that has no pictures.
std::vector<int> AllPictureNumbers() {
    std::vector<int> numbers;
    for (int k = 1; k <= kPictureCount; ++k) {
        numbers.push_back(k);
    }
    for (int k = kFirstDealtJoker; k <= kLastDealtJoker; ++k) {
        numbers.push_back(k);
    }
    return numbers;
}

// Bringing each picture to one format keeps comparisons from depending on how a pixmap stores its
// pixels.
QImage ImageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels in the top-left index area whose ink is clearly red rather
// than black, grey or white.
int RedPixelsInCorner(const QImage& image) {
    int red = 0;
    // The area is 28 rows by 13 columns, 364 pixels, counted in real pixels; it covers the same
    // part of the card only for pictures made at ratio 1.
    for (int y = 2; y < 30; ++y) {
        for (int x = 2; x < 15; ++x) {
            const QColor c = image.pixelColor(x, y);
            // In white or grey the three channels are equal, so both differences are 0 and the
            // pixel is not counted, however bright its red is.
            if (c.red() > 140 && c.red() - c.green() > 80 && c.red() - c.blue() > 60) {
                ++red;
            }
        }
    }
    return red;
}

class CardFacesTest : public ::testing::Test {
  protected:
    CardFaces faces_;
};

TEST_F(CardFacesTest, EveryPictureHasTheCardSizeAtRatioOne) {
    for (const int k : AllPictureNumbers()) {
        const QPixmap face = faces_.Face(k, 1.0);
        ASSERT_FALSE(face.isNull()) << "picture " << k;
        EXPECT_EQ(face.deviceIndependentSize().toSize(), CardFaces::kLogicalSize)
            << "picture " << k;
        EXPECT_EQ(face.size(), QSize(71, 96)) << "picture " << k;
    }
}

TEST_F(CardFacesTest, EveryPictureHasDoubleThePixelsAtRatioTwo) {
    for (const int k : AllPictureNumbers()) {
        const QPixmap face = faces_.Face(k, 2.0);
        ASSERT_FALSE(face.isNull()) << "picture " << k;
        EXPECT_EQ(face.size(), QSize(142, 192)) << "picture " << k;
        EXPECT_DOUBLE_EQ(face.devicePixelRatio(), 2.0) << "picture " << k;
        // The logical size is the pixel size divided by the ratio, 142 / 2 = 71 and 192 / 2 = 96,
        // so a card takes the same room on either screen.
        EXPECT_EQ(face.deviceIndependentSize().toSize(), CardFaces::kLogicalSize)
            << "picture " << k;
    }
}

TEST_F(CardFacesTest, ASecondRequestReturnsTheCachedPixmap) {
    for (const qreal ratio : {1.0, 2.0}) {
        for (const int k : {1, 26, 52, 57, 100, 110}) {
            EXPECT_EQ(faces_.Face(k, ratio).cacheKey(), faces_.Face(k, ratio).cacheKey())
                << "picture " << k << " ratio " << ratio;
        }
    }
    // The ratio has to be part of what the cache looks up, or a sharp screen could be given the
    // picture with half the pixels.
    EXPECT_NE(faces_.Face(1, 1.0).cacheKey(), faces_.Face(1, 2.0).cacheKey());
}

TEST_F(CardFacesTest, RedSuitsHaveRedCornersAndBlackSuitsDoNot) {
    for (int k = 1; k <= kPlainCards; ++k) {
        const CardFace face = FaceOf(k);
        const int red = RedPixelsInCorner(ImageOf(faces_.Face(k, 1.0)));
        if (IsRedSuit(face.suit)) {
            // A red suit needs more than 20 red pixels in its corner, while a black suit may not
            // have a single one.
            EXPECT_GT(red, 20) << "picture " << k;
        } else {
            EXPECT_EQ(red, 0) << "picture " << k;
        }
    }
}

TEST_F(CardFacesTest, AllPlainFacesAreDifferent) {
    std::vector<QImage> images;
    for (int k = 1; k <= kPlainCards; ++k) {
        images.push_back(ImageOf(faces_.Face(k, 1.0)));
    }
    for (std::size_t a = 0; a < images.size(); ++a) {
        // Starting at a + 1 compares each pair once and never a picture with itself: 52 * 51 / 2 =
        // 1326 pairs.
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            EXPECT_NE(images[a], images[b]) << "pictures " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_F(CardFacesTest, JokersDifferFromEveryPlainCardAndFromEachOther) {
    std::vector<QImage> jokers;
    for (int k = kFirstDealtJoker; k <= kLastDealtJoker; ++k) {
        jokers.push_back(ImageOf(faces_.Face(k, 1.0)));
    }
    for (std::size_t a = 0; a < jokers.size(); ++a) {
        for (int k = 1; k <= kPlainCards; ++k) {
            EXPECT_NE(jokers[a], ImageOf(faces_.Face(k, 1.0))) << "joker " << a << " card " << k;
        }
        for (std::size_t b = a + 1; b < jokers.size(); ++b) {
            EXPECT_NE(jokers[a], jokers[b]) << "jokers " << a << " and " << b;
        }
    }
}

TEST_F(CardFacesTest, UndealtAndDealtJokersShareTheirPicture) {
    for (int variant = 0; variant < 4; ++variant) {
        // Numbers 53 to 56 pair with 110 to 113 in order, so variant 3 compares 56 with 113. Equal
        // keys ask for one shared pixmap, not just two that look the same.
        EXPECT_EQ(faces_.Face(53 + variant, 1.0).cacheKey(),
                  faces_.Face(kFirstDealtJoker + variant, 1.0).cacheKey());
    }
}

TEST_F(CardFacesTest, BacksComeInFourDesigns) {
    std::vector<QImage> designs;
    for (int k = 57; k <= 60; ++k) {
        designs.push_back(ImageOf(faces_.Face(k, 1.0)));
    }
    for (std::size_t a = 0; a < designs.size(); ++a) {
        for (std::size_t b = a + 1; b < designs.size(); ++b) {
            EXPECT_NE(designs[a], designs[b]) << "designs " << a << " and " << b;
        }
    }
    for (int k = 61; k <= kPictureCount; ++k) {
        // The four designs repeat from 61 on: (61 - 57) % 4 = 0 gives the design of 57 again, and
        // 64 gives 3, the design of 60. Only the pixels have to match here, not the cache keys.
        EXPECT_EQ(ImageOf(faces_.Face(k, 1.0)), designs[static_cast<std::size_t>((k - 57) % 4)])
            << "picture " << k;
    }
}

TEST_F(CardFacesTest, CardCornersStayTransparent) {
    for (const int k : {1, 13, 57, 110}) {
        const QImage image = ImageOf(faces_.Face(k, 2.0));
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "picture " << k;
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 0)
            << "picture " << k;
        // A point in the middle of the top edge must be solid, so a picture that is transparent
        // all over cannot pass.
        EXPECT_EQ(image.pixelColor(image.width() / 2, 4).alpha(), 255) << "picture " << k;
    }
}

TEST_F(CardFacesTest, NumbersWithoutAPictureGiveNothing) {
    // 101 and 109 stand just outside the two runs of pictures on either side of the gap, and 114
    // follows the last dealt joker, so a limit that is off by one shows here.
    for (const int k : {0, -1, 101, 109, 114, 115}) {
        EXPECT_FALSE(CardFaces::HasPicture(k)) << "number " << k;
        EXPECT_TRUE(faces_.Face(k, 1.0).isNull()) << "number " << k;
        EXPECT_TRUE(faces_.Face(k, 2.0).isNull()) << "number " << k;
    }
}

class CardFacesDrawTest : public CardFacesTest {
  protected:
    QImage Canvas(qreal ratio) const {
        // The pixel size is scaled before the ratio is set, so painting uses the same 200 by 150
        // logical units at either ratio; ratio 2 makes it 400 by 300 pixels.
        QImage canvas(QSize(200, 150) * ratio, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(QColor(0, 80, 160));
        return canvas;
    }
};

TEST_F(CardFacesDrawTest, NoCardDrawsNothing) {
    QImage canvas = Canvas(1.0);
    const QImage before = canvas.copy();
    {
        // The inner block ends the painter before the canvas is read, so that the painting is
        // complete.
        QPainter painter(&canvas);
        faces_.Draw(painter, kNoCard, QPoint(10, 10));
        faces_.Draw(painter, 101, QPoint(10, 10));
    }
    EXPECT_EQ(canvas, before);
}

TEST_F(CardFacesDrawTest, DrawPlacesTheFaceAtTheDevicesRatio) {
    for (const qreal ratio : {1.0, 2.0}) {
        QImage canvas = Canvas(ratio);
        const QPoint topLeft(20, 30);
        {
            QPainter painter(&canvas);
            faces_.Draw(painter, 27, topLeft);
        }
        const QImage face = ImageOf(faces_.Face(27, ratio));
        const QImage drawn =
            canvas.copy(QRect(topLeft * ratio, face.size())).convertToFormat(QImage::Format_ARGB32);
        // Inside the rounded corners the card is opaque, so the copy matches exactly.
        const QRect inner(QPoint(8, 8) * ratio, face.size() - QSize(16, 16) * ratio);
        // The inner area leaves out 8 logical pixels on each side, 55 by 80 pixels at ratio 1 and
        // 110 by 160 at ratio 2.
        EXPECT_EQ(drawn.copy(inner), face.copy(inner)) << "ratio " << ratio;
        // This point is 2 logical pixels left of the card and must keep the canvas colour, so a
        // face drawn too far left is noticed.
        EXPECT_EQ(canvas.pixelColor(QPoint(topLeft.x() - 2, topLeft.y() + 40) * ratio),
                  QColor(0, 80, 160))
            << "ratio " << ratio;
    }
}

}  // namespace
}  // namespace zandrel

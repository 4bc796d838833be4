/*
 * Checks that the font chosen for a text and a room is the designed one where it fits, and
 * otherwise a smaller one, down to a floor. The shrinking tests take their room from the text's
 * measured width, so they hold whatever font the machine supplies.
 */
#include "ui/text_fit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace zandrel {
namespace {

QFont Designed() {
    QFont font("Liberation Sans");
    font.setPointSizeF(12);
    return font;
}

bool FitsIn(const QFont& font, const QRect& room, const QString& text) {
    const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

TEST(FontToFitTest, KeepsTheDesignedFontWhereTheTextFits) {
    const QRect room(0, 0, 200, 30);
    EXPECT_EQ(FontToFit(Designed(), room, Qt::AlignCenter, "Close Window"), Designed());
}

TEST(FontToFitTest, ShrinksALongerLanguagesTextJustEnoughToFit) {
    const QString text = "Fenster schließen";
    const int designedWidth = QFontMetrics(Designed()).horizontalAdvance(text);
    // At 93 percent of its own width the text cannot fit as designed: 100 pixels of text get 93.
    const QRect room(0, 0, designedWidth * 93 / 100, 30);
    const QFont fitted = FontToFit(Designed(), room, Qt::AlignCenter, text);
    EXPECT_LT(fitted.pointSizeF(), Designed().pointSizeF());
    EXPECT_TRUE(FitsIn(fitted, room, text));
    QFont larger = fitted;
    // This bounds the shrinking from the other side: a result of 11 points passes only if 11.6 no
    // longer fits.
    larger.setPointSizeF(fitted.pointSizeF() + 0.6);
    EXPECT_FALSE(FitsIn(larger, room, text)) << "no smaller than it needs to be";
}

TEST(FontToFitTest, NeverGoesBelowTheSmallestSizeAllowed) {
    const QRect room(0, 0, 20, 30);
    const QFont fitted =
        FontToFit(Designed(), room, Qt::AlignCenter, "A text far too long for its room", 0.7);
    // The floor wins over fitting: 12 points times 0.7 gives 8.4.
    EXPECT_DOUBLE_EQ(fitted.pointSizeF(), Designed().pointSizeF() * 0.7);
}

TEST(FontToFitTest, WorksOnFontsSizedInPixels) {
    QFont pixels("Liberation Sans");
    pixels.setPixelSize(20);
    const QString text = "Straight Flush";
    const QRect room(0, 0, QFontMetrics(pixels).horizontalAdvance(text) * 93 / 100, 40);
    const QFont fitted = FontToFit(pixels, room, Qt::AlignCenter, text);
    // A font sized in pixels reports a point size of -1, so the pixel size is compared.
    EXPECT_LT(fitted.pixelSize(), 20);
    EXPECT_TRUE(FitsIn(fitted, room, text));
}

}  // namespace
}  // namespace zandrel

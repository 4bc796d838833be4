/*
 * Paints a plain card from ace to king. PaintPlainFace starts with the blank card, prints rank and
 * suit at both ends through PaintBothWays, and then chooses the middle by value: an ace, pips
 * placed by PipLayout, or a court picture.
 */
#include "board/card_library/qt/plain_face_painter.h"

#include <QPainter>

#include "board/card_library/qt/card_canvas.h"
#include "board/card_library/qt/court_figure.h"
#include "board/card_library/qt/pip_layout.h"
#include "board/card_library/qt/suit_shapes.h"

namespace zandrel {
namespace {

// The pip field leaves the corner indices clear on both sides.
constexpr qreal kPipLeft = 22.5;
// The field is 26 wide and 64 high and bounds the pips' centres, not their edges, so a pip in the
// top row begins 6.25 above kPipTop.
constexpr qreal kPipRight = 48.5;
constexpr qreal kPipTop = 16.0;
constexpr qreal kPipBottom = 80.0;
constexpr qreal kPipHeight = 12.5;

constexpr qreal kIndexCentreX = 8.5;
constexpr qreal kIndexTop = 4.0;
constexpr qreal kIndexRankSize = 15.0;
constexpr qreal kIndexSuitHeight = 8.5;

QString RankText(int value) {
    switch (value) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(value);
    }
}

void PaintCornerIndex(QPainter& painter, int value, Suit suit) {
    const QString rank = RankText(value);
    // Two digits would crowd the pips, so "10" is drawn a little condensed.
    const qreal narrow = rank.size() > 1 ? 0.72 : 1.0;
    const QPainterPath glyphs =
        TextOutline(rank, CardFont(kIndexRankSize), QPointF(kIndexCentreX, kIndexTop), narrow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitInk(suit));
    painter.drawPath(glyphs);
    // Measuring from the drawn outline keeps the gap at 2 whatever the rank. PaintSuit takes a
    // centre, hence the half height added below.
    const qreal suitTop = glyphs.boundingRect().bottom() + 2.0;
    PaintSuit(painter, suit, QPointF(kIndexCentreX, suitTop + kIndexSuitHeight / 2),
              kIndexSuitHeight);
}

void PaintPips(QPainter& painter, int value, Suit suit) {
    for (const PipSpot& spot : PipLayout(value)) {
        // A pip at column 0.5 and row 0.25 lands at (35.5, 32).
        const QPointF centre(kPipLeft + spot.column * (kPipRight - kPipLeft),
                             kPipTop + spot.row * (kPipBottom - kPipTop));
        PaintSuit(painter, suit, centre, kPipHeight, spot.upsideDown);
    }
}

// The ace of spades traditionally carries the deck's one flourish: a large
// spade inside a laurel ring with a fine inner line.
void PaintAceOfSpades(QPainter& painter) {
    const QColor ink = SuitInk(Suit::Spades);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.8));
    painter.drawEllipse(kCardCentre, 22.0, 22.0);
    painter.setPen(QPen(ink, 0.5));
    painter.drawEllipse(kCardCentre, 20.2, 20.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int leaf = 0; leaf < 24; ++leaf) {
        // Leaves stand 15 degrees apart; 0, 6, 12 and 18 fall on the quarter points where the dots
        // go, so 20 leaves are drawn.
        if (leaf % 6 == 0) {
            continue;
        }
        painter.save();
        painter.translate(kCardCentre);
        // Rotating before the shift of 24.2 carries the leaf round the ring; the later turn of 35
        // tilts it about its own middle.
        painter.rotate(leaf * 15.0);
        painter.translate(0, -24.2);
        painter.rotate(35);
        painter.drawEllipse(QPointF(0, 0), 1.0, 2.2);
        painter.restore();
    }
    for (int dot = 0; dot < 4; ++dot) {
        painter.save();
        painter.translate(kCardCentre);
        painter.rotate(dot * 90.0);
        painter.drawEllipse(QPointF(0, -24.2), 1.5, 1.5);
        painter.restore();
    }
    painter.restore();

    PaintSuit(painter, Suit::Spades, kCardCentre + QPointF(0, -1.0), 32.0);
    painter.save();
    painter.translate(kCardCentre + QPointF(0, -1.0));
    // The scale applies to the pen too, so its 3.2 comes out about 0.74 wide. The translation
    // after it puts the path's point (50, 50) on the spade's centre.
    painter.scale(0.23, 0.23);
    painter.translate(-50, -50);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.2));
    painter.drawPath(SuitPath(Suit::Spades));
    painter.restore();
}

void PaintAce(QPainter& painter, Suit suit) {
    if (suit == Suit::Spades) {
        PaintAceOfSpades(painter);
    } else {
        PaintSuit(painter, suit, kCardCentre, 28.0);
    }
}

}  // namespace

void PaintPlainFace(QPainter& painter, int value, Suit suit) {
    PaintBlankCard(painter);
    PaintBothWays(painter, [&] { PaintCornerIndex(painter, value, suit); });
    // A value below 1 would get a corner number but no pips, and one above 13 would go to the
    // court picture, so 1 to 13 is expected.
    if (value == 1) {
        PaintAce(painter, suit);
    } else if (value <= 10) {
        PaintPips(painter, value, suit);
    } else {
        PaintCourtPicture(painter, value, suit);
    }
}

}  // namespace zandrel

/*
 * Paints a jack, queen or king as a framed half-length figure that is repeated from the other end
 * of the card. PaintCourtPicture picks the suit's colours, fills the frame, hands PaintHalf to
 * PaintBothWays, then rules the frame lines on top. PaintHalf clips to the upper half of the
 * frame, moves the origin to the frame's corner and lets PaintFigure choose the figure by value.
 * The figures are built back to front from filled paths, so the order of calls decides what hides
 * what.
 */
#include "board/card_library/qt/court_figure.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "board/card_library/qt/card_canvas.h"
#include "board/card_library/qt/suit_shapes.h"

namespace zandrel {
namespace {

// The frame sits between the corner indices; each figure is drawn in the top
// half of it, in coordinates local to that half. Its edges sit on half pixels
// so the thin frame line stays sharp at ratio 1.
constexpr QRectF kFrame(15.5, 8.5, 40.0, 79.0);
// The half frame measures 40 by 39.5, half of kFrame's 79, so local y 39.5 is the mirror line at
// card y 48. These numbers repeat kFrame's size and have to change with it.
constexpr qreal kHalfWidth = 40.0;
constexpr qreal kHalfHeight = 39.5;
constexpr qreal kMid = kHalfWidth / 2.0;

// robe, robeShade and accent have no default and must be set before a palette is used; the
// remaining colours are shared by the four suits. line is the dark ink for outlines and facial
// features.
struct CourtColours {
    QColor robe;
    QColor robeShade;
    QColor accent;
    QColor gold{232, 178, 36};
    QColor goldShade{176, 124, 18};
    QColor skin{248, 214, 182};
    QColor line{40, 34, 34};
    QColor background{255, 249, 232};
};

// Red suits dress in red with a blue accent, black suits in deep navy with red,
// and every suit's gold trim ties the set together.
CourtColours ColoursFor(Suit suit) {
    CourtColours colours;
    // The accent also separates suits with similar robes: hearts take blue and diamonds green,
    // clubs take red and spades blue.
    switch (suit) {
        case Suit::Hearts:
            colours.robe = QColor(198, 18, 40);
            colours.robeShade = QColor(140, 10, 28);
            colours.accent = QColor(34, 76, 160);
            break;
        case Suit::Diamonds:
            colours.robe = QColor(214, 46, 38);
            colours.robeShade = QColor(150, 24, 20);
            colours.accent = QColor(30, 120, 70);
            break;
        case Suit::Clubs:
            colours.robe = QColor(30, 40, 72);
            colours.robeShade = QColor(14, 18, 36);
            colours.accent = QColor(198, 18, 40);
            break;
        // Spades land here together with any value not named above, so the three colours without a
        // default are filled in on every path.
        default:
            colours.robe = QColor(26, 30, 44);
            colours.robeShade = QColor(8, 10, 18);
            colours.accent = QColor(34, 96, 176);
            break;
    }
    return colours;
}

// addPolygon leaves the outline open, and closeSubpath adds the edge from the last point back to
// the first; without it the stroke would miss one side.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Squared shoulders and a robe from the neck down to the mirror line.
QPainterPath RobePath(qreal neckY) {
    // The outline is symmetric about kMid and spans x 2 to 38. With neckY 23.5 the collar is 10
    // wide, the shoulders slope down to 26.5 and the straight sides start at 32.5. The hem at 40.5
    // lies beyond the clip at 39.5, so no hem line shows across the middle of the card.
    QPainterPath robe;
    robe.moveTo(2, kHalfHeight + 1);
    robe.lineTo(2, neckY + 9);
    robe.quadTo(2, neckY + 4.5, 7, neckY + 3);
    robe.lineTo(kMid - 5, neckY);
    robe.lineTo(kMid + 5, neckY);
    robe.lineTo(kHalfWidth - 7, neckY + 3);
    robe.quadTo(kHalfWidth - 2, neckY + 4.5, kHalfWidth - 2, neckY + 9);
    robe.lineTo(kHalfWidth - 2, kHalfHeight + 1);
    robe.closeSubpath();
    return robe;
}

// Folds that mark where the arms hang inside the robe.
void PaintArmFolds(QPainter& painter, const CourtColours& c, qreal neckY) {
    // neckY has to be the value given to RobePath, since the folds start 6 below it. They lean
    // inward by 1 and run past the clip just as the robe does.
    painter.setPen(QPen(c.robeShade, 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8.5, neckY + 6), QPointF(9.5, kHalfHeight + 1));
    painter.drawLine(QPointF(kHalfWidth - 8.5, neckY + 6),
                     QPointF(kHalfWidth - 9.5, kHalfHeight + 1));
}

// Features are offsets from centre, the middle of an oval 10.4 wide and 12.8 high, so a head moves
// as a whole when its figure passes another point.
void PaintFace(QPainter& painter, const CourtColours& c, QPointF centre, bool lips) {
    Fill(painter, Ellipse(centre, 5.2, 6.4), c.skin, c.line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.line);
    painter.drawEllipse(centre + QPointF(-2.1, -0.8), 0.65, 0.75);
    painter.drawEllipse(centre + QPointF(2.1, -0.8), 0.65, 0.75);
    painter.setPen(QPen(c.line, 0.45, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-3.0, -2.4), centre + QPointF(-1.2, -2.6));
    painter.drawLine(centre + QPointF(1.2, -2.6), centre + QPointF(3.0, -2.4));
    QPainterPath nose;
    nose.moveTo(centre + QPointF(0, -1.0));
    nose.quadTo(centre + QPointF(-0.9, 1.4), centre + QPointF(0.3, 1.6));
    // The nose is an open curve; with a brush still set, Qt would close it and fill the area.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(nose);
    if (lips) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 40, 60));
        painter.drawEllipse(centre + QPointF(0, 3.4), 1.3, 0.65);
    }
    painter.setPen(Qt::NoPen);
    // An alpha of 120 out of 255 lets the skin show through the blush.
    painter.setBrush(QColor(240, 150, 140, 120));
    painter.drawEllipse(centre + QPointF(-3.0, 1.8), 1.2, 0.8);
    painter.drawEllipse(centre + QPointF(3.0, 1.8), 1.2, 0.8);
}

// Gold trim with a row of jewels, down the front of a robe.
void PaintFrontBand(QPainter& painter, const CourtColours& c, qreal top) {
    Fill(painter,
         Polygon({{kMid - 3, top},
                  {kMid + 3, top},
                  {kMid + 4, kHalfHeight + 1},
                  {kMid - 4, kHalfHeight + 1}}),
         c.gold, c.goldShade);
    painter.setPen(QPen(c.line, 0.3));
    // Jewels start 3 below the band's top and repeat every 4.5: a top of 27 gives y 30, 34.5 and
    // 39, a top of 29.6 gives 32.6 and 37.1. The one at 39 is mostly cut off at the mirror line.
    for (qreal y = top + 3; y < kHalfHeight; y += 4.5) {
        painter.setBrush(c.accent);
        painter.drawEllipse(QPointF(kMid, y), 1.1, 1.1);
    }
}

// Hair, face, beard and moustache are placed relative to face, while robe, sword and crown use
// fixed coordinates, so moving the head means moving the crown by hand too.
void PaintKing(QPainter& painter, const CourtColours& c) {
    const QPointF face(kMid, 15.5);
    // Sword behind the shoulder, point upward.
    Fill(painter, Polygon({{33.2, 2.0}, {34.6, 0.5}, {36.0, 2.0}, {36.0, 24}, {33.2, 24}}),
         QColor(226, 230, 236), c.line, 0.45);
    Fill(painter, Polygon({{30.6, 23}, {38.6, 23}, {38.6, 25}, {30.6, 25}}), c.gold, c.goldShade);
    // Hair and beard frame the face.
    Fill(painter, Ellipse(face + QPointF(0, 0.5), 7.2, 7.0), QColor(236, 232, 222), c.line);
    // No lips here: they would sit 3.4 below the face's centre, where the beard's upper edge,
    // dipping to 3.5, would cut through them.
    PaintFace(painter, c, face, false);
    // The beard is shaped here but filled after the robe and the front band, because its tip
    // reaches y 28, below the neckline at 23.5 and the band's top at 27.
    QPainterPath beard;
    beard.moveTo(face + QPointF(-5.4, 0.5));
    beard.cubicTo(face + QPointF(-5.4, 6.5), face + QPointF(-3, 11), face + QPointF(0, 12.5));
    beard.cubicTo(face + QPointF(3, 11), face + QPointF(5.4, 6.5), face + QPointF(5.4, 0.5));
    beard.cubicTo(face + QPointF(3.5, 4.5), face + QPointF(-3.5, 4.5), face + QPointF(-5.4, 0.5));
    Fill(painter, RobePath(23.5), c.robe, c.line);
    PaintArmFolds(painter, c, 23.5);
    // Ermine trim following the shoulders.
    QPainterPath shoulders;
    shoulders.moveTo(2.5, 34);
    shoulders.lineTo(2.5, 32);
    shoulders.quadTo(2.5, 28, 7.5, 26.8);
    shoulders.lineTo(kMid, 24.8);
    shoulders.lineTo(kHalfWidth - 7.5, 26.8);
    shoulders.quadTo(kHalfWidth - 2.5, 28, kHalfWidth - 2.5, 32);
    shoulders.lineTo(kHalfWidth - 2.5, 34);
    // The stroker turns the open shoulder line into a closed band, 1.8 to either side, that can be
    // filled white and outlined. simplified() merges overlapping parts so that no inner edges are
    // stroked.
    QPainterPathStroker trim;
    trim.setWidth(3.6);
    trim.setJoinStyle(Qt::RoundJoin);
    Fill(painter, trim.createStroke(shoulders).simplified(), Qt::white, c.line, 0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.line);
    // The spots are set by hand along the shoulder line, for example at 26.9 where the line has
    // 26.8, so a change to shoulders needs matching changes here. Their height of 1.6 keeps them
    // inside the 3.6 band.
    for (const QPointF spot :
         {QPointF(2.5, 31.5), QPointF(7.5, 26.9), QPointF(13, 25.7), QPointF(kHalfWidth - 13, 25.7),
          QPointF(kHalfWidth - 7.5, 26.9), QPointF(kHalfWidth - 2.5, 31.5)}) {
        painter.drawRect(QRectF(spot.x() - 0.35, spot.y() - 0.8, 0.7, 1.6));
    }
    PaintFrontBand(painter, c, 27.0);
    Fill(painter, beard, QColor(236, 232, 222), c.line);
    painter.setPen(QPen(c.line, 0.45, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(face + QPointF(0, 5.5), face + QPointF(0, 9.5));
    // An open arch that rises to 2.45 below the face's centre; the brush is cleared so that only
    // the line is drawn.
    QPainterPath moustache;
    moustache.moveTo(face + QPointF(-3.6, 3.6));
    moustache.quadTo(face + QPointF(0, 1.3), face + QPointF(3.6, 3.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(moustache);
    // Sword hand.
    Fill(painter, Ellipse(QPointF(34.6, 27.5), 2.2, 2.0), c.skin, c.line);
    // A tall crown: band, five points with pearls, jewels.
    QPainterPath crown;
    crown.moveTo(kMid - 7.5, 9.8);
    crown.lineTo(kMid - 8.5, 1.5);
    crown.lineTo(kMid - 4.5, 5.2);
    crown.lineTo(kMid, 0.2);
    crown.lineTo(kMid + 4.5, 5.2);
    crown.lineTo(kMid + 8.5, 1.5);
    crown.lineTo(kMid + 7.5, 9.8);
    crown.closeSubpath();
    Fill(painter, crown, c.gold, c.goldShade, 0.55);
    // The darker band overlaps the foot of the crown and, ending at y 9.9, covers the top of the
    // hair, which starts at 9.
    Fill(painter,
         Polygon({{kMid - 7.8, 7.2}, {kMid + 7.8, 7.2}, {kMid + 7.6, 9.9}, {kMid - 7.6, 9.9}}),
         c.goldShade, c.line, 0.4);
    painter.setPen(QPen(c.line, 0.3));
    painter.setBrush(Qt::white);
    // The middle pearl reaches up to y -0.7, its centre 0.4 less the radius 1.1, and stays inside
    // the clip only because PaintHalf has moved the figure down by 1.2.
    for (const QPointF tip :
         {QPointF(kMid - 8.5, 1.5), QPointF(kMid, 0.4), QPointF(kMid + 8.5, 1.5)}) {
        painter.drawEllipse(tip, 1.1, 1.1);
    }
    painter.setBrush(c.accent);
    painter.drawEllipse(QPointF(kMid, 8.5), 1.3, 1.0);
    // The side jewels are the same red for each suit. For clubs that equals the accent, so the
    // three jewels of that king match.
    painter.setBrush(QColor(198, 18, 40));
    painter.drawEllipse(QPointF(kMid - 4.5, 8.5), 0.9, 0.8);
    painter.drawEllipse(QPointF(kMid + 4.5, 8.5), 0.9, 0.8);
}

// The hand comes after the gown and the rose so that it closes over the stem, and the tiara comes
// last to lie over the hair.
void PaintQueen(QPainter& painter, const CourtColours& c) {
    const QPointF face(kMid, 15.0);
    const QColor hair(214, 160, 58);
    // Long hair falling to the shoulders, behind everything else.
    QPainterPath locks;
    // The locks end in a straight edge at y 28, below the neckline at 23.5, so the gown painted
    // later hides it.
    locks.moveTo(face + QPointF(-6.5, -4));
    locks.cubicTo(face + QPointF(-10, 4), face + QPointF(-9, 10), face + QPointF(-6, 13));
    locks.lineTo(face + QPointF(6, 13));
    locks.cubicTo(face + QPointF(9, 10), face + QPointF(10, 4), face + QPointF(6.5, -4));
    locks.closeSubpath();
    // Uniting the locks with the dome of the head gives one outline; filled separately, a line
    // would run across the hair.
    Fill(painter, locks.united(Ellipse(face + QPointF(0, -1.5), 7.0, 6.5)), hair, c.line);
    // A rose held up beside her.
    painter.setPen(QPen(QColor(40, 110, 50), 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(33.5, 9), QPointF(33.0, 27));
    Fill(painter, Ellipse(QPointF(31.5, 16), 1.8, 0.9), QColor(60, 140, 60), c.line, 0.3);
    // Five petals, 72 degrees apart. Moving the origin to the blossom before rotating turns them
    // about its middle, and an oval reaches from there to 4 outward. save and restore keep the
    // turns from adding up.
    for (int petal = 0; petal < 5; ++petal) {
        painter.save();
        painter.translate(33.5, 7.5);
        painter.rotate(petal * 72.0);
        Fill(painter, Ellipse(QPointF(0, -2.0), 1.7, 2.0), QColor(222, 70, 110), c.line, 0.3);
        painter.restore();
    }
    Fill(painter, Ellipse(QPointF(33.5, 7.5), 1.2, 1.2), QColor(250, 210, 60), c.line, 0.3);
    PaintFace(painter, c, face, true);
    // Fringe over the forehead.
    QPainterPath fringe;
    // The lower edge climbs to 3.75 above the face's centre while the brows lie at 2.4 to 2.6, so
    // the fringe covers the forehead and leaves the brows showing.
    fringe.moveTo(face + QPointF(-5.4, -1.5));
    fringe.cubicTo(face + QPointF(-4.5, -7.5), face + QPointF(4.5, -7.5),
                   face + QPointF(5.4, -1.5));
    fringe.cubicTo(face + QPointF(3, -4.5), face + QPointF(-3, -4.5), face + QPointF(-5.4, -1.5));
    Fill(painter, fringe, hair, c.line, 0.4);
    // Gown with a low square neckline of white lace.
    Fill(painter, RobePath(23.5), c.robe, c.line);
    PaintArmFolds(painter, c, 23.5);
    Fill(painter,
         Polygon({{kMid - 5.5, 23.8}, {kMid + 5.5, 23.8}, {kMid + 4.0, 28.5}, {kMid - 4.0, 28.5}}),
         c.skin, c.line, 0.4);
    // The lace is one open line stroked twice, 1.4 white and then 0.6 gold, which leaves 0.4 of
    // white on either side of the gold. With a brush set, the neckline would be filled in.
    QPainterPath lace;
    lace.moveTo(kMid - 6.5, 23.5);
    lace.lineTo(kMid - 4.6, 29.2);
    lace.lineTo(kMid + 4.6, 29.2);
    lace.lineTo(kMid + 6.5, 23.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(lace);
    painter.setPen(QPen(c.gold, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(lace);
    PaintFrontBand(painter, c, 29.6);
    // Pearl necklace.
    painter.setPen(QPen(c.line, 0.25));
    painter.setBrush(Qt::white);
    for (int pearl = -3; pearl <= 3; ++pearl) {
        painter.drawEllipse(QPointF(kMid + pearl * 1.3, 25.2 + 0.2 * pearl * pearl), 0.65, 0.65);
    }
    Fill(painter, Ellipse(QPointF(33.0, 27.5), 2.1, 1.9), c.skin, c.line);
    // A light tiara: a thin band with three peaks and a jewel.
    QPainterPath tiara;
    tiara.moveTo(kMid - 6.5, 9.2);
    tiara.lineTo(kMid - 5.2, 6.4);
    tiara.lineTo(kMid - 3.0, 7.2);
    tiara.lineTo(kMid, 2.8);
    tiara.lineTo(kMid + 3.0, 7.2);
    tiara.lineTo(kMid + 5.2, 6.4);
    tiara.lineTo(kMid + 6.5, 9.2);
    tiara.quadTo(kMid, 7.6, kMid - 6.5, 9.2);
    Fill(painter, tiara, c.gold, c.goldShade, 0.45);
    painter.setPen(QPen(c.line, 0.25));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(kMid, 2.6), 0.9, 0.9);
    painter.drawEllipse(QPointF(kMid - 5.2, 6.2), 0.6, 0.6);
    painter.drawEllipse(QPointF(kMid + 5.2, 6.2), 0.6, 0.6);
    painter.setBrush(c.accent);
    painter.drawEllipse(QPointF(kMid, 6.6), 1.0, 1.1);
}

// The head sits 1 left of kMid, and the gold collar, from kMid - 6.5 to kMid + 4.5, shares that
// centre. The tunic covers the lower shaft, and the hand, drawn later at the shaft's x of 9.5,
// appears to grip it.
void PaintJack(QPainter& painter, const CourtColours& c) {
    const QPointF face(kMid - 1, 16.0);
    const QColor hair(120, 72, 34);
    // Halberd on the far side of the figure, below the suit mark.
    painter.setPen(QPen(QColor(110, 70, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9.5, 5.0), QPointF(9.5, 40));
    QPainterPath blade;
    // The back is straight along the shaft and the edge bulges left to about x 5.4. After
    // PaintHalf's shift the blade's top lies at 9.7, clear of the suit mark, which ends at 7.6.
    blade.moveTo(9.5, 8.5);
    blade.cubicTo(4.0, 9.0, 4.0, 15.0, 9.5, 15.5);
    blade.closeSubpath();
    Fill(painter, blade, QColor(220, 224, 232), c.line, 0.4);
    Fill(painter, Polygon({{9.5, 2.2}, {10.6, 5.5}, {8.4, 5.5}}), QColor(220, 224, 232), c.line,
         0.4);
    // Short curled hair.
    Fill(painter, Ellipse(face + QPointF(0, -0.5), 6.6, 6.8), hair, c.line);
    Fill(painter, Ellipse(face + QPointF(-5.6, 4.5), 1.9, 2.4), hair, c.line, 0.4);
    Fill(painter, Ellipse(face + QPointF(5.6, 4.5), 1.9, 2.4), hair, c.line, 0.4);
    PaintFace(painter, c, face, true);
    // Tunic in bands of robe and accent.
    const QPainterPath tunic = RobePath(24.0);
    Fill(painter, tunic, c.robe, c.line);
    PaintArmFolds(painter, c, 24.0);
    // The clip that trims the stripes has to be lifted again by restore(), or the collar, hand and
    // cap would be cut to the tunic as well.
    painter.save();
    painter.setClipPath(tunic);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.accent);
    // Stripes start at x 4, 12, 20, 28 and 36; the last would reach 39, past the tunic's edge at
    // 38.
    for (qreal x = 4.0; x < kHalfWidth; x += 8.0) {
        painter.drawRect(QRectF(x, 22, 3.0, 20));
    }
    painter.restore();
    // The stripes have covered the inner half of the outline in places, so the edge is stroked
    // once more.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(c.line, 0.5));
    painter.drawPath(tunic);
    Fill(painter,
         Polygon({{kMid - 6.5, 23.2}, {kMid + 4.5, 23.2}, {kMid + 3, 27.5}, {kMid - 5, 27.5}}),
         c.gold, c.goldShade);
    Fill(painter, Ellipse(QPointF(9.5, 29.0), 2.1, 2.0), c.skin, c.line);
    // Flat cap with a sweeping feather.
    QPainterPath feather;
    // The feather and its quill are drawn before the cap, which then hides their roots near kMid +
    // 4.
    feather.moveTo(kMid + 3.5, 6.0);
    feather.cubicTo(kMid + 9, 0.5, kMid + 15, 0.5, kMid + 18.5, 6.5);
    feather.cubicTo(kMid + 14, 4.0, kMid + 9, 5.5, kMid + 5.0, 8.5);
    feather.closeSubpath();
    Fill(painter, feather, Qt::white, c.line, 0.4);
    painter.setPen(QPen(c.accent, 0.45));
    QPainterPath quill;
    quill.moveTo(kMid + 4.0, 7.0);
    quill.cubicTo(kMid + 9, 2.8, kMid + 14, 2.6, kMid + 18.5, 6.5);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(quill);
    QPainterPath cap;
    cap.moveTo(kMid - 9.5, 10.5);
    cap.cubicTo(kMid - 10, 3.0, kMid + 6, 1.2, kMid + 8.0, 8.0);
    cap.lineTo(kMid + 6.0, 11.0);
    cap.quadTo(kMid - 2, 8.5, kMid - 9.5, 10.5);
    Fill(painter, cap, c.accent, c.line, 0.5);
    Fill(painter,
         Polygon({{kMid - 8.3, 8.3}, {kMid + 7.0, 8.3}, {kMid + 6.2, 11.0}, {kMid - 9.3, 10.8}}),
         c.gold, c.goldShade, 0.4);
}

// Any value other than 11 or 12 is drawn as a king, so callers are expected to pass 11 to 13.
void PaintFigure(QPainter& painter, int value, const CourtColours& colours) {
    switch (value) {
        case 11:
            PaintJack(painter, colours);
            break;
        case 12:
            PaintQueen(painter, colours);
            break;
        default:
            PaintKing(painter, colours);
            break;
    }
}

// The clip and both translations stay on the painter when this returns, so they have to be undone
// around the call before anything is drawn in card coordinates again.
void PaintHalf(QPainter& painter, int value, Suit suit, const CourtColours& colours) {
    // Set before the origin moves, so the clip is given in card coordinates, y 8.5 to 48. It cuts
    // off the robe's hem at the mirror line.
    painter.setClipRect(QRectF(kFrame.left(), kFrame.top(), kFrame.width(), kHalfHeight));
    painter.translate(kFrame.topLeft());
    // Placed before the extra shift, so the mark keeps its distance from the frame whatever
    // headroom the figure gets.
    PaintSuit(painter, suit, QPointF(4.2, 4.6), 6.0);
    // A little headroom keeps crowns and plumes clear of the frame.
    painter.translate(0, 1.2);
    PaintFigure(painter, value, colours);
}

}  // namespace

void PaintCourtPicture(QPainter& painter, int value, Suit suit) {
    const CourtColours colours = ColoursFor(suit);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.background);
    painter.drawRect(kFrame);
    painter.restore();
    PaintBothWays(painter, [&] { PaintHalf(painter, value, suit, colours); });
    // The lines come last because the halves reach right up to the frame and would paint over
    // them. The accent line runs 1 inside the frame, and the closing line covers the seam where
    // the two halves meet.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.accent, 0.5));
    painter.drawRect(kFrame.adjusted(1.0, 1.0, -1.0, -1.0));
    painter.setPen(QPen(colours.line, 0.8));
    painter.drawRect(kFrame);
    painter.setPen(QPen(colours.line, 0.5));
    painter.drawLine(QPointF(kFrame.left(), kCardCentre.y()),
                     QPointF(kFrame.right(), kCardCentre.y()));
    painter.restore();
}

}  // namespace zandrel

/*
 * Paints the four card back designs with vector shapes. PaintCardBack lays down the blank white
 * card, then one design fills the inset field with a gradient and builds its pattern on top in
 * layers. Designs whose pattern overshoots the field clip to its outline first and drop the clip
 * before drawing borders and emblems. Pen, brush and clip changes are undone by the single save
 * and restore in PaintCardBack, so a design must be called from inside that pair.
 */
#include "board/card_library/qt/card_back_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "board/card_library/qt/card_canvas.h"

namespace zandrel {
namespace {

// The printed area stops short of the edge, leaving the white rim that backs
// of real decks have.
constexpr QRectF kField(4.0, 4.0, kCardWidth - 8.0, kCardHeight - 8.0);

// Serves both as the gradient's shape and as the clip path, so patterns end exactly where the
// colour does.
QPainterPath FieldOutline() {
    QPainterPath field;
    field.addRoundedRect(kField, 2.5, 2.5);
    return field;
}

// The gradient runs from the top left corner to the bottom right. The pen is off because an
// outline would spread into the white rim.
void FillField(QPainter& painter, const QColor& light, const QColor& dark) {
    QLinearGradient shade(kField.topLeft(), kField.bottomRight());
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(FieldOutline());
}

// The sizes are measured from the centre, so 12 and 18 make a diamond 24 wide and 36 high.
QPainterPath Diamond(QPointF centre, qreal halfWidth, qreal halfHeight) {
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -halfHeight));
    diamond.lineTo(centre + QPointF(halfWidth, 0));
    diamond.lineTo(centre + QPointF(0, halfHeight));
    diamond.lineTo(centre + QPointF(-halfWidth, 0));
    diamond.closeSubpath();
    return diamond;
}

void PaintNavyLattice(QPainter& painter) {
    FillField(painter, QColor(34, 58, 124), QColor(16, 28, 70));
    painter.setClipPath(FieldOutline());
    const qreal step = 6.0;
    painter.setPen(QPen(QColor(120, 150, 220), 0.7));
    // Each offset sends one line down to the right and one down to the left. Starting a full card
    // height left of the card and ending as far beyond its right edge lets the slanted lines reach
    // the lower corners too.
    for (qreal offset = -kCardHeight; offset < kCardWidth + kCardHeight; offset += step) {
        painter.drawLine(QPointF(offset, 0), QPointF(offset + kCardHeight, kCardHeight));
        painter.drawLine(QPointF(offset, 0), QPointF(offset - kCardHeight, kCardHeight));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 226, 255));
    // A bead where every two lines cross.
    const qreal half = step / 2;
    for (int row = 0; row * half <= kCardHeight; ++row) {
        // Crossings lie 3 apart in both directions, with odd rows shifted by 3: row 0 has beads at
        // x 0, 6, 12 and row 1 at 3, 9, 15. This matches the lines because the card height of 96
        // is a multiple of the step; another step may need a different starting offset.
        for (qreal x = (row % 2) * half; x <= kCardWidth; x += step) {
            painter.drawEllipse(QPointF(x, row * half), 0.75, 0.75);
        }
    }
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(214, 226, 255), 0.8));
    painter.drawRoundedRect(kField.adjusted(2, 2, -2, -2), 1.5, 1.5);
}

void PaintRedDiamonds(QPainter& painter) {
    FillField(painter, QColor(196, 30, 52), QColor(132, 12, 30));
    painter.setClipPath(FieldOutline());
    const qreal across = 7.0;
    const qreal down = 9.0;
    // Rows are half a diamond apart, 4.5, and odd rows move sideways by 3.5, so each diamond sits
    // in the gap between its neighbours. The loops run one tile past the card to leave no bare
    // edge.
    for (int row = 0; row * down / 2 <= kCardHeight + down; ++row) {
        const qreal y = row * down / 2;
        const qreal shift = row % 2 == 0 ? 0.0 : across / 2;
        for (qreal x = shift; x <= kCardWidth + across; x += across) {
            painter.setPen(QPen(QColor(240, 120, 130), 0.5));
            // Colours change every two rows: rows 0 and 1 are dark, 2 and 3 light. The diamonds
            // are slightly smaller than their tiles, so the gradient shows through as a lattice.
            painter.setBrush(row % 4 < 2 ? QColor(160, 16, 36) : QColor(214, 52, 70));
            painter.drawPath(Diamond(QPointF(x, y), across / 2 - 0.6, down / 2 - 0.7));
        }
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(255, 224, 228), 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(kField.adjusted(2, 2, -2, -2), 1.5, 1.5);
    painter.setPen(QPen(QColor(255, 224, 228), 0.8));
    painter.setBrush(QColor(150, 10, 30));
    painter.drawPath(Diamond(kCardCentre, 12, 18));
    painter.setBrush(QColor(255, 224, 228));
    painter.setPen(Qt::NoPen);
    painter.drawPath(Diamond(kCardCentre, 5, 8));
}

void PaintGreenBordered(QPainter& painter) {
    FillField(painter, QColor(36, 132, 74), QColor(18, 84, 44));
    painter.setClipPath(FieldOutline());
    painter.setPen(QPen(QColor(60, 156, 96), 0.6));
    // Lines climb to the right across the full height, so the first, at -96, ends in the top left
    // corner and later ones sweep over to the bottom right.
    for (qreal offset = -kCardHeight; offset < kCardWidth; offset += 3.0) {
        painter.drawLine(QPointF(offset, kCardHeight), QPointF(offset + kCardHeight, 0));
    }
    painter.setClipping(false);
    const QColor gold(232, 196, 92);
    // A double gold border with corner studs.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(gold, 1.2));
    painter.drawRoundedRect(kField.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    painter.setPen(QPen(gold, 0.5));
    painter.drawRoundedRect(kField.adjusted(5, 5, -5, -5), 1, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    // The same rectangle as the thin inner border, which puts the studs on its corners.
    const QRectF studs = kField.adjusted(5, 5, -5, -5);
    for (const QPointF corner :
         {studs.topLeft(), studs.topRight(), studs.bottomLeft(), studs.bottomRight()}) {
        painter.drawEllipse(corner, 1.6, 1.6);
    }
    // Centre emblem: a gold ring holding a four-leaf knot.
    painter.setPen(QPen(gold, 1.0));
    painter.setBrush(QColor(20, 96, 50));
    painter.drawEllipse(kCardCentre, 13, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    for (int leaf = 0; leaf < 4; ++leaf) {
        painter.save();
        painter.translate(kCardCentre);
        painter.rotate(45 + leaf * 90.0);
        // Drawn upwards in turned coordinates, a leaf reaches from 0.2 to 10.2 off the centre and
        // so stays inside the ring of radius 13. The small disc drawn last hides where the leaves
        // meet.
        painter.drawEllipse(QPointF(0, -5.2), 3.2, 5.0);
        painter.restore();
    }
    painter.setBrush(QColor(20, 96, 50));
    painter.drawEllipse(kCardCentre, 2.0, 2.0);
}

void PaintPurpleOrnament(QPainter& painter) {
    FillField(painter, QColor(112, 50, 160), QColor(62, 22, 98));
    const QColor lilac(222, 196, 246);
    const QColor gold(240, 204, 110);
    // A ring of dots just inside the edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lilac);
    const QRectF ring = kField.adjusted(2.5, 2.5, -2.5, -2.5);
    // Twelve gaps across 58 pixels make 13 dots. The 0.1 allowance keeps the last one when the
    // repeated additions land a fraction past the edge.
    for (qreal x = ring.left(); x <= ring.right() + 0.1; x += ring.width() / 12) {
        painter.drawEllipse(QPointF(x, ring.top()), 0.7, 0.7);
        painter.drawEllipse(QPointF(x, ring.bottom()), 0.7, 0.7);
    }
    for (qreal y = ring.top(); y <= ring.bottom() + 0.1; y += ring.height() / 17) {
        painter.drawEllipse(QPointF(ring.left(), y), 0.7, 0.7);
        painter.drawEllipse(QPointF(ring.right(), y), 0.7, 0.7);
    }
    // Scrolls curling out of each corner.
    painter.setBrush(Qt::NoBrush);
    for (int corner = 0; corner < 4; ++corner) {
        painter.save();
        painter.translate(kCardCentre);
        // The scroll is written once for the top left corner and mirrored about the card's centre:
        // for corner 1, a point at x 9 lands at x 62.
        painter.scale(corner % 2 == 0 ? 1 : -1, corner < 2 ? 1 : -1);
        painter.translate(-kCardCentre);
        QPainterPath scroll;
        scroll.moveTo(9, 24);
        scroll.cubicTo(9, 14, 14, 9, 24, 9);
        scroll.moveTo(12, 20);
        scroll.cubicTo(13, 15, 16, 12, 21, 12);
        painter.setPen(QPen(lilac, 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(scroll);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawEllipse(QPointF(12.5, 12.5), 1.6, 1.6);
        painter.setBrush(Qt::NoBrush);
        painter.restore();
    }
    // The rosette: two rings of petals around a gold heart.
    for (int petal = 0; petal < 12; ++petal) {
        painter.save();
        painter.translate(kCardCentre);
        painter.rotate(petal * 30.0);
        painter.setPen(QPen(QColor(62, 22, 98), 0.5));
        painter.setBrush(petal % 2 == 0 ? lilac : QColor(176, 130, 220));
        // Outer petals cover 5 to 21 from the centre. The gold ones drawn next cover 2.3 to 10.7,
        // hiding the outer petals' inner ends, and the middle disc of radius 3.2 hides theirs.
        painter.drawEllipse(QPointF(0, -13), 3.4, 8.0);
        painter.restore();
    }
    for (int petal = 0; petal < 8; ++petal) {
        painter.save();
        painter.translate(kCardCentre);
        painter.rotate(22.5 + petal * 45.0);
        painter.setPen(QPen(QColor(62, 22, 98), 0.5));
        painter.setBrush(gold);
        painter.drawEllipse(QPointF(0, -6.5), 2.2, 4.2);
        painter.restore();
    }
    painter.setPen(QPen(QColor(62, 22, 98), 0.6));
    painter.setBrush(QColor(250, 236, 180));
    painter.drawEllipse(kCardCentre, 3.2, 3.2);
}

}  // namespace

void PaintCardBack(QPainter& painter, int variant) {
    PaintBlankCard(painter);
    painter.save();
    switch (variant % 4) {
        // The remainder lets larger numbers repeat the designs; 5 gives the red one.
        case 0:
            PaintNavyLattice(painter);
            break;
        case 1:
            PaintRedDiamonds(painter);
            break;
        case 2:
            PaintGreenBordered(painter);
            break;
        default:
            PaintPurpleOrnament(painter);
            break;
    }
    painter.restore();
}

}  // namespace zandrel

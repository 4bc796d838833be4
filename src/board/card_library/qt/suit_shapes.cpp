#include "board/card_library/qt/suit_shapes.h"

#include <QPainter>
#include <array>

namespace zandrel {
namespace {

// Every outline lives in a 100 x 100 box; the width each suit really uses is
// what sets its proportions on the card.
QPainterPath HeartPath() {
    QPainterPath p;
    p.moveTo(50, 100);
    p.cubicTo(38, 82, 0, 62, 0, 30);
    p.cubicTo(0, 11, 12, 0, 27, 0);
    p.cubicTo(39, 0, 47, 8, 50, 19);
    p.cubicTo(53, 8, 61, 0, 73, 0);
    p.cubicTo(88, 0, 100, 11, 100, 30);
    p.cubicTo(100, 62, 62, 82, 50, 100);
    p.closeSubpath();
    return p;
}

QPainterPath DiamondPath() {
    QPainterPath p;
    p.moveTo(50, 0);
    p.quadTo(66, 28, 88, 50);
    p.quadTo(66, 72, 50, 100);
    p.quadTo(34, 72, 12, 50);
    p.quadTo(34, 28, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath SpadePath() {
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(38, 22, 0, 38, 0, 62);
    p.cubicTo(0, 77, 11, 86, 25, 86);
    p.cubicTo(35, 86, 43, 81, 47, 74);
    p.cubicTo(46, 86, 40, 95, 28, 100);
    p.lineTo(72, 100);
    p.cubicTo(60, 95, 54, 86, 53, 74);
    p.cubicTo(57, 81, 65, 86, 75, 86);
    p.cubicTo(89, 86, 100, 77, 100, 62);
    p.cubicTo(100, 38, 62, 22, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath ClubPath() {
    // Overlapping parts filled with the winding rule give one clean shape; a
    // boolean union would leave hairline seams where the circles meet.
    QPainterPath club;
    club.setFillRule(Qt::WindingFill);
    club.addEllipse(QPointF(50, 25), 23, 23);
    club.addEllipse(QPointF(24, 60), 23, 23);
    club.addEllipse(QPointF(76, 60), 23, 23);
    club.addEllipse(QPointF(50, 56), 12, 12);
    QPainterPath stem;
    stem.moveTo(46, 58);
    stem.lineTo(54, 58);
    stem.cubicTo(54, 80, 60, 93, 72, 100);
    stem.lineTo(28, 100);
    stem.cubicTo(40, 93, 46, 80, 46, 58);
    stem.closeSubpath();
    club.addPath(stem);
    return club;
}

}  // namespace

QPainterPath SuitPath(Suit suit) {
    // The outlines never change; building them once keeps the club's union of
    // circles out of every pip of every face.
    static const std::array<QPainterPath, 4> outlines = {ClubPath(), DiamondPath(), HeartPath(),
                                                         SpadePath()};
    const auto index = static_cast<std::size_t>(suit);
    return index < outlines.size() ? outlines[index] : QPainterPath();
}

QColor SuitInk(Suit suit) {
    return IsRedSuit(suit) ? QColor(198, 18, 40) : QColor(22, 22, 26);
}

void PaintSuit(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upsideDown) {
    painter.save();
    painter.translate(centre);
    if (upsideDown) {
        painter.rotate(180);
    }
    painter.scale(height / 100.0, height / 100.0);
    painter.translate(-50, -50);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitInk(suit));
    painter.drawPath(SuitPath(suit));
    painter.restore();
}

}  // namespace zandrel

/*
 * Draws the toolbar pictures as vector shapes instead of loading image files. ToolbarIcon prepares
 * a transparent pixmap and a painter, then hands the painter to the one function that matches the
 * button index. Each drawing function works in the same 13 by 13 logical grid and sets its own
 * pens and brushes, so none depends on another's leftovers.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace zandrel {

namespace {

// The side of the grid in logical units; the shapes' coordinates are written for it, so changing
// it alone would crop them or leave a margin.
constexpr int kIconSize = 13;

void Trophy(QPainter& p) {
    p.setPen(QPen(QColor(120, 80, 0), 0.8));
    p.setBrush(QColor(240, 190, 30));
    QPainterPath cup;
    cup.moveTo(3, 1.5);
    cup.lineTo(10, 1.5);
    cup.cubicTo(10, 6.5, 8, 7.5, 6.5, 7.5);
    cup.cubicTo(5, 7.5, 3, 6.5, 3, 1.5);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at 90 and sweeping 180 gives the left half of an ellipse, and starting at 270 gives the
    // right half.
    p.drawArc(QRectF(0.8, 2, 3, 3.5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(9.2, 2, 3, 3.5), 270 * 16, 180 * 16);
    p.setBrush(QColor(240, 190, 30));
    p.drawRect(QRectF(5.8, 7.5, 1.4, 2.5));
    p.drawRect(QRectF(3.5, 10, 6, 2));
}

void People(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 200));
    p.drawEllipse(QRectF(7, 1.5, 4, 4));
    // Only the upper half of the ellipse is filled, so shoulders from a box 8 high starting at 6
    // end at 10. The darker figure is drawn second and so lies in front.
    p.drawPie(QRectF(5.5, 6, 7, 8), 0, 180 * 16);
    p.setBrush(QColor(30, 60, 150));
    p.drawEllipse(QRectF(2, 2.5, 4.2, 4.2));
    p.drawPie(QRectF(0.5, 7.5, 7.2, 8), 0, 180 * 16);
}

void UndoArrow(QPainter& p) {
    QPainterPath arc;
    arc.moveTo(3.5, 5);
    arc.cubicTo(6, 2.5, 11.5, 3, 11, 8);
    arc.cubicTo(10.8, 10, 9.5, 11, 8, 11.5);
    p.setPen(QPen(QColor(20, 110, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(1, 6.8);
    head.lineTo(2.8, 1.8);
    head.lineTo(6.2, 5.6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 110, 40));
    p.drawPath(head);
}

void BarChart(QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    const QColor colors[] = {QColor(200, 40, 40), QColor(40, 150, 40), QColor(40, 80, 200)};
    const double heights[] = {5, 9, 7};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colors[i]);
        // Y grows downwards, so the top is 12 less the height and all bars end at 12. The second
        // bar starts at x = 1.5 + 3.6 = 5.1 and runs from 3 to 12.
        p.drawRect(QRectF(1.5 + i * 3.6, 12 - heights[i], 2.8, heights[i]));
    }
    p.drawLine(QPointF(0.5, 12.3), QPointF(12.5, 12.3));
}

void LightBulb(QPainter& p) {
    p.setPen(QPen(QColor(130, 100, 0), 0.8));
    p.setBrush(QColor(255, 225, 60));
    p.drawEllipse(QRectF(2.5, 0.8, 8, 8));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(4.8, 8.5, 3.4, 3.3));
    p.setPen(QPen(QColor(90, 90, 90), 0.7));
    p.drawLine(QPointF(4.8, 9.8), QPointF(8.2, 9.8));
    p.drawLine(QPointF(4.8, 10.8), QPointF(8.2, 10.8));
}

void QuestionMark(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(QRectF(0.5, 0.5, 12, 12));
    QFont font("Liberation Sans");
    // Sized in pixels of the logical grid, so the mark keeps its proportion to the disc at every
    // ratio.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0.5, 0.5, 12, 12), Qt::AlignCenter, "?");
}

void Redeal(QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 0.7));
    p.setBrush(Qt::white);
    p.save();
    // Each card is drawn around its own origin, then shifted and tilted; restoring undoes this
    // before the next card is placed.
    p.translate(4.5, 7);
    p.rotate(-15);
    p.drawRoundedRect(QRectF(-3, -5, 6, 9), 1, 1);
    p.restore();
    p.save();
    p.translate(8.5, 6.5);
    p.rotate(12);
    p.drawRoundedRect(QRectF(-3, -5, 6, 9), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    QPainterPath heart;
    heart.moveTo(0, 1.8);
    heart.cubicTo(-3, -0.5, -1.2, -3, 0, -1.2);
    heart.cubicTo(1.2, -3, 3, -0.5, 0, 1.8);
    // Drawn before the restore, so the heart tilts with the second card.
    p.drawPath(heart);
    p.restore();
}

void PauseBars(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(2.5, 1.5, 3, 10), 0.8, 0.8);
    p.drawRoundedRect(QRectF(7.5, 1.5, 3, 10), 0.8, 0.8);
}

}  // namespace

QPixmap ToolbarIcon(int index, qreal devicePixelRatio) {
    // At a ratio of 2 the pixmap has 26 by 26 device pixels, while the painter still sees 13 by 13
    // units.
    QPixmap icon(QSize(kIconSize, kIconSize) * devicePixelRatio);
    icon.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined until filled. An index outside 0 to 7 returns it
    // blank.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (index) {
        case 0:
            Trophy(painter);
            break;
        case 1:
            People(painter);
            break;
        case 2:
            UndoArrow(painter);
            break;
        case 3:
            BarChart(painter);
            break;
        case 4:
            LightBulb(painter);
            break;
        case 5:
            QuestionMark(painter);
            break;
        case 6:
            Redeal(painter);
            break;
        case 7:
            PauseBars(painter);
            break;
        default:
            break;
    }
    return icon;
}

}  // namespace zandrel

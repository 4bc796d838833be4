/*
 * Shared drawing helpers for card pictures, all working in the card's 71 x 96 logical pixels.
 * Shapes and text come back as paths, which Fill or the caller can paint. PaintBlankCard and
 * PaintBothWays restore the painter's state when done, but Fill leaves its pen and brush set.
 */
#include "board/card_library/qt/card_canvas.h"

#include <QPainter>
#include <QTransform>

namespace zandrel {

QPainterPath CardOutline() {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0), 4.5, 4.5);
    return outline;
}

void PaintBlankCard(QPainter& painter) {
    painter.save();
    // A pen of one whole pixel covers the first pixel of each side fully: only the
    // rounded corners let the table show through, so a card's straight edges copy
    // without blending.
    painter.setPen(QPen(QColor(58, 58, 64), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(CardOutline());
    painter.restore();
}

QFont CardFont(qreal pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    // Qt needs a pixel size above zero, so 0.4, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

QPainterPath TextOutline(const QString& text, const QFont& font, QPointF topCentre,
                         qreal widthScale) {
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    QTransform narrow;
    narrow.scale(widthScale, 1.0);
    // Narrowing comes before measuring, so the centring uses the final width; measured first,
    // narrowed text would sit off centre.
    glyphs = narrow.map(glyphs);
    const QRectF ink = glyphs.boundingRect();
    return glyphs.translated(topCentre.x() - ink.center().x(), topCentre.y() - ink.top());
}

void PaintBothWays(QPainter& painter, const std::function<void()>& paintHalf) {
    painter.save();
    paintHalf();
    painter.restore();
    painter.save();
    // Together these three map (x, y) to (71 - x, 96 - y), so a mark at (5, 10) appears again at
    // (66, 86).
    painter.translate(kCardCentre);
    painter.rotate(180);
    painter.translate(-kCardCentre);
    paintHalf();
    painter.restore();
}

void Fill(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line,
          qreal lineWidth) {
    painter.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

}  // namespace zandrel

#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace zandrel {

// Every face is drawn in the card's own logical pixels; the pixmap's device-pixel
// ratio turns them into physical pixels.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr QPointF kCardCentre{kCardWidth / 2.0, kCardHeight / 2.0};

// The rounded outline every picture shares, half a pixel in so the border
// line lands on whole pixels.
QPainterPath CardOutline();

// White card stock with its thin dark edge.
void PaintBlankCard(QPainter& painter);

// Liberation Sans is metric-compatible with the face the cards were designed
// around; on a machine without it the style hint still finds a plain sans.
QFont CardFont(qreal pixelSize, bool bold = true);

// Glyph outlines of `text`, moved so the ink's box has its top centre at
// `topCentre`; `widthScale` narrows wide ranks such as "10".
QPainterPath TextOutline(const QString& text, const QFont& font, QPointF topCentre,
                         qreal widthScale = 1.0);

// Cards read the same from either end: `paintHalf` runs once as is and once
// turned half a circle about the card's centre.
// Fills a shape and draws its outline with round ends and joins, as the figures are drawn.
void Fill(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& line,
          qreal lineWidth = 0.5);

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);

void PaintBothWays(QPainter& painter, const std::function<void()>& paintHalf);

}  // namespace zandrel

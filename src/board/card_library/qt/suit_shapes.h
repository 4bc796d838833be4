#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include "board/card_library/card_identity.h"

class QPainter;

namespace zandrel {

// Suit symbols are drawn from our own outlines rather than font glyphs, so a
// heart looks the same on every machine whatever fonts it has.
QPainterPath SuitPath(Suit suit);

// The ink a suit is printed in: a deep card red or near-black.
QColor SuitInk(Suit suit);

// Fills the symbol centred on `centre`, `height` logical pixels tall; an upside-down
// symbol is the one a player reads from the far end of the card.
void PaintSuit(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upsideDown = false);

}  // namespace zandrel

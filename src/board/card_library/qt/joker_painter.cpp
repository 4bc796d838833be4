/*
 * Paints one of four jokers, told apart by colour scheme. PaintJoker lays down the blank card,
 * puts the corner word at both ends through PaintBothWays, and then builds a single upright jester
 * inside the frame. The jester goes on in layers, from backdrop through body, ruff and head to
 * hat, and later layers hide the joins of earlier ones, so the order matters. The parts share the
 * frame's centre column, but their heights are fixed numbers that have to be changed together.
 */
#include "board/card_library/qt/joker_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "board/card_library/qt/card_canvas.h"

namespace zandrel {
namespace {

// The table below fills these by position, so the order of the fields matters. main colours the
// body, the corner word and the hat's middle point; second the diamonds and the left point; third
// the right point and the ruff's button; glow tints the backdrop and its rays.
struct JokerScheme {
    QColor main;
    QColor second;
    QColor third;
    QColor glow;
};

JokerScheme SchemeFor(int variant) {
    static const std::array<JokerScheme, 4> schemes = {{
        {QColor(204, 22, 44), QColor(246, 186, 20), QColor(36, 84, 176), QColor(255, 236, 180)},
        {QColor(28, 84, 178), QColor(248, 140, 30), QColor(40, 160, 80), QColor(206, 228, 255)},
        {QColor(24, 140, 70), QColor(128, 56, 170), QColor(246, 196, 0), QColor(214, 244, 206)},
        {QColor(112, 40, 150), QColor(20, 170, 176), QColor(240, 110, 40), QColor(238, 218, 252)},
    }};
    // The unsigned remainder keeps the index inside the table for any int: 5 gives scheme 1, and
    // -1 wraps round to scheme 3.
    return schemes[static_cast<std::size_t>(variant) % schemes.size()];
}

constexpr QRectF kFrame(15.5, 8.5, 40.0, 79.0);
constexpr QColor kLine(36, 30, 36);
constexpr QColor kGold(240, 190, 40);

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Subtracting 90 puts
// the first one at the top, since y grows downward; point 2 then lies at -18 degrees.
QPainterPath Star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? outer : inner;
        const qreal angle = (point * 36.0 - 90.0) * M_PI / 180.0;
        const QPointF spot = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (point == 0) {
            star.moveTo(spot);
        } else {
            star.lineTo(spot);
        }
    }
    star.closeSubpath();
    return star;
}

// JOKER stacked letter over letter, the way jokers mark their corners.
void PaintCornerWord(QPainter& painter, const JokerScheme& scheme) {
    const QFont font = CardFont(8.5);
    const QString word = QStringLiteral("JOKER");
    painter.setPen(Qt::NoPen);
    painter.setBrush(scheme.main);
    qreal top = 4.0;
    for (const QChar letter : word) {
        const QPainterPath glyph = TextOutline(QString(letter), font, QPointF(8.0, top));
        painter.drawPath(glyph);
        // The next letter starts 1.6 below the outline just drawn. Measuring the real shape, not
        // the font's line height, keeps the gaps even.
        top = glyph.boundingRect().bottom() + 1.6;
    }
    // Adding the outer radius of 3.6 to top puts the star's upper tip exactly where a sixth letter
    // would begin.
    Fill(painter, Star(QPointF(8.0, top + 3.6), 3.6, 1.5), scheme.second, kLine, 0.4);
}

void PaintBackdrop(QPainter& painter, const JokerScheme& scheme) {
    // The glow is centred at (35.5, 38). The lower corners are about 53 away, beyond the radius of
    // 44, and there the gradient stays at its last colour.
    QRadialGradient glow(kFrame.center() + QPointF(0, -10), 44);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, scheme.glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRect(kFrame);
    // Rays fanning out from behind the jester's head.
    painter.save();
    painter.setClipRect(kFrame);
    QColor ray = scheme.glow.darker(112);
    painter.setBrush(ray);
    const QPointF hub(kFrame.center().x(), 34);
    // Stepping by two gives eight wedges of 22.5 degrees with equal gaps between them. Their reach
    // of 90 passes the farthest frame corner, about 57 from the hub, so the clip decides where the
    // rays end.
    for (int spoke = 0; spoke < 16; spoke += 2) {
        const qreal a0 = spoke * 22.5 * M_PI / 180.0;
        const qreal a1 = (spoke + 1) * 22.5 * M_PI / 180.0;
        QPainterPath wedge;
        wedge.moveTo(hub);
        wedge.lineTo(hub + QPointF(90 * std::cos(a0), 90 * std::sin(a0)));
        wedge.lineTo(hub + QPointF(90 * std::cos(a1), 90 * std::sin(a1)));
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }
    painter.restore();
}

// Harlequin body of diamonds in the scheme's two main colours.
void PaintBody(QPainter& painter, const JokerScheme& scheme) {
    const qreal cx = kFrame.center().x();
    QPainterPath body;
    body.moveTo(cx - 9, 47);
    body.cubicTo(cx - 18, 50, cx - 19, 60, cx - 19, 88);
    body.lineTo(cx + 19, 88);
    body.cubicTo(cx + 19, 60, cx + 18, 50, cx + 9, 47);
    body.closeSubpath();
    Fill(painter, body, scheme.main, kLine, 0.55);
    painter.save();
    // The outermost diamonds and the last row, centred at y 90, stick out past the body and are
    // trimmed by this clip.
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scheme.second);
    for (int row = 0; row < 7; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // Skipping odd sums makes a checkerboard: row 0 keeps columns -2, 0 and 2, row 1 keeps
            // -3, -1, 1 and 3. The test is against 0 because a negative odd sum leaves -1, not 1.
            if ((row + column) % 2 != 0) {
                continue;
            }
            const QPointF centre(cx + column * 6.0, 48 + row * 7.0);
            QPainterPath diamond;
            diamond.moveTo(centre + QPointF(0, -3.5));
            diamond.lineTo(centre + QPointF(3.0, 0));
            diamond.lineTo(centre + QPointF(0, 3.5));
            diamond.lineTo(centre + QPointF(-3.0, 0));
            diamond.closeSubpath();
            painter.drawPath(diamond);
        }
    }
    painter.restore();
    // The diamonds have covered the inner half of the outline in places, so it is stroked again.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kLine, 0.55));
    painter.drawPath(body);
    // Buttons down the front.
    for (int button = 0; button < 3; ++button) {
        Fill(painter, Ellipse(QPointF(cx, 62 + button * 8.0), 1.5, 1.5), kGold, kLine, 0.4);
    }
}

void PaintRuff(QPainter& painter, const JokerScheme& scheme) {
    const qreal cx = kFrame.center().x();
    QPainterPath ruff;
    const int points = 12;
    // Thirteen corners, about 2.33 apart, alternate between y 52.5 and 46.5. points has to stay
    // even so that both ends finish low and the ruff is symmetric.
    for (int i = 0; i <= points; ++i) {
        const qreal x = cx - 14 + i * 28.0 / points;
        const qreal y = (i % 2 == 0) ? 52.5 : 46.5;
        if (i == 0) {
            ruff.moveTo(x, 45);
        }
        ruff.lineTo(x, y);
    }
    ruff.lineTo(cx + 14, 45);
    // The upper edge bows up to y 43 in the middle, so the chin, reaching 45.1, overlaps it once
    // the head is painted.
    ruff.quadTo(cx, 41, cx - 14, 45);
    Fill(painter, ruff, Qt::white, kLine, 0.5);
    Fill(painter, Ellipse(QPointF(cx, 48), 2.2, 2.2), scheme.third, kLine, 0.4);
}

void PaintHead(QPainter& painter, const JokerScheme& scheme) {
    const qreal cx = kFrame.center().x();
    const QPointF face(cx, 36.5);
    Fill(painter, Ellipse(face, 7.8, 8.6), QColor(250, 232, 214), kLine, 0.55);
    // A painted smile, rosy cheeks and a pointed grin.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 110, 120, 150));
    painter.drawEllipse(face + QPointF(-4.6, 2.2), 1.8, 1.3);
    painter.drawEllipse(face + QPointF(4.6, 2.2), 1.8, 1.3);
    painter.setBrush(kLine);
    painter.drawEllipse(face + QPointF(-2.8, -1.6), 0.9, 1.2);
    painter.drawEllipse(face + QPointF(2.8, -1.6), 0.9, 1.2);
    painter.setBrush(scheme.third);
    Fill(painter, Star(face + QPointF(-2.8, -4.8), 1.4, 0.6), scheme.third, kLine, 0.2);
    QPainterPath grin;
    // Both curves join the same two corners. The lower sags to 5.4 below the face's centre and the
    // upper to 4.0, which leaves a crescent 1.4 thick with sharp ends.
    grin.moveTo(face + QPointF(-4.2, 3.0));
    grin.quadTo(face + QPointF(0, 7.8), face + QPointF(4.2, 3.0));
    grin.quadTo(face + QPointF(0, 5.0), face + QPointF(-4.2, 3.0));
    Fill(painter, grin, QColor(200, 30, 50), kLine, 0.4);
    Fill(painter, Ellipse(face + QPointF(0, 1.3), 1.4, 1.3), QColor(230, 60, 70), kLine, 0.35);
}

// The three-pointed cap, each point a different colour and tipped with a bell.
void PaintHat(QPainter& painter, const JokerScheme& scheme) {
    const qreal cx = kFrame.center().x();
    QPainterPath left;
    left.moveTo(cx - 8.5, 31);
    left.cubicTo(cx - 11, 24, cx - 14, 19, cx - 15.5, 14);
    left.cubicTo(cx - 10, 15, cx - 6, 20, cx - 3, 28);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(cx + 8.5, 31);
    right.cubicTo(cx + 11, 24, cx + 14, 19, cx + 15.5, 14);
    right.cubicTo(cx + 10, 15, cx + 6, 20, cx + 3, 28);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(cx - 6, 29);
    middle.cubicTo(cx - 5, 21, cx - 2, 16.5, cx + 0.5, 13);
    middle.cubicTo(cx + 3, 17.5, cx + 5, 22, cx + 6, 29);
    middle.closeSubpath();
    // The middle point overlaps the two side points, and the gold band filled next hides the bases
    // of the three, which lie between y 28 and 31.
    Fill(painter, left, scheme.second, kLine, 0.55);
    Fill(painter, right, scheme.third, kLine, 0.55);
    Fill(painter, middle, scheme.main, kLine, 0.55);
    QPainterPath band;
    band.moveTo(cx - 9.5, 33.5);
    band.quadTo(cx, 25.5, cx + 9.5, 33.5);
    band.lineTo(cx + 9, 30.5);
    band.quadTo(cx, 23.5, cx - 9, 30.5);
    band.closeSubpath();
    Fill(painter, band, kGold, kLine, 0.45);
    for (const QPointF bell :
         {QPointF(cx - 16, 13.5), QPointF(cx + 0.5, 12.2), QPointF(cx + 16, 13.5)}) {
        Fill(painter, Ellipse(bell, 2.2, 2.2), kGold, kLine, 0.45);
        // The slit needs a pen and the white glint none, so both are set again for each bell.
        painter.setPen(QPen(kLine, 0.45));
        painter.drawLine(bell + QPointF(-0.9, 0.8), bell + QPointF(0.9, 0.8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(bell + QPointF(-0.7, -0.8), 0.6, 0.5);
    }
}

}  // namespace

void PaintJoker(QPainter& painter, int variant) {
    const JokerScheme scheme = SchemeFor(variant);
    PaintBlankCard(painter);
    PaintBothWays(painter, [&] { PaintCornerWord(painter, scheme); });
    painter.save();
    PaintBackdrop(painter, scheme);
    PaintBody(painter, scheme);
    PaintRuff(painter, scheme);
    PaintHead(painter, scheme);
    PaintHat(painter, scheme);
    // The frame lines go on last to cover the edges where the backdrop stops.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(scheme.main, 0.6));
    painter.drawRect(kFrame.adjusted(1.0, 1.0, -1.0, -1.0));
    painter.setPen(QPen(kLine, 0.8));
    painter.drawRect(kFrame);
    painter.restore();
}

}  // namespace zandrel

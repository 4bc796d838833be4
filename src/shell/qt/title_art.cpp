/*
 * Draws three pictures in code: a row of card backs with a letter on each, a streaked blue
 * background, and a green panel with five fanned cards. Each public function takes a transparent
 * pixmap from BlankPicture, sets the drawing hints on its own painter and then works in logical
 * units. The layers go on from back to front, so the order of the calls decides what covers what.
 */
#include "shell/qt/title_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <random>

#include "board/card_library/card_identity.h"
#include "board/card_library/qt/card_back_painter.h"
#include "board/card_library/qt/card_canvas.h"
#include "board/card_library/qt/plain_face_painter.h"

namespace zandrel {

namespace {

// The ink of each back design, taken from its darkest shade, so a letter sits on
// its tile as if printed with it.
constexpr std::array<QRgb, 4> kDesignInk = {qRgb(22, 40, 98), qRgb(140, 12, 32), qRgb(16, 86, 44),
                                            qRgb(70, 26, 110)};

QPixmap BlankPicture(QSizeF logical, qreal devicePixelRatio) {
    // Rounding up keeps the last row and column on odd ratios such as 1.25.
    QPixmap picture(static_cast<int>(std::ceil(logical.width() * devicePixelRatio)),
                    static_cast<int>(std::ceil(logical.height() * devicePixelRatio)));
    // From here on painters work in logical units: at a ratio of 1.25 a width of 101 gets 127
    // device pixels, yet is still drawn as 101.
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap starts with undefined contents, and rounded corners leave parts of it
    // unpainted.
    picture.fill(Qt::transparent);
    return picture;
}

void PrepareForVectors(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QFont LetterFont() {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif, QFont::PreferOutline);
    // A size in pixels rather than points keeps the letter in proportion to its badge, whatever
    // the screen's font resolution.
    font.setPixelSize(40);
    font.setBold(true);
    return font;
}

void PaintLetterBadge(QPainter& painter, QChar letter, int design) {
    // The design must not be negative: its remainder would be negative too and index before the
    // array.
    const QColor ink = QColor::fromRgb(kDesignInk[design % 4]);
    const QRectF badge(kCardCentre.x() - 23, kCardCentre.y() - 26, 46, 52);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(badge.translated(1.2, 1.6), 6, 6);

    QLinearGradient paper(badge.topLeft(), badge.bottomLeft());
    paper.setColorAt(0, QColor(255, 252, 240));
    paper.setColorAt(1, QColor(238, 226, 196));
    painter.setBrush(paper);
    painter.setPen(QPen(ink, 1.2));
    painter.drawRoundedRect(badge, 6, 6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.5));
    painter.drawRoundedRect(badge.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);

    QPainterPath glyph = TextOutline(QString(letter), LetterFont(), QPointF(kCardCentre.x(), 0));
    // The outline is asked for at height 0; moving it down by the card's centre less half its own
    // height puts its middle on that centre when its top lies at 0.
    glyph.translate(0, kCardCentre.y() - glyph.boundingRect().height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 60));
    painter.drawPath(glyph.translated(0.8, 0.8));
    painter.setBrush(ink);
    painter.drawPath(glyph);
}

void PaintStreaks(QPainter& painter, QSizeF size) {
    // A fixed seed: the texture is part of the design and looks the same every run.
    std::mt19937 chance(20240611u);
    // Every draw advances the one generator, so adding, dropping or moving a draw changes all the
    // streaks after it. Keep at most one draw in an argument list, since C++ leaves the order of
    // evaluating arguments open.
    auto between = [&chance](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(chance);
    };
    // One streak for every 900 square logical units: 900 by 600 gives 600. The pixel ratio plays
    // no part, so the pattern stays the same on sharper screens.
    const int streaks = static_cast<int>(size.width() * size.height() / 900);
    for (int i = 0; i < streaks; ++i) {
        const double y = between(-10, size.height() + 10);
        // Starting up to 120 left of the edge lets streaks run in from outside, so the left side
        // isn't bare.
        const double x = between(-120, size.width());
        const double length = between(40, 320);
        const double slope = between(-0.06, 0.06);
        const bool light = between(0, 1) < 0.55;
        const QColor colour = light ? QColor(90, 140, 255, static_cast<int>(between(14, 60)))
                                    : QColor(0, 0, 40, static_cast<int>(between(20, 80)));
        painter.setPen(QPen(colour, between(0.5, 3.2), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, y), QPointF(x + length, y + length * slope));
    }
}

void PaintFannedRoyalFlush(QPainter& painter, QRectF area) {
    constexpr qreal kScale = 0.5;
    constexpr std::array<int, 5> kValues = {10, 11, 12, 13, 1};
    const QPointF pivot(area.center().x(), area.bottom() + 62);
    const qreal cardTop = area.top() + 6;
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        painter.save();
        // Painter transforms reach the drawing last to first: the card is halved, set upright with
        // its middle above the pivot, then turned about the pivot. The angles run -28, -14, 0, 14,
        // 28, and each card overlaps the one to its left.
        painter.translate(pivot);
        painter.rotate(-28.0 + 14.0 * static_cast<qreal>(i));
        painter.translate(-pivot);
        painter.translate(pivot.x() - kCardWidth * kScale / 2, cardTop);
        painter.scale(kScale, kScale);
        PaintPlainFace(painter, kValues[i], Suit::Spades);
        painter.restore();
    }
}

}  // namespace

QPixmap TitleTileRow(const QString& word, int firstDesign, qreal devicePixelRatio) {
    const QSizeF logical(kTitleTileSize.width() * word.size(), kTitleTileSize.height());
    QPixmap row = BlankPicture(logical, devicePixelRatio);
    QPainter painter(&row);
    PrepareForVectors(painter);
    for (int i = 0; i < word.size(); ++i) {
        // The designs follow one another and wrap round: four letters starting from design 2 get
        // 2, 3, 0, 1.
        const int design = (firstDesign + i) % 4;
        painter.save();
        painter.translate(kTitleTileSize.width() * i, 0);
        PaintCardBack(painter, design);
        PaintLetterBadge(painter, word[i], design);
        painter.restore();
    }
    return row;
}

QPixmap TitleBackground(QSize size, qreal devicePixelRatio) {
    QPixmap texture = BlankPicture(size, devicePixelRatio);
    QPainter painter(&texture);
    PrepareForVectors(painter);
    QLinearGradient deep(0, 0, size.width() * 0.35, size.height());
    deep.setColorAt(0, QColor(14, 42, 190));
    deep.setColorAt(0.55, QColor(4, 18, 150));
    deep.setColorAt(1, QColor(0, 6, 96));
    painter.fillRect(QRectF(QPointF(0, 0), size), deep);
    PaintStreaks(painter, size);
    // A soft light from the upper left, where the greeting stands.
    QRadialGradient glow(QPointF(size.width() * 0.2, size.height() * 0.15), size.width() * 0.6);
    glow.setColorAt(0, QColor(120, 170, 255, 46));
    // The same colour at zero opacity fades out without a dark rim, and everything beyond the
    // radius stays as it was.
    glow.setColorAt(1, QColor(120, 170, 255, 0));
    painter.fillRect(QRectF(QPointF(0, 0), size), glow);
    return texture;
}

QPixmap TitlePanelPicture(QSize size, qreal devicePixelRatio) {
    QPixmap picture = BlankPicture(size, devicePixelRatio);
    QPainter painter(&picture);
    PrepareForVectors(painter);
    // Half a unit inside the edge, the outline of width 1 fits wholly within the picture.
    const QRectF baize = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    QRadialGradient felt(baize.center(), baize.width() * 0.6);
    felt.setColorAt(0, QColor(30, 128, 64));
    felt.setColorAt(1, QColor(10, 72, 34));
    painter.setPen(QPen(QColor(6, 44, 20), 1.0));
    painter.setBrush(felt);
    painter.drawRoundedRect(baize, 5, 5);
    // Set only after the outline is drawn, the clip cuts the fan off just inside it, so no card
    // paints over the border.
    painter.setClipRect(baize.adjusted(1, 1, -1, -1));
    PaintFannedRoyalFlush(painter, baize);
    return picture;
}

}  // namespace zandrel

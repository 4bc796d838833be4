/*
 * Turns short card texts into pictures, either a piece of board or a hand in a row. Both ways
 * split the text into words, size a canvas from their number, then turn each word into a card
 * number and draw its face. Positions are in logical pixels throughout; the canvas carries the
 * device pixel ratio, so the layout is the same at every density. Drawing order matters, since
 * later cards cover part of earlier ones.
 */
#include "board_fragment.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <string>

#include "board/card_library/card_identity.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/mark_picture.h"

namespace zandrel::help {

namespace {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
// Less than the card height, so 96 - 50 = 46 pixels of a card lie under the next one down.
constexpr int kRowOffset = 50;
constexpr int kColumnGap = 4;
constexpr int kMargin = 10;
constexpr int kHandStep = 46;

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = text.find_first_not_of(' ');
    while (at != std::string_view::npos) {
        // For the last word find gives npos, the largest value, so the minimum is the end of the
        // text. Runs of spaces yield no empty words.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(' ', end);
    }
    return words;
}

// "7S", "TC", "AH"; "X" and "X1".."X3" the four jokers.
int CardNumber(const std::string& card) {
    // A bare "X" is the same joker as "X0"; "X2" is two past the first.
    if (card[0] == 'X') {
        return kFirstDealtJoker + (card.size() > 1 ? card[1] - '0' : 0);
    }
    constexpr std::string_view kRanks = "A23456789TJQK";
    constexpr std::string_view kSuits = "CDHS";
    // Ranks count from 1, so "TC" gives index 9 + 1 = 10 and suit 0. The letters in kSuits must
    // stay in the order of Suit's values.
    return PlainCardId(static_cast<int>(kRanks.find(card[0])) + 1,
                       static_cast<Suit>(kSuits.find(card[1])));
}

void PaintBoardShading(QPainter& painter, QSize size) {
    QLinearGradient bands(0, 0, 0, size.height());
    bands.setColorAt(0, QColor(0, 0, 40));
    bands.setColorAt(1, QColor(0, 0, 200));
    painter.fillRect(QRect(QPoint(0, 0), size), bands);
}

// A picture `size` logical pixels large with `devicePixelRatio` device pixels to each.
QPixmap Canvas(QSize size, qreal devicePixelRatio) {
    // The new pixmap's content is undefined, so each caller covers it all before drawing cards:
    // one with the shading, the other with transparency.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace

QPixmap DrawFragment(const BoardFragment& fragment, qreal devicePixelRatio) {
    std::vector<std::vector<std::string>> columns;
    std::size_t rows = 0;
    for (const std::string_view column : fragment.columns) {
        columns.push_back(Words(column));
        rows = std::max(rows, columns.back().size());
    }
    // The last column has no gap after it: two columns take 20 + 2 * 75 - 4 = 166.
    const int width =
        2 * kMargin + static_cast<int>(columns.size()) * (kCardWidth + kColumnGap) - kColumnGap;
    // Only the last row needs a full card height: three rows take 20 + 2 * 50 + 96 = 216. The
    // longest column decides.
    const int height = 2 * kMargin + (static_cast<int>(rows) - 1) * kRowOffset + kCardHeight;
    QPixmap picture = Canvas(QSize(width, height), devicePixelRatio);
    QPainter painter(&picture);
    PaintBoardShading(painter, QSize(width, height));

    const CardFaces faces;
    const QPixmap mark = MakeMarkPicture(devicePixelRatio);
    std::vector<QPoint> marks;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            const std::string& card = columns[c][r];
            if (card == ".") {
                // The row still counts, so in ". 8D" the card is drawn at y = 10 + 50 = 60.
                continue;
            }
            const QPoint at(kMargin + static_cast<int>(c) * (kCardWidth + kColumnGap),
                            kMargin + static_cast<int>(r) * kRowOffset);
            faces.Draw(painter, CardNumber(card), at);
            // Marks are matched by the written word, so the spelling must be the same in both
            // lists, and a word found in two cells is marked in both.
            if (std::find(fragment.marked.begin(), fragment.marked.end(), card) !=
                fragment.marked.end()) {
                marks.push_back(at + QPoint(kMarkOffsetX, kMarkOffsetY));
            }
        }
    }
    // Marks lie over every card, as the game draws them after the board.
    for (const QPoint& at : marks) {
        painter.drawPixmap(at, mark);
    }
    return picture;
}

QPixmap DrawHand(std::string_view cards, qreal devicePixelRatio) {
    const std::vector<std::string> words = Words(cards);
    const int count = static_cast<int>(words.size());
    // Two cards take 20 + 46 + 71 = 137 pixels across.
    QPixmap picture =
        Canvas(QSize(2 * kMargin + (count - 1) * kHandStep + kCardWidth, 2 * kMargin + kCardHeight),
               devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const CardFaces faces;
    for (int i = 0; i < count; ++i) {
        faces.Draw(painter, CardNumber(words[static_cast<std::size_t>(i)]),
                   QPoint(kMargin + i * kHandStep, kMargin));
    }
    return picture;
}

}  // namespace zandrel::help

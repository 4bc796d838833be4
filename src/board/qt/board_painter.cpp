#include "board/qt/board_painter.h"

#include <QPainter>
#include <algorithm>
#include <functional>

#include "board/board.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/mark_picture.h"

namespace zandrel {

namespace {
// The rows under a card's rounded top corners, through which the card below shows.
constexpr int kCornerRoom = 6;
constexpr int kWholeCard = -1;

// Every card in the order it is drawn, with the logical rows of it left in view
// by the card laid over it, or kWholeCard.
void ForEachCardShown(const Board& board, const std::function<void(CardId, QPoint, int)>& visit) {
    for (int c = 1; c <= board.gblNumCols; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k == kNoCard) {
                continue;
            }
            const QPoint at(board.cards.GetCardX(k), board.cards.GetCardY(k));
            // A card with another over it shows only its top strip and what the
            // upper card's rounded corners leave uncovered; copying just that part
            // keeps a full repaint near the cost of filling the window once.
            const CardId over = r < board.gblNumRows ? board.BoardGrid[c][r + 1] : kNoCard;
            const int overTop = over != kNoCard && board.cards.GetCardX(over) == at.x()
                                    ? board.cards.GetCardY(over)
                                    : at.y() + CardFaces::kLogicalSize.height();
            const int shown = overTop - at.y() + kCornerRoom;
            visit(k, at,
                  shown >= 0 && shown < CardFaces::kLogicalSize.height() ? shown : kWholeCard);
        }
    }
}

}  // namespace

void PaintBoard(QPainter& painter, const Board& board, CardFaces& faces, const QPixmap& mark) {
    if (!board.gblGameInProgress) {
        return;
    }
    ForEachCardShown(board, [&](CardId k, QPoint at, int shown) {
        if (shown == kWholeCard) {
            faces.Draw(painter, k, at);
        } else {
            faces.DrawUncovered(painter, k, at, shown);
        }
    });
    for (const CardId k : board.Selection) {
        if (board.cards.GetUser2(k) == -1) {
            painter.drawPixmap(QPoint(board.cards.GetCardX(k) + kMarkOffsetX,
                                      board.cards.GetCardY(k) + kMarkOffsetY),
                               mark);
        }
    }
}

std::vector<QRect> BoardOpaqueAreas(const QPainter& painter, const Board& board,
                                    const CardFaces& faces) {
    std::vector<QRect> areas;
    if (!board.gblGameInProgress) {
        return areas;
    }
    ForEachCardShown(board, [&](CardId k, QPoint at, int shown) {
        for (const QRect& area : faces.OpaqueAreas(painter, k, at, shown)) {
            // The cards of a column lie one over the next: their insides join
            // into one area down the column.
            const auto joined = std::find_if(areas.rbegin(), areas.rend(), [&](const QRect& a) {
                return a.left() == area.left() && a.right() == area.right() &&
                       area.top() <= a.bottom() + 1 && area.bottom() >= a.top() - 1;
            });
            if (joined != areas.rend()) {
                *joined = joined->united(area);
            } else {
                areas.push_back(area);
            }
        }
    });
    // What lies inside another area adds nothing.
    std::vector<QRect> outer;
    for (const QRect& area : areas) {
        const bool inner = std::any_of(areas.begin(), areas.end(), [&](const QRect& other) {
            return &other != &area && other != area && other.contains(area);
        });
        if (!inner) {
            outer.push_back(area);
        }
    }
    return outer;
}

}  // namespace zandrel

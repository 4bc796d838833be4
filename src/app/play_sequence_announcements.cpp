/*
 * Puts plays, refusals and undos into words for the announcer. The texts are built from the state
 * after the event: the tally already holds the new score, the columns have closed and the keyboard
 * frame has moved. What that state no longer shows, the hand label and the card framed before the
 * play, is passed in or kept in undoableHand_.
 */
#include <QCoreApplication>
#include <algorithm>
#include <numeric>
#include <vector>

#include "app/game_table.h"
#include "app/play_sequence.h"
#include "board/card_library/card_name.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "rules/apply_play.h"
#include "scoring/game_tally.h"
#include "scoring/hand_kind.h"
#include "ui/announcer.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

QString HandName(int handLabel) {
    return QString::fromStdString(ShownHandName(handLabel));
}

// The columns a play closed, numbered as they stood before it, from the left. A
// closing is reported where the column stood once those left of it had closed,
// so five emptied columns side by side all close as column 1.
std::vector<int> ClosedColumns(const PlayReport& report) {
    // standing maps a present position to the column's number before the play. Closings reported
    // as 2 and 2 give 2, then, with that entry erased, 3.
    std::vector<int> standing(Board::kGridSize);
    std::iota(standing.begin(), standing.end(), 1);
    std::vector<int> closed;
    for (const ColumnClosing& closing : report.Closings()) {
        const auto at = standing.begin() + (closing.column - 1);
        closed.push_back(*at);
        standing.erase(at);
    }
    // Closings need not come from the left: 4 followed by 2 would otherwise be read out in that
    // order.
    std::sort(closed.begin(), closed.end());
    return closed;
}

}  // namespace

QString PlaySequence::PlayAnnouncement(int handLabel, const PlayReport& report,
                                       CardId framedBefore) const {
    QStringList parts;
    const QString score = MoneyText(table_.tally().gblGameScore);
    // A label outside the hand table, such as -1, means a joker play; the test also keeps the
    // index into kHandTable in range.
    if (handLabel >= 0 && handLabel < kHandKinds) {
        parts << tr("%1, %2. Game score %3.")
                     .arg(HandName(handLabel), MoneyText(kHandTable[handLabel].points), score);
    } else {
        parts << tr("Joker play. Game score %1.").arg(score);
    }
    const std::vector<int> closed = ClosedColumns(report);
    if (closed.size() == 1) {
        parts << tr("Column %1 closed.").arg(closed.front());
    } else if (!closed.empty()) {
        QStringList first;
        // Stops before the last column, which follows the "and": 1, 2 and 4 become "Columns 1, 2
        // and 4 closed."
        for (std::size_t i = 0; i + 1 < closed.size(); ++i) {
            first << QString::number(closed[i]);
        }
        parts << tr("Columns %1 and %2 closed.")
                     .arg(first.join(QStringLiteral(", ")))
                     .arg(closed.back());
    }
    const KeyboardFocus& focus = table_.keyboard().focus();
    // The frame is mentioned only when the card it stood on has left the board and it is now shown
    // on another.
    if (framedBefore != kNoCard && !StandsOnBoard(board_, framedBefore) && focus.shown()) {
        const CardId k = focus.card();
        parts << tr("Frame moved to %1, column %2, row %3.")
                     .arg(QString::fromStdString(CardName(k)))
                     .arg(board_.cards.GetUser3(k))
                     .arg(board_.cards.GetUser4(k));
    }
    return parts.join(QLatin1Char(' '));
}

void PlaySequence::ShowRefusal(const char* reason) {
    // Without a reason the refusal is neither flashed nor announced.
    if (reason == nullptr) {
        return;
    }
    std::vector<QRect> marked;
    for (CardId k : board_.Selection) {
        // Slots may be empty, and only cards still on the board have an area to flash.
        if (k != kNoCard && StandsOnBoard(board_, k)) {
            const CardArea area = VisibleCardArea(board_, k);
            marked.emplace_back(area.x, area.y, area.width, area.height);
        }
    }
    context_.surface.FlashRefusedCards(marked);
    // Reasons are filed under their own translation context, so the class's tr() would not find
    // them.
    table_.announcer().Announce(QCoreApplication::translate("zandrel::RefusalReason", reason));
}

void PlaySequence::AnnounceUndo() {
    // Read from the tally at this moment, so the tally must be put back before this is called.
    const QString score = MoneyText(table_.tally().gblGameScore);
    table_.announcer().Announce(
        undoableHand_ >= 0 && undoableHand_ < kHandKinds
            ? tr("Play undone: %1. Game score %2.").arg(HandName(undoableHand_), score)
            : tr("Play undone: joker play. Game score %1.").arg(score));
}

}  // namespace zandrel

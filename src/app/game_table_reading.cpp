/*
 * Turns the state of the game into lines for the announcer: the money, the table's description,
 * the framed card's column, or the count of marks. ReadAloud picks the reading by key and answers
 * false for a key it has no reading for, so its caller can tell whether the key was used.
 */
#include <QAccessibleInterface>

#include "app/game_table.h"
#include "board/card_library/card_name.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "scoring/game_tally.h"
#include "ui/announcer.h"
#include "ui/window_text.h"

namespace zandrel {

void GameTable::Announce(const QString& line) {
    announcer_->Announce(line);
}

bool GameTable::ReadAloud(int key) {
    switch (key) {
        case Qt::Key_S: {
            // The bonus is held at zero here, so a value of -20 is read as no money, not as a
            // debt.
            QString line =
                tr("Game score %1. Bankroll %2. Timer bonus %3.")
                    .arg(MoneyText(tally_.gblGameScore), MoneyText(context_.player.gblBankroll),
                         MoneyText(qMax(0, static_cast<int>(TimerBonus(tally_)))));
            // The hook may be unset and its answer may be empty; either way the line ends after
            // the bonus.
            const QString news = scoreKeyNews_ ? scoreKeyNews_() : QString();
            if (!news.isEmpty()) {
                line += QLatin1Char(' ') + news + QLatin1Char('.');
            }
            announcer_->Remark(line);
            return true;
        }
        case Qt::Key_M:
            announcer_->Remark(context_.surface.TableItem()->text(QAccessible::Description));
            return true;
        case Qt::Key_C:
            announcer_->Remark(ColumnReading());
            return true;
        default:
            return false;
    }
}

QString GameTable::ColumnReading() const {
    const KeyboardFocus& focus = keyboard_->focus();
    if (!board_.gblGameInProgress || !focus.shown()) {
        return tr("No card framed: an arrow key puts the frame on the board.");
    }
    // The card is asked for only after shown() has held, since without a frame there is no column
    // to read.
    const int column = board_.cards.GetUser3(focus.card());
    QStringList cards;
    for (int row = 1; row <= board_.gblNumRows; ++row) {
        const CardId k = board_.BoardGrid[column][row];
        // Empty cells and cards that don't stand on the board are both left out, so the reading
        // has no gaps.
        if (k == kNoCard || !StandsOnBoard(board_, k)) {
            continue;
        }
        const QString name = QString::fromStdString(CardName(k));
        cards << (board_.cards.GetUser2(k) == -1 ? tr("%1, marked").arg(name) : name);
    }
    //: %1 is the column's number, %2 its cards from the top down, parted by semicolons.
    return tr("Column %1, top to bottom: %2.").arg(column).arg(cards.join(QStringLiteral("; ")));
}

void GameTable::RemarkMarks(bool marked) {
    // Marking or unmarking must come first, as the count is read as it stands: after a third mark
    // the line is "Marked, 3 cards marked".
    const int count = board_.gblSelectedCount;
    QString line;
    if (marked) {
        line = count == 1 ? tr("Marked, 1 card marked") : tr("Marked, %1 cards marked").arg(count);
    } else if (count == 0) {
        line = tr("Unmarked, no cards marked");
    } else {
        line =
            count == 1 ? tr("Unmarked, 1 card marked") : tr("Unmarked, %1 cards marked").arg(count);
    }
    announcer_->Remark(line);
}

}  // namespace zandrel

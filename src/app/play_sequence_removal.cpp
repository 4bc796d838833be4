/*
 * Shows an accepted play on the screen, one move at a time. RemoveMarkedCards handles the cards
 * that leave, then TidyBoardAfterPlay handles the closing columns, both drawing moves from the
 * same PlayInProgress. Most of the picture is shifted rather than redrawn, until the whole window
 * is repainted at the end.
 */
#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/play_sequence.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "common/effects.h"
#include "rules/apply_play.h"
#include "ui/colors.h"

namespace zandrel {

QColor PlaySequence::EraseColor() {
    return BgrColor(palette::kDarkNavy);
}

// With 5 rows, an offset of 20 and cards 96 high, the height is 4 * 20 + 96 = 176.
QRect PlaySequence::ColumnArea(int column) const {
    return QRect(board_.CellX(column), board_.CellY(1), board_.gblCardWidth,
                 (board_.gblNumRows - 1) * board_.gblRowOffset + board_.gblCardHeight);
}

void PlaySequence::ShowRemovalOnScreen(const CardRemoval& removal) {
    const int offset = board_.gblRowOffset;
    const int width = board_.gblCardWidth;
    const int stripTop = board_.CellY(1);
    switch (removal.screenCase) {
        // No card is left to move down, so the card's area is erased and the strip work below is
        // skipped.
        case RemovalScreenCase::ColumnEmptied:
            context_.surface.FillRect(QRect(removal.x, removal.y, width, board_.gblCardHeight),
                                      EraseColor());
            table_.keyboard().Follow();
            return;
        case RemovalScreenCase::BottomCard:
            // The new bottom card is drawn after the move, which would otherwise paint over it;
            // until now only its top strip was visible.
            context_.surface.MoveArea(QRect(removal.x, stripTop, width, removal.row * offset),
                                      QPoint(removal.x, stripTop + offset));
            context_.surface.DrawCard(removal.newBottomCard,
                                      board_.cards.GetCardX(removal.newBottomCard),
                                      board_.cards.GetCardY(removal.newBottomCard));
            break;
        case RemovalScreenCase::UpperCard:
            // Only the strips above the card move. For row 4 and an offset of 20, 60 pixels shift
            // down by 20 and cover the removed card's strip.
            context_.surface.MoveArea(QRect(removal.x, stripTop, width, (removal.row - 1) * offset),
                                      QPoint(removal.x, stripTop + offset));
            break;
    }
    // The shift leaves the old picture in the strip just above the new top card.
    context_.surface.FillRect(
        QRect(removal.x, board_.CellY(removal.newTopRow) - offset, width, offset), EraseColor());
    table_.keyboard().Follow();
    table_.sounds().PlayOrWait("buttup.wav", 0.05f);
}

// The columns right of an emptied one slide one place left, nearest first.
void PlaySequence::SlideColumnsLeft(const ColumnClosing& closing) {
    // Going from the left, each picture is copied before its place is overwritten: closing 2 with
    // last column 5 moves 3 to 2, 4 to 3 and 5 to 4, leaving 5 blank.
    for (int v = closing.column; v <= closing.lastMovedColumn - 1; ++v) {
        GameTable::PumpEvents();
        context_.surface.MoveArea(ColumnArea(v + 1), ColumnArea(v).topLeft());
        context_.surface.FillRect(ColumnArea(v + 1), EraseColor());
    }
}

void PlaySequence::RemoveMarkedCards(PlayInProgress& play, bool pumpAfterEach) {
    std::optional<BoardMove> move;
    // The first move of another kind ends the loop without being made; TidyBoardAfterPlay relies
    // on Next giving it again.
    while ((move = play.Next()) && move->kind == BoardMove::Kind::CardLeaves) {
        play.Make(*move);
        ShowRemovalOnScreen(move->removal);
        if (pumpAfterEach) {
            GameTable::PumpEvents();
        }
    }
}

// What is left of the play once its cards have gone are the columns closing.
void PlaySequence::TidyBoardAfterPlay(PlayInProgress& play) {
    while (std::optional<BoardMove> move = play.Next()) {
        if (move->closing.columnGoneSound) {
            table_.sounds().PlayOrWait("ColGone.wav", 0.2f);
        }
        // The slide uses column numbers from before the closing, so it comes ahead of Make.
        SlideColumnsLeft(move->closing);
        play.Make(*move);
    }
    table_.RepaintWholeWindow();
    for (int flash = 0; flash < 4; ++flash) {
        table_.hands().Flash(play_.LastHandLabel);
    }
    // Cleared only after the flashes have used it; PlayMarkedCards copies the label beforehand for
    // the announcement and undo.
    play_.LastHandLabel = -1;
}

}  // namespace zandrel

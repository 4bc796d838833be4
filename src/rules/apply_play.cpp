/*
 * Carries out a judged play: the constructor settles the tally, then Next and Make alternate until
 * no move is left, Make adding each one to the report. ApplyPlay runs that loop to its end.
 */
#include "rules/apply_play.h"

namespace zandrel {

PlayInProgress::PlayInProgress(Board& board, GameTally& tally, const Judgement& judgement)
    : clearing_(board, judgement.Cards()), accepted_(judgement.accepted()) {
    if (!accepted_) {
        return;
    }
    if (judgement.kind) {
        RecordHand(tally, board.gblCardsOnBoard, *judgement.kind);
    } else {
        // A play without a hand kind leaves the tally alone; only the count falls, by the play's
        // size.
        board.gblCardsOnBoard -= judgement.size;
    }
}

std::optional<BoardMove> PlayInProgress::Next() {
    return accepted_ ? clearing_.Next() : std::nullopt;
}

void PlayInProgress::Make(BoardMove& move) {
    clearing_.Make(move);
    if (move.kind == BoardMove::Kind::CardLeaves) {
        report_.removed[report_.removedCount++] = move.removal;
    } else {
        report_.closed[report_.closedCount++] = move.closing;
    }
}

PlayReport ApplyPlay(Board& board, GameTally& tally, const Judgement& judgement) {
    PlayInProgress play(board, tally, judgement);
    while (std::optional<BoardMove> move = play.Next()) {
        play.Make(*move);
    }
    return play.report();
}

}  // namespace zandrel

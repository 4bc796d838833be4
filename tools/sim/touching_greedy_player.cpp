/*
 * Plays a board to its end by taking the touching set with the highest guessed points each time,
 * working on its own copy of the board.
 */
#include "touching_greedy_player.h"

#include <algorithm>

#include "hand_guess.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/play_search.h"
#include "self_player.h"

namespace zandrel::sim {

TouchingGreedyGame PlayTouchingSetsGreedily(Board board) {
    TouchingGreedyGame game;
    while (AnyPlayLeft(board)) {
        const Options options = FindOptions(board);
        if (options.accepted.empty()) {
            break;
        }
        const Choice& best = *std::max_element(
            options.accepted.begin(), options.accepted.end(), [](const Choice& a, const Choice& b) {
                return GuessPoints(a.expected) < GuessPoints(b.expected);
            });
        const Judgement play = Judge(board, best.cards);
        // The guess only proposes; the rules decide. A refused set would leave the board unchanged
        // and be chosen again without end.
        if (!play.accepted()) {
            break;
        }
        ApplyPlay(board, game.tally, play);
    }
    game.cardsLeft = board.gblCardsOnBoard;
    return game;
}

}  // namespace zandrel::sim

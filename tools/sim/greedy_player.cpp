/*
 * Plays a board out by listing its options each turn and making the accepted play with the highest
 * guessed points. The board is a copy, so the caller's own stays unchanged.
 */
#include "greedy_player.h"

#include <algorithm>

#include "hand_guess.h"
#include "rules/play_finder.h"
#include "rules/play_search.h"
#include "self_player.h"

namespace zandrel::sim {

GreedyGame PlayGreedily(Board board) {
    GreedyGame game;
    while (AnyPlayLeft(board)) {
        const Options options = FindOptions(board);
        // The two searches are separate, and an empty list must not reach the dereference of
        // max_element below.
        if (options.accepted.empty()) {
            break;
        }
        const Choice& best = *std::max_element(
            options.accepted.begin(), options.accepted.end(), [](const Choice& a, const Choice& b) {
                return GuessPoints(a.expected) < GuessPoints(b.expected);
            });
        FoundPlay play;
        for (CardId k : best.cards) {
            play.cards[play.size++] = k;
        }
        if (!MakePlay(board, game.tally, play)) {
            break;
        }
    }
    game.cardsLeft = board.gblCardsOnBoard;
    return game;
}

}  // namespace zandrel::sim

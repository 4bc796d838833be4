/*
 * Plays one game from deal to end and holds independent parts of the program against each other on
 * the way. For each turn SelfPlayer chooses a set and predicts the result, Judge rules on it, and
 * ApplyPlay carries out an accepted one. Then FindViolation inspects the board, and at intervals
 * the play is undone on copies. The first disagreement ends the game with a message in the
 * outcome.
 */
#include "sim_game.h"

#include "board/deal.h"
#include "board/selection.h"
#include "board_invariants.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/play_search.h"
#include "rules/undo_snapshot.h"
#include "self_player.h"

namespace zandrel::sim {

namespace {

// Refused plays count towards this limit too, though they leave the board as it was.
constexpr int kPlayLimit = 500;
constexpr int kUndoCheckEvery = 7;

void Mark(Board& board, const std::vector<CardId>& cards) {
    for (CardId k : cards) {
        MarkCard(board, k);
    }
}

// The player clicks the refused cards again to take the marks off.
void Unmark(Board& board) {
    for (CardId k : board.Selection) {
        // Only cards that still carry the mark are released; FindViolation later demands that the
        // field is back at 0.
        if (board.cards.GetUser2(k) == -1) {
            UnmarkCard(board, k);
        }
    }
}

std::string Describe(const std::vector<CardId>& cards) {
    std::string text;
    for (CardId k : cards) {
        text += (text.empty() ? "" : " ") + std::to_string(k);
    }
    return text;
}

}  // namespace

GameOutcome PlayOneGame(int game, std::uint64_t seed, TraceWriter* trace,
                        std::optional<DealNumber> deal) {
    GameOutcome outcome;
    Board board;
    board.gblBoardLeft = 40;
    board.gblBoardTop = 30;
    SeededRandom random(seed);
    if (deal) {
        DealNumberedBoard(board, *deal);
    } else {
        DealWholeBoard(board, random);
    }
    outcome.deal = board.dealNumber;
    GameTally tally;
    ResetGameTally(tally);
    UndoSnapshot snapshot;
    // Seeded apart from the dealing generator, so the choices do not follow the same random stream
    // as the deal. Unsigned arithmetic wraps, so any seed is allowed; seed 0 gives 1.
    SelfPlayer player(seed * 0x9E3779B97F4A7C15ULL + 1);
    if (trace != nullptr) {
        trace->Deal(game, seed, board);
    }
    int accepted = 0;
    auto fail = [&](const std::string& what) {
        outcome.violation = "game " + std::to_string(game) + " (seed " + std::to_string(seed) +
                            "), play " + std::to_string(outcome.plays) + ": " + what;
        return outcome;
    };

    while (AnyPlayLeft(board)) {
        if (outcome.plays >= kPlayLimit) {
            return fail("the game did not end");
        }
        const Choice choice = player.Choose(board);
        // Two searches are compared here: when AnyPlayLeft reports a play, the player's own search
        // must find one as well.
        if (choice.cards.empty()) {
            return fail("the searches report a play but no touching set is a play");
        }
        // Copied before the cards are marked, so that a refused play and an undo can both be
        // compared with an unmarked board.
        const Board before = board;
        const GameTally tallyBefore = tally;
        outcome.plays += 1;
        Mark(board, choice.cards);

        const Judgement judgement = Judge(board, board.Selection);
        const bool valid = judgement.accepted();
        if (valid) {
            // The snapshot must be taken before ApplyPlay, which changes both the board and the
            // tally.
            snapshot.tally = SetAsideTally(tally, board);
            SaveUndoBoard(board, snapshot);
            ApplyPlay(board, tally, judgement);
            CheckScoreNeeded(tally);
        }
        // An empty result never equals the expected one, so past this check the result holds a
        // value and can be read.
        if (judgement.result != choice.expected) {
            return fail("marked " + Describe(choice.cards) + " expecting result " +
                        std::to_string(ResultCode(choice.expected)) + " but the rules gave " +
                        (judgement.result ? std::to_string(ResultCode(*judgement.result))
                                          : std::string("nothing")));
        }
        const int code = ResultCode(*judgement.result);
        if (valid) {
            accepted += 1;
        } else {
            outcome.refused += 1;
            Unmark(board);
            if (board.BoardGrid != before.BoardGrid ||
                tally.gblGameScore != tallyBefore.gblGameScore) {
                return fail("a refused play changed the board or the score");
            }
        }
        if (trace != nullptr) {
            trace->Play(game, choice.cards, code, valid, tally, board);
        }
        // Runs after the marks of a refused play are gone, since leftover marks count as a fault,
        // and after the trace line, so the faulty board is in the trace.
        if (std::string fault = FindViolation(board, tally); !fault.empty()) {
            return fail(fault);
        }
        // Checks the 7th, 14th, 21st accepted play and so on. Undo works on copies, so the game
        // itself goes on from the played board.
        if (valid && accepted % kUndoCheckEvery == 0) {
            Board undone = board;
            GameTally undoneTally = tally;
            RestoreUndo(snapshot, undone, undoneTally);
            if (std::string fault = CompareForUndo(before, tallyBefore, undone, undoneTally);
                !fault.empty()) {
                return fail(fault);
            }
        }
    }

    outcome.handScore = tally.gblGameScore;
    outcome.cardsLeft = board.gblCardsOnBoard;
    outcome.won = tally.gblGameScore >= ScoringConstants::gblEntryFee;
    if (trace != nullptr) {
        trace->End(game, outcome.won, tally, board);
    }
    return outcome;
}

}  // namespace zandrel::sim

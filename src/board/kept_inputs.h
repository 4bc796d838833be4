#pragma once

#include <deque>
#include <optional>

#include "board/board.h"
#include "board/keyboard_focus.h"

namespace zandrel {

// A click or key on the board that came while a sequence ran (a play leaving
// the board, a deal, a pause after reaching the fee), kept to be applied when
// the sequence is over.
struct KeptInput {
    enum class Kind {
        Click,        // a left click on a card: mark or unmark it
        Play,         // a right click, a left click on no card, or Enter
        Step,         // an arrow key: the frame moves
        ClickFramed,  // Space: a click on the framed card
    };
    Kind kind = Kind::Play;
    // Click: the card that lay under the point; ClickFramed: the card that was
    // framed when nothing else was waiting, else kNoCard.
    CardId card = kNoCard;
    int x = 0;
    int y = 0;
    FocusStep step = FocusStep::Left;
    // The deal the input was aimed at.
    int deal = 0;
};

// The kept clicks and keys, in the order they came. Each is handed out only
// while it still means what the player meant: an input aimed at an earlier
// deal, or at a game that has ended, is dropped; so is a click whose card no
// longer lies under its point (the play moved or removed it), and Space when
// the frame has left its card; and a kept play is dropped when a click or
// Space before it was, when nothing is marked, or when no mark has changed
// since the last play was judged, so that it never plays marks the player did
// not make and never plays the same cards twice (a double right click, or
// clicks that rain on a refused hand). Whatever is dropped is dropped in silence.
class KeptInputs {
  public:
    void Keep(const KeptInput& input) { inputs_.push_back(input); }
    bool empty() const { return inputs_.empty(); }
    void Clear();

    // The next input to apply to the board as it is now (in deal `deal`, with
    // the frame on `framedCard`, kNoCard when hidden, and whether a card was
    // marked or unmarked since the last play was judged), dropping those that
    // no longer apply; nothing when none is left.
    std::optional<KeptInput> Next(const Board& board, int deal, CardId framedCard,
                                  bool marksChangedSincePlay);

  private:
    std::deque<KeptInput> inputs_;
    // A click or Space was dropped since the last kept play.
    bool marksBroken_ = false;
};

}  // namespace zandrel

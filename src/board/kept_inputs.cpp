/*
 * Tests waiting inputs from the front of the queue against the board as it is now and returns the
 * first that still applies. The marksBroken_ flag outlives a call, so a miss found in one call can
 * spoil a Play reached in a later one.
 */
#include "board/kept_inputs.h"

namespace zandrel {

void KeptInputs::Clear() {
    inputs_.clear();
    marksBroken_ = false;
}

std::optional<KeptInput> KeptInputs::Next(const Board& board, int deal, CardId framedCard,
                                          bool marksChangedSincePlay) {
    while (!inputs_.empty()) {
        const KeptInput input = inputs_.front();
        inputs_.pop_front();
        if (input.deal != deal || !board.gblGameInProgress) {
            marksBroken_ = true;
            continue;
        }
        switch (input.kind) {
            case KeptInput::Kind::Click:
                if (board.cards.InitDrag(input.x, input.y) != input.card) {
                    marksBroken_ = true;
                    continue;
                }
                return input;
            case KeptInput::Kind::ClickFramed:
                if (framedCard == kNoCard || (input.card != kNoCard && input.card != framedCard)) {
                    marksBroken_ = true;
                    continue;
                }
                return input;
            case KeptInput::Kind::Play: {
                // After a missed Click, a good Click is returned with the flag still set; the next
                // call then drops the Play and clears the flag, so a later Play is judged afresh.
                const bool broken =
                    marksBroken_ || board.gblSelectedCount == 0 || !marksChangedSincePlay;
                marksBroken_ = false;
                if (broken) {
                    continue;
                }
                return input;
            }
            case KeptInput::Kind::Step:
                return input;
        }
    }
    marksBroken_ = false;
    return std::nullopt;
}

}  // namespace zandrel

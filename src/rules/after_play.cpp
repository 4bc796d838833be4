/*
 * Builds the note on jokers and charges its reading time to the game clock; the two are separate
 * calls, so building the message costs no time.
 */
#include "rules/after_play.h"

#include "common/translation.h"

namespace zandrel {

MessageRequest AboutJokersMessage() {
    MessageRequest request;
    request.text =
        Translate("zandrel::AfterPlay",
                  "Jokers are not wild.  They add to the strategy of the game in that they "
                  "are \"fillers\" and can be removed to drop down cards above them.  "
                  "You may also use Jokers to remove any adjacent card.  To take "
                  "it one step further, Jokers on the bottom row are special in that you "
                  "can remove any other card (not just adjacent cards) along with a Joker "
                  "on the bottom.");
    request.title = Translate("zandrel::AfterPlay", "About Jokers");
    request.icon = MessageIcon::Information;
    request.buttons = MessageButtons::Ok;
    request.defaultButton = MessageAnswer::Ok;
    return request;
}

void ChargeJokerNote(GameTally& tally) {
    // Adds the charge at every call without asking whether a note was shown, so call it once per
    // closed note: 100 seconds become 150.
    tally.gblElapsedSeconds += kJokerNoteSeconds;
}

}  // namespace zandrel

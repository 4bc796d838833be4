#include "rules/hand_definitions.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "scoring/hand_kind.h"

namespace zandrel {

namespace {

std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first) {
            text += '\r';
        }
        text += line;
        first = false;
    }
    return text;
}

// A definition whose last line is empty ends in a carriage return of its own.
const std::array<std::string, kHandKinds>& Definitions() {
    static const std::array<std::string, kHandKinds> definitions{
        JoinLines({"1 PAIR", "", "2 cards that are alike.", "", "Example:  2 Fives", ""}),
        JoinLines({"2 PAIRS", "", "2 sets of cards that are alike.", "",
                   "Example:  2 Jacks and 2 Fives", ""}),
        JoinLines({"3 OF A KIND", "", "3 cards of the same value.", "", "Example:  3 Sevens", ""}),
        JoinLines({"STRAIGHT", "", "A set of 5 sequential cards.",
                   "(They do not have to be of the same suit.)", "",
                   "Example:  Three, Four, Five, Six, and Seven"}),
        JoinLines({"FLUSH", "", "A set of any 5 cards all of the same suit.", "",
                   "Example:  5 Spades", ""}),
        JoinLines({"FULL HOUSE", "", "The hand contains both a pair and a three of a kind.",
                   "(Both the Pair and the Three of a Kind can be of any value.)", "",
                   "Example:  2 Fives and 3 Queens"}),
        JoinLines({"4 OF A KIND", "", "The hand contains 4 cards of the same value.",
                   "(They do not have to be of the same suit.)", "", "Example:  4 Kings"}),
        JoinLines({"STRAIGHT FLUSH", "",
                   "A hand that can be arranged into a set of 5 sequential cards",
                   "which are also of the same suit.  In other words, both a straight and a "
                   "flush.",
                   "", "Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs."}),
        JoinLines({"ROYAL FLUSH", "", "5 cards containing a Ten, Jack, Queen, King, and Ace,",
                   "AND they are all of the same suit.", "",
                   "Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts."}),
    };
    return definitions;
}

}  // namespace

std::string HandDefinitionText(int k) {
    if (k < 0 || k >= kHandKinds) {
        return {};
    }
    return Definitions()[static_cast<std::size_t>(k)];
}

std::string HandDefinitionCaption(int k) {
    if (k < 0 || k >= kHandKinds) {
        return {};
    }
    return HandDefinitionText(k) + '\r';
}

}  // namespace zandrel

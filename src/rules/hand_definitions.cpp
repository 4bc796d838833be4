/*
 * Supplies the pop-up text that explains each kind of hand. The table holds the untranslated
 * wording, indexed by hand number, and HandDefinitionText translates an entry when asked;
 * HandDefinitionCaption builds on that by adding a closing carriage return.
 */
#include "rules/hand_definitions.h"

#include <array>

#include "common/translation.h"
#include "scoring/hand_kind.h"

namespace zandrel {

namespace {

// Must stay the same text as the context written out in each table entry, because the lookup
// passes this one to Translate.
constexpr const char* kContext = "zandrel::HandDefinitions";

// Each definition's lines are parted by carriage returns; one whose last line is empty ends in
// a carriage return of its own.
constexpr std::array<const char*, kHandKinds> kDefinitions = {
    //: A hand's pop-up: its name in capitals, then lines parted by carriage returns.
    TRANSLATABLE("zandrel::HandDefinitions",
                 "1 PAIR\r\r2 cards that are alike.\r\rExample:  2 Fives\r"),
    TRANSLATABLE("zandrel::HandDefinitions",
                 "2 PAIRS\r\r2 sets of cards that are alike.\r\rExample:  2 Jacks and 2 Fives\r"),
    TRANSLATABLE("zandrel::HandDefinitions",
                 "3 OF A KIND\r\r3 cards of the same value.\r\rExample:  3 Sevens\r"),
    TRANSLATABLE(
        "zandrel::HandDefinitions",
        "STRAIGHT\r\rA set of 5 sequential cards.\r(They do not have to be of the same suit.)\r\r"
        "Example:  Three, Four, Five, Six, and Seven"),
    TRANSLATABLE("zandrel::HandDefinitions",
                 "FLUSH\r\rA set of any 5 cards all of the same suit.\r\rExample:  5 Spades\r"),
    TRANSLATABLE("zandrel::HandDefinitions",
                 "FULL HOUSE\r\rThe hand contains both a pair and a three of a kind.\r"
                 "(Both the Pair and the Three of a Kind can be of any value.)\r\r"
                 "Example:  2 Fives and 3 Queens"),
    TRANSLATABLE("zandrel::HandDefinitions",
                 "4 OF A KIND\r\rThe hand contains 4 cards of the same value.\r"
                 "(They do not have to be of the same suit.)\r\rExample:  4 Kings"),
    TRANSLATABLE(
        "zandrel::HandDefinitions",
        "STRAIGHT FLUSH\r\rA hand that can be arranged into a set of 5 sequential cards\r"
        "which are also of the same suit.  In other words, both a straight and a flush.\r\r"
        "Example:  Three, Four, Five, Six, and Seven, AND they are all Clubs."),
    TRANSLATABLE("zandrel::HandDefinitions",
                 "ROYAL FLUSH\r\r5 cards containing a Ten, Jack, Queen, King, and Ace,\r"
                 "AND they are all of the same suit.\r\r"
                 "Example:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts."),
};

}  // namespace

std::string HandDefinitionText(int k) {
    // The number is checked before it is used as an index: -1 and kHandKinds both give an empty
    // text, and 0 gives the entry for one pair.
    if (k < 0 || k >= kHandKinds) {
        return {};
    }
    return Translate(kContext, kDefinitions[static_cast<std::size_t>(k)]);
}

std::string HandDefinitionCaption(int k) {
    // The check is repeated here because an unknown number would otherwise give a lone carriage
    // return instead of an empty caption.
    if (k < 0 || k >= kHandKinds) {
        return {};
    }
    // Added whatever the text ends in: the untranslated pair entry, which has a carriage return of
    // its own, ends in two, and the straight in one.
    return HandDefinitionText(k) + '\r';
}

}  // namespace zandrel

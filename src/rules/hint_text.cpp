#include "rules/hint_text.h"

#include <string_view>

#include "rules/play_search.h"

namespace zandrel {

namespace {

// The right-pointing double angle quotation mark, in the UTF-8 the windows read.
constexpr std::string_view kBullet = "\xC2\xBB";
constexpr char kReturn = '\r';

void AppendEntry(std::string& text, std::string_view firstLine, std::string_view secondLine) {
    text += kBullet;
    text += firstLine;
    text += kReturn;
    text += secondLine;
    text += kReturn;
    text += kReturn;
}

}  // namespace

std::string HintText(const Board& board) {
    std::string text;
    if (JokerOnBoard(board)) {
        AppendEntry(text, " You don't need a hint for this Zandrel, ",
                    "    Look at the cards and don't be such a Joker!");
    }
    if (FindPair(board)) {
        AppendEntry(text, " We read in the Bible that Noah had a bunch:",
                    "    if you can't find one of these, then you must be out to lunch!");
    }
    if (FindTwoPairs(board)) {
        AppendEntry(text, " Double - Double:", "    four twins in trouble.");
    }
    if (FindFlush(board)) {
        AppendEntry(text, " You don't need a hint, it's in front of your nose:",
                    "    look for five strangers wearing the same clothes.");
    }
    if (FindStraight(board)) {
        AppendEntry(text, " The answer you seek is the answer I bring:",
                    "    look for the five who are straight as a string.");
    }
    if (FindHighStraight(board)) {
        AppendEntry(text, " These five may begin to question your loyalty:",
                    "    always bow down in the presence of royalty.");
    }
    if (text.empty()) {
        text = "Sorry, there are no valid plays left.";
    }
    text += kReturn;
    text += kReturn;
    text +=
        "NOTE: 50 points are deducted from the 'Timer Bonus' when you use hints.  "
        "If you're stuck, it may be a small price to pay for a quick hint "
        "(the choice is yours).";
    return text;
}

MessageRequest HintMessage(const Board& board) {
    MessageRequest request;
    request.text = HintText(board);
    request.title = "Game Hint";
    request.icon = MessageIcon::Information;
    request.buttons = MessageButtons::Ok;
    request.defaultButton = MessageAnswer::Ok;
    return request;
}

}  // namespace zandrel

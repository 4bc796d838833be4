#include "rules/hint_text.h"

#include <string_view>

#include "common/translation.h"
#include "rules/play_search.h"

namespace zandrel {

namespace {

// The right-pointing double angle quotation mark, in the UTF-8 the windows read.
constexpr std::string_view kBullet = "\xC2\xBB";
constexpr char kReturn = '\r';
constexpr const char* kContext = "zandrel::HintText";

void AppendEntry(std::string& text, const char* rhyme) {
    text += kBullet;
    text += Translate(kContext, rhyme);
    text += kReturn;
    text += kReturn;
}

}  // namespace

std::string HintText(const Board& board) {
    std::string text;
    if (JokerOnBoard(board)) {
        //: The hint rhyme for a joker on the board: two rhyming lines parted by \r, each indented
        //: by its leading blanks.
        AppendEntry(text, TRANSLATABLE("zandrel::HintText",
                                       " You don't need a hint for this Zandrel, "
                                       "\r"
                                       "    Look at the cards and don't be such a Joker!"));
    }
    if (FindPair(board)) {
        //: The hint rhyme for a pair: two rhyming lines parted by \r, each indented by its leading
        //: blanks.
        AppendEntry(
            text,
            TRANSLATABLE("zandrel::HintText",
                         " We read in the Bible that Noah had a bunch:"
                         "\r"
                         "    if you can't find one of these, then you must be out to lunch!"));
    }
    if (FindTwoPairs(board)) {
        //: The hint rhyme for two pairs: two rhyming lines parted by \r, each indented by its
        //: leading blanks.
        AppendEntry(text, TRANSLATABLE("zandrel::HintText",
                                       " Double - Double:"
                                       "\r"
                                       "    four twins in trouble."));
    }
    if (FindFlush(board)) {
        //: The hint rhyme for a flush: two rhyming lines parted by \r, each indented by its leading
        //: blanks.
        AppendEntry(text, TRANSLATABLE("zandrel::HintText",
                                       " You don't need a hint, it's in front of your nose:"
                                       "\r"
                                       "    look for five strangers wearing the same clothes."));
    }
    if (FindStraight(board)) {
        //: The hint rhyme for a straight: two rhyming lines parted by \r, each indented by its
        //: leading blanks.
        AppendEntry(text, TRANSLATABLE("zandrel::HintText",
                                       " The answer you seek is the answer I bring:"
                                       "\r"
                                       "    look for the five who are straight as a string."));
    }
    if (FindHighStraight(board)) {
        //: The hint rhyme for a royal or high straight: two rhyming lines parted by \r, each
        //: indented by its leading blanks.
        AppendEntry(text, TRANSLATABLE("zandrel::HintText",
                                       " These five may begin to question your loyalty:"
                                       "\r"
                                       "    always bow down in the presence of royalty."));
    }
    if (text.empty()) {
        text = Translate("zandrel::HintText", "Sorry, there are no valid plays left.");
    }
    text += kReturn;
    text += kReturn;
    //: A hint adds 9 seconds to the clock, and each second takes $5 from the Timer Bonus.
    text += Translate("zandrel::HintText",
                      "NOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the "
                      "'Timer Bonus'.  If you're stuck, it may be a small price to pay for a quick "
                      "hint (the choice is yours).");
    return text;
}

MessageRequest HintMessage(const Board& board) {
    MessageRequest request;
    request.text = HintText(board);
    request.title = Translate("zandrel::HintText", "Game Hint");
    request.icon = MessageIcon::Information;
    request.buttons = MessageButtons::Ok;
    request.defaultButton = MessageAnswer::Ok;
    return request;
}

}  // namespace zandrel

/*
 * Cuts text into lines and trims spaces from their ends. SplitLines runs one LineCursor over the
 * content until nothing is left, each step taking a line off the front of the unread rest.
 */
#include "players/text_lines.h"

namespace zandrel {

bool LineCursor::Next(TextLine& line) {
    if (rest_.empty()) {
        return false;
    }
    const std::size_t feed = rest_.find('\n');
    if (feed == std::string_view::npos) {
        line = {rest_, {}};
        rest_ = {};
        return true;
    }
    // The ending is kept apart from the text: "a\r\nb" gives "a" with "\r\n", then "b" with an
    // empty ending.
    const std::size_t textEnd = feed > 0 && rest_[feed - 1] == '\r' ? feed - 1 : feed;
    line = {rest_.substr(0, textEnd), rest_.substr(textEnd, feed + 1 - textEnd)};
    rest_.remove_prefix(feed + 1);
    return true;
}

std::vector<TextLine> SplitLines(std::string_view content) {
    std::vector<TextLine> lines;
    LineCursor cursor(content);
    for (TextLine line; cursor.Next(line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view TrimBlanks(std::string_view text) {
    text = TrimTrailingBlanks(text);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace zandrel

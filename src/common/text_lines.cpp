/*
 * Cuts text into lines and trims it without copying a character: the results are views into the
 * caller's content or, for the default ending, into a constant. LineCursor does the cutting by
 * shortening its own view of the rest, and both SplitLines and LineEndingOf run on it.
 */
#include "common/text_lines.h"

namespace zandrel {

namespace {
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDefaultLineEnding = "\r\n";
}  // namespace

bool LineCursor::Next(TextLine& line) {
    // Text that closes with a line ending yields no extra empty line: "a\n" gives one line, then
    // false.
    if (rest_.empty()) {
        return false;
    }
    const std::size_t end = rest_.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        line = {rest_, {}};
        rest_ = {};
        return true;
    }
    // The size test comes before the look at the next byte, so a carriage return at the very end
    // counts as an ending of its own.
    const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    const std::size_t endingLength = crlf ? 2 : 1;
    line = {rest_.substr(0, end), rest_.substr(end, endingLength)};
    rest_.remove_prefix(end + endingLength);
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

std::string_view ByteOrderMarkOf(std::string_view content) {
    return content.starts_with(kUtf8ByteOrderMark) ? content.substr(0, kUtf8ByteOrderMark.size())
                                                   : std::string_view();
}

std::string_view LineEndingOf(std::string_view content) {
    LineCursor cursor(content);
    TextLine first;
    return cursor.Next(first) && !first.ending.empty() ? first.ending : kDefaultLineEnding;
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

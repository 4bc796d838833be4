#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// One line of a text file as it lies on disk: its text and its own ending
// ("\r\n", "\n", "\r", or nothing for a last line that was never ended).
struct TextLine {
    std::string_view text;
    std::string_view ending;
};

// Hands out the lines of a text one at a time, so that reading a file of
// countless empty lines costs no memory beyond the text itself. A line ends at
// a line feed, a carriage return and line feed, or a carriage return alone, as
// files edited on any system end them.
class LineCursor {
  public:
    explicit LineCursor(std::string_view content) : rest_(content) {}
    // The next line, or false when the text is used up.
    bool Next(TextLine& line);

  private:
    std::string_view rest_;
};

// Every line at once, split as LineCursor splits them.
std::vector<TextLine> SplitLines(std::string_view content);
// The lines point into the content, so it must outlive them.
std::vector<TextLine> SplitLines(std::string&& content) = delete;

// The UTF-8 byte-order mark that some editors put at the start of a file: the
// start of the text when it has one, else nothing. It is not part of the first line.
std::string_view ByteOrderMarkOf(std::string_view content);

// The ending of the text's first ended line, so that lines added to a file end
// as its own lines do; "\r\n" for a text with no ended line.
std::string_view LineEndingOf(std::string_view content);

// The text without its trailing blanks.
std::string_view TrimTrailingBlanks(std::string_view text);

// The text without blanks on either side.
std::string_view TrimBlanks(std::string_view text);

}  // namespace zandrel

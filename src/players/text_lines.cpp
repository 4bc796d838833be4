#include "players/text_lines.h"

namespace zandrel {

std::vector<TextLine> SplitLines(std::string_view content) {
    std::vector<TextLine> lines;
    while (!content.empty()) {
        const std::size_t feed = content.find('\n');
        if (feed == std::string_view::npos) {
            lines.push_back({content, {}});
            break;
        }
        const std::size_t textEnd = feed > 0 && content[feed - 1] == '\r' ? feed - 1 : feed;
        lines.push_back({content.substr(0, textEnd), content.substr(textEnd, feed + 1 - textEnd)});
        content.remove_prefix(feed + 1);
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

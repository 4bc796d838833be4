#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace zandrel::tools {

// True when all of `text` is a number `value` can hold, which it then holds: "12x", "" and
// a number too large are refused, not read in part.
template <typename T>
bool ReadWholeNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace zandrel::tools

#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// Names are kept in the single-byte Windows-1252 set, one byte per character, as
// the roster and top-ten files hold them. These convert at the edge of the windows.

// A character a player may type into a name: printable, defined in the set, and
// safe in every file (no control characters, no TAB).
bool IsStorableNameByte(unsigned char code);

// The Unicode code point of a byte of the set (undefined bytes map to themselves).
char32_t Windows1252ToCodePoint(unsigned char code);

// The byte for a code point, or nothing when the set has no such character.
bool CodePointToWindows1252(char32_t codePoint, unsigned char& code);

std::string Windows1252ToUtf8(std::string_view bytes);

// Converts UTF-8 text to the set; false (and `bytes` unspecified) when any
// character is missing from the set or the UTF-8 is malformed.
bool Utf8ToWindows1252(std::string_view utf8, std::string& bytes);

}  // namespace zandrel

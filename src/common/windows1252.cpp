#include "common/windows1252.h"

#include <array>

namespace zandrel {

namespace {

// The bytes 0x80..0x9F, which the set fills with typographic characters instead
// of the control codes of Latin-1. Zero marks the five bytes the set leaves undefined.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

void AppendUtf8(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The next code point of UTF-8 text, or false when the text is malformed there.
// A character spelt with more bytes than it needs ("\xC1\x81" for "A") is
// malformed too: taking it would let two different texts name the same player.
bool NextCodePoint(std::string_view& utf8, char32_t& codePoint) {
    const unsigned char lead = static_cast<unsigned char>(utf8[0]);
    int length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1F;
        length = 2;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0F;
        length = 3;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07;
        length = 4;
        smallest = 0x10000;
    } else {
        return false;
    }
    if (utf8.size() < static_cast<std::size_t>(length)) {
        return false;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest) {
        return false;
    }
    utf8.remove_prefix(static_cast<std::size_t>(length));
    return true;
}

}  // namespace

bool IsStorableNameByte(unsigned char code) {
    if (code < 0x20 || code == 0x7F) {
        return false;
    }
    return code < 0x80 || code > 0x9F || kHighControlRange[code - 0x80] != 0;
}

char32_t Windows1252ToCodePoint(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F && kHighControlRange[code - 0x80] != 0) {
        return kHighControlRange[code - 0x80];
    }
    return code;
}

bool CodePointToWindows1252(char32_t codePoint, unsigned char& code) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        code = static_cast<unsigned char>(codePoint);
        return true;
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] != 0 && kHighControlRange[i] == codePoint) {
            code = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        AppendUtf8(Windows1252ToCodePoint(static_cast<unsigned char>(c)), out);
    }
    return out;
}

bool Utf8ToWindows1252(std::string_view utf8, std::string& bytes) {
    bytes.clear();
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        unsigned char code = 0;
        if (!NextCodePoint(utf8, codePoint) || !CodePointToWindows1252(codePoint, code)) {
            return false;
        }
        bytes += static_cast<char>(code);
    }
    return true;
}

}  // namespace zandrel

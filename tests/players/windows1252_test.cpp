/*
 * Checks the conversion of name text between Windows-1252 bytes and UTF-8, and which bytes a name
 * may store. IsStorableNameByte picks the bytes, and the round trip then shows that the two
 * converters undo each other on them. The refusal tests cover bytes and text that must not get
 * through.
 */
#include "common/windows1252.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(Windows1252Test, EveryStorableByteRoundTripsThroughUtf8) {
    int storable = 0;
    for (int code = 0; code < 256; ++code) {
        const unsigned char byte = static_cast<unsigned char>(code);
        if (!IsStorableNameByte(byte)) {
            continue;
        }
        ++storable;
        const std::string original(1, static_cast<char>(byte));
        std::string back;
        ASSERT_TRUE(Utf8ToWindows1252(Windows1252ToUtf8(original), back)) << code;
        EXPECT_EQ(back, original) << code;
    }
    // 95 printable ASCII, 27 typographic characters in 0x80..0x9F, 96 from 0xA0 up.
    EXPECT_EQ(storable, 95 + 27 + 96);
}

TEST(Windows1252Test, ControlsTabAndUndefinedBytesAreNotStorable) {
    for (int code : {0x00, 0x06, 0x09, 0x0A, 0x0D, 0x1F, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_FALSE(IsStorableNameByte(static_cast<unsigned char>(code))) << code;
    }
}

TEST(Windows1252Test, TypographicCharactersMapBothWays) {
    EXPECT_EQ(Windows1252ToUtf8("\x80\x99\xFF"), "\u20AC\u2122\u00FF");
    std::string bytes;
    ASSERT_TRUE(Utf8ToWindows1252("Zo\u00EB \u2014 \u0153uvre \u20AC", bytes));
    EXPECT_EQ(bytes, "Zo\xEB \x97 \x9Cuvre \x80");
}

// U+0100 is the first code point past 0xFF and has no byte in the set. \xC3 alone is a lead byte
// with nothing after it, and the \x80 in a\x80 has no lead byte.
TEST(Windows1252Test, CharactersOutsideTheSetOrBrokenUtf8AreRefused) {
    std::string bytes;
    // The last four spell "A", "_", U+00E9 and the euro sign with more bytes than they need.
    for (const char* text : {"\u4E2D", "\U0001F600", "\u0100", "\xC3", "\xFF", "a\x80", "\xC1\x81",
                             "\xC1\x9F", "\xE0\x83\xA9", "\xF0\x82\x82\xAC"}) {
        EXPECT_FALSE(Utf8ToWindows1252(text, bytes)) << text;
    }
}

}  // namespace
}  // namespace zandrel

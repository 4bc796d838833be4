// The conversions between stored names (Windows-1252 bytes) and the UTF-8 text
// the windows show and take. Any bytes and any text convert without a crash;
// every character of the set survives the trip out and back; text that converts
// into the set gives back exactly that text, so malformed UTF-8 never slips in
// as some other name.
#include "common/windows1252.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "players/plain_record.h"

namespace {

using namespace zandrel;

bool IsDefinedInTheSet(unsigned char code) {
    unsigned char back = 0;
    return CodePointToWindows1252(Windows1252ToCodePoint(code), back) && back == code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The input as stored bytes, shown and read back.
    bool allDefined = true;
    for (unsigned char code : input) {
        allDefined = allDefined && IsDefinedInTheSet(code);
        if (IsStorableNameByte(code)) {
            FUZZ_CHECK(IsDefinedInTheSet(code), "a byte a player may type is in the set");
            FUZZ_CHECK(Windows1252ToCodePoint(code) >= 0x20, "a storable byte is printable");
        }
    }
    const std::string shown = Windows1252ToUtf8(input);
    std::string stored;
    const bool storedBack = Utf8ToWindows1252(shown, stored);
    if (allDefined) {
        FUZZ_CHECK(storedBack && stored == input, "every character of the set survives the trip");
    }

    // The input as typed text.
    std::string bytes;
    if (Utf8ToWindows1252(input, bytes)) {
        FUZZ_CHECK(bytes.size() <= input.size(), "no character grows when stored");
        FUZZ_CHECK(Windows1252ToUtf8(bytes) == input,
                   "text that converts into the set gives back exactly that text");
        if (IsValidPlayerName(bytes)) {
            FUZZ_CHECK(bytes.front() != ' ' && bytes.back() != ' ', "a name has no outer blank");
        }
    }
    return 0;
}

// An unfinished game's file as anyone could have edited it, sealed with a
// checksum that matches, so that every check of the values is reached. Reading
// never crashes; a game that is read writes a text that reads back as the same
// game, and writes the very same text again.
#include "rules/unfinished_game.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandrel;
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const std::string& text : {input, SealedWithChecksum(input)}) {
        std::string why;
        const std::optional<UnfinishedGame> game = DecodeUnfinishedGame(text, &why);
        if (!game) {
            FUZZ_CHECK(!why.empty(), "a refusal gives its reason");
            continue;
        }
        const std::string written = EncodeUnfinishedGame(*game);
        const std::optional<UnfinishedGame> again = DecodeUnfinishedGame(written, &why);
        FUZZ_CHECK(again.has_value(), "what is written reads back");
        FUZZ_CHECK(EncodeUnfinishedGame(*again) == written, "and writes the same text again");
    }
    return 0;
}

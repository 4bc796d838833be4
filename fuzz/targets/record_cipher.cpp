// The roster cipher over any text: deciphering never fails, a line the program
// could have written gives back exactly its own bytes when enciphered again
// with its seed, and enciphering loses nothing but the one pair of codes the
// cipher folds together.
#include "players/record_cipher.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/random_source.h"
#include "fuzz_check.h"
#include "players/record_key.h"

namespace {

using zandrel::RecordCipher;

int UpperHexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of a pair written as the encipherment writes it, or -1: the seed
// zero-padded ("0A"), a data pair blank-padded (" A") and otherwise with no
// leading zero.
int WrittenPairValue(std::string_view pair, bool isSeed) {
    const int low = UpperHexValue(pair[1]);
    if (low < 0) {
        return -1;
    }
    if (pair[0] == ' ') {
        return isSeed ? -1 : low;
    }
    const int high = UpperHexValue(pair[0]);
    if (high < 0 || (high == 0 && !isSeed)) {
        return -1;
    }
    return high * 16 + low;
}

// The seed of a line that the encipherment could have produced with `key`, or 0.
// Besides the layout of the pairs, no pair may stand for the one value that
// (code + previous) mod 255 never reaches.
int SeedOfWrittenLine(std::string_view text, std::string_view key) {
    if (text.size() < 2 || text.size() % 2 != 0) {
        return 0;
    }
    const int seed = WrittenPairValue(text.substr(0, 2), true);
    if (seed < 1) {
        return 0;
    }
    zandrel::KeyCycle cycle(key);
    for (std::size_t j = 2; j < text.size(); j += 2) {
        const int value = WrittenPairValue(text.substr(j, 2), false);
        if (value < 0 || (value ^ cycle.Next()) == 255) {
            return 0;
        }
    }
    return seed;
}

bool IsFoldedPair(unsigned char a, unsigned char b) {
    return (a == 0 || a == 255) && (b == 0 || b == 255);
}

void CheckRoundTrip(std::string_view key, std::string_view plain, int seed) {
    const std::string line = zandrel::EncipherWithSeed(key, plain, seed);
    FUZZ_CHECK(line.size() == 2 + 2 * plain.size(), "cipher text is 2 + 2n long");
    FUZZ_CHECK(line.find_first_not_of("0123456789ABCDEF ") == std::string::npos,
               "cipher text is hexadecimal and blanks only");
    FUZZ_CHECK(SeedOfWrittenLine(line, key) == seed, "cipher text is in the written layout");
    FUZZ_CHECK(zandrel::CipherSeed(line) == seed, "the seed reads back");
    zandrel::SeededRandom unused(0);
    const std::string back = RecordCipher("D", key, line, unused);
    FUZZ_CHECK(back.size() == plain.size(), "one character per pair");
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto original = static_cast<unsigned char>(plain[i]);
        const auto deciphered = static_cast<unsigned char>(back[i]);
        FUZZ_CHECK(original == deciphered || IsFoldedPair(original, deciphered),
                   "deciphering inverts enciphering except for codes 0 and 255");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte picks the key and the seed for the round trip: mostly the
    // roster's own key, sometimes none or one taken from the input.
    const int selector = data[0];
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string_view key = zandrel::kRecordKey;
    if (selector % 4 == 2 && input.size() >= 3) {
        key = input.substr(0, 3);
        input.remove_prefix(3);
    } else if (selector % 4 == 3) {
        key = {};
    }

    zandrel::SeededRandom unused(0);
    const std::string plain = RecordCipher("D", key, input, unused);
    FUZZ_CHECK(plain.size() == (input.size() <= 2 ? 0 : (input.size() - 1) / 2),
               "one character per pair, a lone last character included");

    if (const int seed = SeedOfWrittenLine(input, key); seed != 0) {
        FUZZ_CHECK(zandrel::EncipherWithSeed(key, plain, seed) == input,
                   "a written line enciphers back to its own bytes");
    }

    CheckRoundTrip(key, input, 1 + selector % 255);
    CheckRoundTrip(key, plain, 255 - selector % 255);
    return 0;
}

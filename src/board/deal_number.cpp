/*
 * Turns a deal number into a repeatable stream of fractions, draws new numbers from another random
 * source, and reads typed ones. Drawing and parsing both keep to the range from kFirstDealNumber
 * to kLastDealNumber.
 */
#include "board/deal_number.h"

#include <charconv>

namespace zandrel {

double DealNumberRandom::Rnd() {
    // SplitMix64: one addition, three mixing steps, then the top 53 bits as a
    // fraction, which a double holds exactly.
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

DealNumber DrawDealNumber(RandomSource& random) {
    random.Randomize();
    const auto drawn = static_cast<DealNumber>(random.Rnd() * kLastDealNumber);
    // A draw of 0.5 gives 499,999,999 and so deal 500,000,000; the other branch catches a source
    // that returns 1.0.
    return drawn < kLastDealNumber ? drawn + kFirstDealNumber : kLastDealNumber;
}

std::optional<DealNumber> ParseDealNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // Ten characters leave room for a leading zero before nine digits.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text rejects trailing characters, as in "12a".
    if (error != std::errc{} || end != text.data() + text.size() || value < kFirstDealNumber ||
        value > kLastDealNumber) {
        return std::nullopt;
    }
    return static_cast<DealNumber>(value);
}

}  // namespace zandrel

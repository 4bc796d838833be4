/*
 * Enciphers by chaining: each character code is added to the pair value before it, taken modulo
 * 255 and XORed with the next key code, so one value feeds into the next. The seed stands in for
 * the value before the first character and is written at the front, where deciphering finds it.
 * Reading back forgives malformed pairs, while WrittenLength uses the strict pair reader to tell
 * how far a text can be relied on.
 */
#include "players/record_cipher.h"

#include "common/rounding.h"

namespace zandrel {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// A pair (or a lone last character) as the files hold it: blanks around it are
// dropped and the leading hex digits count; anything else reads as 0.
int ReadHexPair(std::string_view pair) {
    // " A" gives 10, "4G" gives 4 and "G1" gives 0.
    while (!pair.empty() && pair.front() == ' ') {
        pair.remove_prefix(1);
    }
    int value = 0;
    for (char c : pair) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            break;
        }
        value = value * 16 + digit;
    }
    return value;
}

// A pair exactly as enciphering writes it, give or take case and padding; -1
// for anything else.
int ReadWrittenPair(char high, char low) {
    // The low digit is required, so "A " gives -1 here although ReadHexPair takes it as 10.
    const int lowDigit = HexDigitValue(low);
    if (lowDigit < 0) {
        return -1;
    }
    if (high == ' ') {
        return lowDigit;
    }
    const int highDigit = HexDigitValue(high);
    return highDigit < 0 ? -1 : highDigit * 16 + lowDigit;
}

int DrawSeed(RandomSource& random) {
    random.Randomize();
    // A draw of 0.5 gives 5000, then 5000 % 255 = 155, so the seed is 156.
    const long long drawn = RoundHalfEven(random.Rnd() * 10000.0);
    return static_cast<int>(drawn % 255) + 1;
}

std::string Decipher(std::string_view key, std::string_view text) {
    std::string out;
    if (text.size() <= 2) {
        return out;
    }
    // Rounds up so that a lone last character counts as a pair.
    out.reserve((text.size() - 1) / 2);
    int previous = ReadHexPair(text.substr(0, 2));
    KeyCycle cycle(key);
    for (std::size_t j = 2; j < text.size(); j += 2) {
        const int value = ReadHexPair(text.substr(j, 2));
        const int x = cycle.Next() ^ value;
        // Undoes the modulo: with previous 200 and x 10, the code is 255 + 10 - 200 = 65.
        const int code = x <= previous ? 255 + x - previous : x - previous;
        out += static_cast<char>(static_cast<unsigned char>(code));
        previous = value;
    }
    return out;
}

}  // namespace

std::string EncipherWithSeed(std::string_view key, std::string_view text, int seed) {
    std::string out;
    out.reserve(2 + 2 * text.size());
    out += kHexDigits[seed / 16];
    out += kHexDigits[seed % 16];

    KeyCycle cycle(key);
    int previous = seed;
    for (char c : text) {
        const int code = static_cast<unsigned char>(c);
        // Code 65 after 200 leaves 265 % 255 = 10; a key code of 75 turns that into 65, written
        // "41".
        const int value = ((code + previous) % 255) ^ cycle.Next();
        out += value < 16 ? ' ' : kHexDigits[value / 16];
        out += kHexDigits[value % 16];
        previous = value;
    }
    return out;
}

int CipherSeed(std::string_view cipherText) {
    return ReadHexPair(cipherText.substr(0, 2));
}

std::size_t WrittenLength(std::string_view key, std::string_view text) {
    constexpr int kFoldedCode = 255;
    if (text.size() < 2 || ReadWrittenPair(text[0], text[1]) < 1) {
        return 0;
    }
    KeyCycle cycle(key);
    std::size_t length = 0;
    for (std::size_t j = 2; j + 1 < text.size(); j += 2, ++length) {
        // Under a key code of 75, the pair "B4" (180) gives 255 and ends the count.
        const int value = ReadWrittenPair(text[j], text[j + 1]);
        // Enciphering takes its sums modulo 255 before the key, so 255 never
        // comes out of it: only damage puts it there.
        if (value < 0 || (cycle.Next() ^ value) == kFoldedCode) {
            break;
        }
    }
    return length;
}

std::string RecordCipher(std::string_view mode, std::string_view key, std::string_view text,
                         RandomSource& random) {
    if (mode == "E") {
        return EncipherWithSeed(key, text, DrawSeed(random));
    }
    if (mode == "D") {
        return Decipher(key, text);
    }
    return {};
}

}  // namespace zandrel

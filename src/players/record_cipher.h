#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/random_source.h"

namespace zandrel {

// The key runs 1, 2, 3, 1, 2, 3... and starts over on every call:
// the codes of the key, one per character of the text.
class KeyCycle {
  public:
    explicit KeyCycle(std::string_view key) : key_(key) {}
    int Next() {
        if (key_.empty()) {
            return 0;
        }
        const unsigned char code = static_cast<unsigned char>(key_[position_]);
        position_ = (position_ + 1) % key_.size();
        return code;
    }

  private:
    std::string_view key_;
    std::size_t position_ = 0;
};

// Turns a single-byte text into printable hexadecimal and back, keyed by a short
// text. Mode "E" enciphers with a fresh seed drawn from `random` (reseeded first),
// "D" deciphers; any other mode, lower case included, gives an empty text.
// The cipher text is the seed as two zero-padded hex digits, then one pair per
// character, right-aligned with a space ("3F", " A").
std::string RecordCipher(std::string_view mode, std::string_view key, std::string_view text,
                         RandomSource& random);

// Mode "E" with the seed given (1 to 255) instead of drawn.
std::string EncipherWithSeed(std::string_view key, std::string_view text, int seed);

// The seed a cipher text starts with, as deciphering reads it.
int CipherSeed(std::string_view cipherText);

// How many leading characters of mode "D"'s plain text come out of the text as
// mode "E" writes it: a seed of 1 to 255, then whole pairs of two hexadecimal
// digits or a blank and one (either case, either padding: a flipped case or
// padding changes no value), each a value enciphering gives. Each character
// depends on its own pair and the one before, so from the first pair that is
// damaged or missing on, the plain text could be anything.
std::size_t WrittenLength(std::string_view key, std::string_view text);

}  // namespace zandrel

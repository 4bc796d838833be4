/*
 * Checks a text cipher against hand-worked values, round trips and odd input. Each case builds a
 * random source that hands out chosen draws, so the seed is known, then enciphers in mode "E" and
 * usually deciphers the result in mode "D". The seed leads the cipher text as two hex digits,
 * which is why deciphering needs only the text and the key.
 */
#include "players/record_cipher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "players/scripted_random.h"

namespace zandrel {
namespace {

using testing::DrawForSeed;
using testing::ScriptedRandom;

constexpr std::string_view kKey = "abc";

// The scripted source holds a single draw, worked back from the wanted seed: seed 16 becomes
// 0.0015, which the cipher turns into 16 again.
std::string EncipherWithSeed(int seed, std::string_view text, std::string_view key = kKey) {
    ScriptedRandom random({DrawForSeed(seed)});
    return RecordCipher("E", key, text, random);
}

std::string Decipher(std::string_view text, std::string_view key = kKey) {
    ScriptedRandom unused({0.0});
    return RecordCipher("D", key, text, unused);
}

TEST(RecordCipherTest, WorkedExampleChainsOnTheEncipheredValueAndCyclesTheKey) {
    // Seed 16, then for each 'A' (65): ((65 + prev) mod 255) xor a/b/c/a.
    // 81^0x61=0x30, 113^0x62=0x13, 84^0x63=0x37, 120^0x61=0x19.
    EXPECT_EQ(EncipherWithSeed(16, "AAAA"), "1030133719");
    EXPECT_EQ(Decipher("1030133719"), "AAAA");
}

TEST(RecordCipherTest, EmptyTextIsTheSeedAlone) {
    // 200 is 0xC8. With no characters to encipher, only the two seed digits remain.
    EXPECT_EQ(EncipherWithSeed(200, ""), "C8");
    // Text shorter than the seed, or the seed alone, holds no characters and gives an empty
    // string.
    for (std::string_view shortText : {"", "C", "C8"}) {
        EXPECT_EQ(Decipher(shortText), "") << shortText;
    }
}

TEST(RecordCipherTest, SeedIsZeroPaddedAndOneDigitValuesAreSpacePadded) {
    // Seed 7, '_' (95): (95 + 7) mod 255 = 0x66, xor 'a' 0x61 = 7.
    const std::string cipher = EncipherWithSeed(7, "_");
    EXPECT_EQ(cipher, "07 7");
    EXPECT_EQ(Decipher(cipher), "_");
}

// Both ties are exact in binary (1/32 and 3/32), so they really test the rounding. Half up would
// turn 312.5 into 313 and seed 59; half down would turn 937.5 into 937 and seed 173. The seed is
// the rounded number mod 255, plus 1.
TEST(RecordCipherTest, SeedDrawIsRoundedHalfToEvenAndReseededEveryCall) {
    struct Case {
        double draw;
        const char* seedDigits;
    };
    // 312.5 -> 312 -> seed 58; 937.5 -> 938 -> seed 174; 9999.9 -> 10000 -> seed 56.
    for (const Case& c : {Case{0.03125, "3A"}, Case{0.09375, "AE"}, Case{0.99999, "38"},
                          Case{0.0, "01"}, Case{0.0254, "FF"}}) {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(RecordCipher("E", kKey, "", random), c.seedDigits) << c.draw;
        EXPECT_EQ(random.reseeds, 1);
    }
}

// Codes 0 and 255 are left out because they are equal mod 255 and cannot be told apart once
// enciphered.
TEST(RecordCipherTest, EveryCodeFrom1To254SurvivesEverySeed) {
    std::string all;
    for (int code = 1; code <= 254; ++code) {
        all += static_cast<char>(code);
    }
    for (int seed = 1; seed <= 255; ++seed) {
        ASSERT_EQ(Decipher(EncipherWithSeed(seed, all)), all) << "seed " << seed;
    }
}

// With seed 7 both codes sum to 7 mod 255 and come back as 255. With seed 255 both sum to 0 and
// come back as 0.
TEST(RecordCipherTest, CodesZeroAnd255FoldTogether) {
    struct Case {
        int seed;
        char plain;
        char expected;
    };
    for (const Case& c : {Case{255, '\0', '\0'}, Case{255, '\xFF', '\0'}, Case{7, '\0', '\xFF'},
                          Case{7, '\xFF', '\xFF'}}) {
        // The count constructor keeps a zero byte as a one-character string; a C string would end
        // there and be empty.
        const std::string cipher = EncipherWithSeed(c.seed, std::string(1, c.plain));
        EXPECT_EQ(Decipher(cipher), std::string(1, c.expected))
            << "seed " << c.seed << " code " << int(static_cast<unsigned char>(c.plain));
    }
}

TEST(RecordCipherTest, OnlyExactUpperCaseModesWork) {
    ScriptedRandom random({0.5});
    for (std::string_view mode : {"e", "d", "", "EE", "X", " E"}) {
        EXPECT_EQ(RecordCipher(mode, kKey, "Ann", random), "") << mode;
    }
    // A refused mode returns before the random source is reseeded.
    EXPECT_EQ(random.reseeds, 0);
}

TEST(RecordCipherTest, SameTextTwiceDiffersWithTheSeedAndDeciphersAlike) {
    ScriptedRandom random({DrawForSeed(40), DrawForSeed(41)});
    // The literal is split after \x06 because a hex escape takes in every hex digit that follows,
    // so "1000" would become part of it.
    const std::string first = RecordCipher("E", kKey,
                                           "Ann\x06"
                                           "1000\x06",
                                           random);
    const std::string second = RecordCipher("E", kKey,
                                            "Ann\x06"
                                            "1000\x06",
                                            random);
    EXPECT_NE(first, second);
    EXPECT_EQ(Decipher(first), Decipher(second));
    EXPECT_EQ(Decipher(first),
              "Ann\x06"
              "1000\x06");
    // The key cycle starts over on every call: the same seed gives the same line.
    EXPECT_EQ(EncipherWithSeed(40,
                               "Ann\x06"
                               "1000\x06"),
              first);
}

TEST(RecordCipherTest, CipherTextIsPrintableHexOfTheRightLength) {
    SeededRandom random(99);
    std::mt19937 texts(7);
    for (int round = 0; round < 500; ++round) {
        std::string plain(texts() % 40, '\0');
        for (char& c : plain) {
            c = static_cast<char>(texts() % 256);
        }
        const std::string cipher = RecordCipher("E", kKey, plain, random);
        ASSERT_EQ(cipher.size(), 2 + 2 * plain.size());
        ASSERT_EQ(cipher.find_first_not_of("0123456789ABCDEF "), std::string::npos) << cipher;
        // A space may pad a character's pair but not the seed's.
        ASSERT_EQ(cipher.substr(0, 2).find(' '), std::string::npos) << cipher;
    }
}

TEST(RecordCipherTest, DecipherReadsLowerCaseDigitsAndALoneLastCharacter) {
    const std::string cipher = EncipherWithSeed(174, "Zandrel");
    std::string lower = cipher;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Seed 174 is "AE", so there are letters to lower and the next check is not an empty one.
    ASSERT_NE(lower, cipher);
    EXPECT_EQ(Decipher(lower), "Zandrel");
    // The odd digit deciphers to an eighth character. Its value is left open; the seven before it
    // must not change.
    const std::string longer = Decipher(cipher + "4");
    ASSERT_EQ(longer.size(), 8u);
    EXPECT_EQ(longer.substr(0, 7), "Zandrel");
}

}  // namespace
}  // namespace zandrel

/*
 * Checks what the entry fee and a win do to a player's bankroll, how the average score is rounded,
 * and the status line made from these figures. Charging the fee is also what counts a game, so the
 * average divides by games begun. The status tests run from plain players to names beyond ASCII
 * and a translated line.
 */
#include "scoring/player_money.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/translation.h"
#include "players/player_status.h"

namespace zandrel {
namespace {

PlayerRecord Player(std::int32_t bankroll, std::int32_t games, std::string name = "Ann") {
    PlayerRecord player;
    player.gblPlayerName = std::move(name);
    player.gblBankroll = bankroll;
    player.gblGamesPlayed = games;
    return player;
}

struct AverageCase {
    std::int32_t bankroll;
    std::int32_t games;
    std::int16_t average;
};

std::ostream& operator<<(std::ostream& out, const AverageCase& c) {
    return out << c.bankroll << " over " << c.games;
}

class AverageTable : public ::testing::TestWithParam<AverageCase> {};

// The average is a 16-bit number, and a result that does not fit becomes 0 instead of being cut
// down.
TEST_P(AverageTable, RoundedHalfToEvenAndZeroOutOfRange) {
    EXPECT_EQ(AverageScore(Player(GetParam().bankroll, GetParam().games)), GetParam().average);
}

// Halves go to the even neighbour: 5 over 2 is 2.5 and gives 2, 7 over 2 is 3.5 and gives 4. The
// range is judged after rounding, so 65533 over 2 gives 32766, while 65535 over 2 rounds to 32768
// and gives 0. No games at all also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Bankrolls, AverageTable,
    ::testing::Values(AverageCase{5, 2, 2}, AverageCase{7, 2, 4}, AverageCase{-5, 2, -2},
                      AverageCase{-7, 2, -4}, AverageCase{1000, 0, 0}, AverageCase{0, 1, 0},
                      AverageCase{10, 3, 3}, AverageCase{20, 3, 7}, AverageCase{-1000, 2, -500},
                      AverageCase{32767, 1, 32767}, AverageCase{32768, 1, 0},
                      AverageCase{-32768, 1, -32768}, AverageCase{-32769, 1, 0},
                      AverageCase{65535, 2, 0}, AverageCase{65533, 2, 32766},
                      AverageCase{INT32_MAX, 1, 0}, AverageCase{INT32_MIN, 1, 0}));

// The fee of 1000 uses up the whole starting bankroll. A bankroll of exactly 0 still shows an
// average, unlike a negative one.
TEST(ChargeEntryFee, NewPlayerDealsToANilBankroll) {
    PlayerRecord player = Player(1000, 0);
    ChargeEntryFee(player);
    EXPECT_EQ(player.gblBankroll, 0);
    EXPECT_EQ(player.gblGamesPlayed, 1);
    EXPECT_EQ(PlayerStatusText(player), "Player: Ann     Bankroll: $0     Average Score: $0");
}

// There is room for just 10 more of debt, so the fee of 1000 is cut short at INT32_MIN, and the
// game is counted all the same.
TEST(ChargeEntryFee, DebtStopsAtTheEdgeInsteadOfWrapping) {
    PlayerRecord player = Player(INT32_MIN + 10, 5);
    ChargeEntryFee(player);
    EXPECT_EQ(player.gblBankroll, INT32_MIN);
    EXPECT_EQ(player.gblGamesPlayed, 6);
}

// The game was already counted when its fee was charged; counting it here again would halve the
// average of this player.
TEST(CreditFinalScore, WinAddsTheFinalScoreAndCountsNoGame) {
    PlayerRecord player = Player(0, 1);
    CreditFinalScore(player, 5605);
    EXPECT_EQ(player.gblBankroll, 5605);
    EXPECT_EQ(player.gblGamesPlayed, 1);
}

TEST(CreditFinalScore, FortuneStopsAtTheEdgeInsteadOfWrapping) {
    PlayerRecord player = Player(INT32_MAX - 10, 5);
    CreditFinalScore(player, 5605);
    EXPECT_EQ(player.gblBankroll, INT32_MAX);
}

TEST(PlayerStatusText, NegativeBankrollHasNoAverage) {
    PlayerRecord player = Player(1000, 0, "Bob");
    ChargeEntryFee(player);
    ChargeEntryFee(player);
    EXPECT_EQ(player.gblBankroll, -1000);
    EXPECT_EQ(PlayerStatusText(player), "Player: Bob     Bankroll: -$1,000");
}

// 12500 over 3 games is 4166.67, shown as $4,167.
TEST(PlayerStatusText, WinningPlayerShowsTheAverage) {
    EXPECT_EQ(PlayerStatusText(Player(12500, 3, "Cy")),
              "Player: Cy     Bankroll: $12,500     Average Score: $4,167");
}

// The line is UTF-8 as a whole, so a translation's own letters and the name's both survive.
TEST(PlayerStatusText, NameBeyondAsciiComesOutInUtf8) {
    EXPECT_EQ(PlayerStatusText(Player(2500, 2, "Jos\xE9 \x80")),
              "Player: Jos\u00E9 \u20AC     Bankroll: $2,500     Average Score: $1,250");
}

TEST(PlayerStatusText, TranslationPutsThePiecesInItsOwnOrder) {
    // The translator is asked with the whole line and its numbered places, before the values go
    // in. Changing the source text therefore means changing it here too; other texts are handed
    // back unchanged.
    InstallTextTranslator([](const char*, const char* source, const char*, int) {
        return std::string(source) == "Player: %1     Bankroll: %2     Average Score: %3"
                   ? std::string("%3 \u00D8 | %2 | %1")
                   : std::string(source);
    });
    const std::string text = PlayerStatusText(Player(12500, 3, "Cy"));
    // The translator is shared by the whole program, so it is taken out before the check and
    // cannot reach into later tests.
    InstallTextTranslator(nullptr);
    EXPECT_EQ(text, "$4,167 \u00D8 | $12,500 | Cy");
}

}  // namespace
}  // namespace zandrel

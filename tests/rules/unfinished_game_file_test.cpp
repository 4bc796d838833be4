/*
 * Writes, finds and forgets a player's saved game in a temporary folder, then checks how a found
 * game is squared with the player's record. The file path comes from the player's name, and
 * FindUnfinishedGame is given that name again to compare with the one inside the file. Reconcile
 * touches no file: it weighs the kept stage, games played and bankroll against the record to
 * decide whether to resume, charge, credit or turn the game away.
 */
#include "rules/unfinished_game_file.h"

#include <gtest/gtest.h>

#include "board/deal.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::TempFolder;

// The 4 games and 6000 bankroll are the fixed side of the reconcile table below, so changing them
// here changes what its rows mean.
UnfinishedGame DealtGame(const std::string& name) {
    UnfinishedGame game;
    game.playerName = name;
    game.gamesPlayed = 4;
    game.bankroll = 6000;
    DealNumberedBoard(game.board, 77);
    return game;
}

TEST(UnfinishedGameFileTest, EachPlayerHasAFileOfTheirOwnInsideTheFolder) {
    const std::filesystem::path folder = "/data/Zandrel";
    // The name is spelled as the hex of its bytes: A is 41 and n is 6e, giving 416e6e. Upper and
    // lower case therefore give different files even on a file system that ignores case.
    EXPECT_EQ(UnfinishedGameFile(folder, "Ann"), folder / "game-416e6e.sav");
    EXPECT_NE(UnfinishedGameFile(folder, "ann"), UnfinishedGameFile(folder, "Ann"));
    // A name that reads as a path stays a name inside the folder.
    EXPECT_EQ(UnfinishedGameFile(folder, "../x").parent_path(), folder);
}

TEST(UnfinishedGameFileTest, KeptGameIsFoundAndForgotten) {
    const TempFolder folder;
    const std::filesystem::path file = UnfinishedGameFile(folder.path(), "Ann");
    // With no file there is simply no game, which is not an error.
    EXPECT_FALSE(FindUnfinishedGame(file, "Ann").game);
    ASSERT_TRUE(KeepUnfinishedGame(file, DealtGame("Ann")));
    const FoundGame found = FindUnfinishedGame(file, "Ann");
    ASSERT_TRUE(found.game) << found.why;
    EXPECT_EQ(found.game->board.dealNumber, 77u);
    EXPECT_FALSE(found.setAsideAs);
    // Keeping a game must not leave its .tmp neighbour behind.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    ASSERT_TRUE(ForgetUnfinishedGame(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(ForgetUnfinishedGame(file)) << "nothing to forget is no failure";
}

struct SetAsideCase {
    const char* name;
    // Called twice on the same path within a test, so it must write the file afresh each time.
    std::function<void(const std::filesystem::path&)> spoil;
};

class SetAsideTest : public ::testing::TestWithParam<SetAsideCase> {};

// A file that cannot be trusted is never read as a game and never written over:
// it is renamed beside, once per damaged file, and the reason given.
TEST_P(SetAsideTest, DamagedOrForeignFileIsSetAsideUnread) {
    const TempFolder folder;
    const std::filesystem::path file = UnfinishedGameFile(folder.path(), "Ann");
    GetParam().spoil(file);
    // Read before the search, because the search renames the file away; the bytes are needed to
    // show that the renamed copy is unchanged.
    const std::string bytes = testing::ReadBytes(file);
    const FoundGame found = FindUnfinishedGame(file, "Ann");
    EXPECT_FALSE(found.game);
    ASSERT_TRUE(found.setAsideAs);
    EXPECT_FALSE(found.why.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(testing::ReadBytes(*found.setAsideAs), bytes);

    // The original path is free again after the rename, so a second damaged file can appear there.
    // It must get a name of its own, or it would replace the first.
    GetParam().spoil(file);
    const FoundGame again = FindUnfinishedGame(file, "Ann");
    ASSERT_TRUE(again.setAsideAs);
    EXPECT_NE(*again.setAsideAs, *found.setAsideAs) << "the first one is kept too";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetAsideTest,
    ::testing::Values(SetAsideCase{"Garbage",
                                   [](const std::filesystem::path& f) {
                                       testing::WriteBytes(f, "\x01\x02junk");
                                   }},
                      SetAsideCase{"Torn",
                                   [](const std::filesystem::path& f) {
                                       // Cuts a valid save for the right player to its first 900
                                       // bytes, so the missing end alone is what spoils it.
                                       testing::WriteBytes(
                                           f,
                                           EncodeUnfinishedGame(DealtGame("Ann")).substr(0, 900));
                                   }},
                      SetAsideCase{"AnotherPlayers",
                                   [](const std::filesystem::path& f) {
                                       // This save is whole and well formed but names Bob while
                                       // lying at Ann's path, so only the name inside can give it
                                       // away.
                                       testing::WriteBytes(f,
                                                           EncodeUnfinishedGame(DealtGame("Bob")));
                                   }}),
    [](const ::testing::TestParamInfo<SetAsideCase>& info) { return info.param.name; });

struct ReconcileCase {
    const char* name;
    // Stage of the kept game; the two numbers after it belong to the player's record, and the test
    // compares the two sides.
    GameStage stage;
    std::int32_t gamesPlayed;
    std::int32_t bankroll;
    Reconciled expected;
};

class ReconcileTest : public ::testing::TestWithParam<ReconcileCase> {};

// The kept game says 4 games played and 6000 in the bank with its fee paid;
// a win's final score would be 9000.
TEST_P(ReconcileTest, FeeAndWinCountOnceAgainstTheRoster) {
    UnfinishedGame game = DealtGame("Ann");
    game.stage = GetParam().stage;
    PlayerRecord player;
    player.gblPlayerName = "Ann";
    player.gblGamesPlayed = GetParam().gamesPlayed;
    player.gblBankroll = GetParam().bankroll;
    EXPECT_EQ(Reconcile(game, player, 9000), GetParam().expected);
}

// Games played and bankroll must both fit. The fee is 1000, so a record of 3 games and 7000 means
// it was not yet taken, while 3 games with 6000 fits nothing. A win lifts 6000 by 9000, so 15000
// means it was already credited; 5 games and 14000 show a further fee paid since, and the kept
// game is foreign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReconcileTest,
    ::testing::Values(
        ReconcileCase{"InPlayAsLeft", GameStage::InPlay, 4, 6000, Reconciled::Resume},
        ReconcileCase{"FeePaidAsLeft", GameStage::FeePaid, 4, 6000, Reconciled::Resume},
        ReconcileCase{"FeeNotYetTaken", GameStage::FeePaid, 3, 7000,
                      Reconciled::ChargeFeeThenResume},
        ReconcileCase{"FeeTakenTwiceIsForeign", GameStage::FeePaid, 5, 5000, Reconciled::Foreign},
        ReconcileCase{"BankrollMovedElsewhere", GameStage::InPlay, 4, 6100, Reconciled::Foreign},
        ReconcileCase{"OneGameFewerSameMoney", GameStage::InPlay, 3, 6000, Reconciled::Foreign},
        ReconcileCase{"WinNotYetCredited", GameStage::WonUncredited, 4, 6000,
                      Reconciled::CreditWin},
        ReconcileCase{"WinCredited", GameStage::WonUncredited, 4, 15000,
                      Reconciled::AlreadyCredited},
        ReconcileCase{"WinAndANewGame", GameStage::WonUncredited, 5, 14000, Reconciled::Foreign}),
    [](const ::testing::TestParamInfo<ReconcileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zandrel

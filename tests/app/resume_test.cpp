/*
 * Starts the program over a folder that already holds a roster and an unfinished game, and checks
 * what becomes of that game. Each test writes the roster first, since the helpers read and alter
 * the tester's stored record, then the kept game, and only then loads the window. The outcome is
 * read from the files on disk as well as from the window. Whether a won game is still owed its
 * score shows in how its games and bankroll compare with the roster's.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>

#include "app/main_window_fixture.h"
#include "board/deal.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "players/temp_folder.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/unfinished_game_file.h"
#include "scoring/top_ten.h"
#include "support/board_text.h"

namespace zandrel::testing::resume {
namespace {

class ResumeTest : public MainWindowTest {
  protected:
    std::filesystem::path GameFile() const {
        return UnfinishedGameFile(folder.path().toStdString(), kPlayerName);
    }

    PlayersFile Roster() {
        return PlayersFile((folder.path() + "/players.dat").toStdString(), cipherRandom_);
    }

    // Read from the file at each call, so it shows what was saved and not what the window holds in
    // memory. The load is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    PlayerRecord OnDisk() {
        PlayerRecord player;
        EXPECT_TRUE(Roster().LoadPlayer(kPlayerName, player));
        return player;
    }

    // The roster's one player as a kept game left them.
    void SetRoster(std::int32_t games, std::int32_t bankroll) {
        // The stored record is read and changed, not built anew, so its other fields survive the
        // save.
        PlayerRecord player = OnDisk();
        player.gblGamesPlayed = games;
        player.gblBankroll = bankroll;
        ASSERT_TRUE(Roster().SavePlayerRecord(player));
    }

    // Loads as a returning player who chooses the tester from the list.
    void LoadAgain() {
        // Set up before Load(), which shows the player list and does not return until a player has
        // been chosen there.
        WhenModalShows(
            [](QWidget& list) {
                auto* names = list.findChild<QListWidget*>("lstNames");
                for (int row = 0; row < names->count(); ++row) {
                    if (names->item(row)->text().startsWith(kPlayerName)) {
                        names->setCurrentRow(row);
                    }
                }
                static_cast<frmPlayerList&>(list).ChoosePlayer();
            },
            2);
        ASSERT_TRUE(window->Load());
    }

    // A royal flush played off a board of its five cards: the game won, its
    // final score not yet in the bankroll.
    UnfinishedGame WonGameLeftUncredited(std::int32_t games, std::int32_t bankroll) {
        // The play goes through the real judge and ApplyPlay, so the tally is what such a play
        // earns. `games` and `bankroll` are the player's figures kept with the game; each test
        // sets them against the roster's.
        UnfinishedGame game;
        game.playerName = kPlayerName;
        game.stage = GameStage::WonUncredited;
        game.gamesPlayed = games;
        game.bankroll = bankroll;
        game.board = BoardFromText("AS KS QS JS 10S");
        MarkCards(game.board, {CardFromText("AS"), CardFromText("KS"), CardFromText("QS"),
                               CardFromText("JS"), CardFromText("10S")});
        ApplyPlay(game.board, game.tally, Judge(game.board, game.board.Selection));
        game.board.gblGameInProgress = false;
        return game;
    }

  private:
    SeededRandom cipherRandom_{3};
};

// The file stops after its stage line. Its exact bytes must turn up again under the ".damaged"
// name, and the player's count of 1 is the new game alone.
TEST_F(ResumeTest, DamagedFileIsToldSetAsideAndANewGameIsPaidFor) {
    WriteRosterOfOne(true, false, true);
    WriteBytes(GameFile(), "zandrel-unfinished-game 1\nstage 1\n");
    LoadAgain();
    bool told = false;
    for (const MessageRequest& message : effects.Messages()) {
        told |= message.text.find("could not be read back") != std::string::npos;
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(ReadBytes(GameFile().string() + ".damaged"), "zandrel-unfinished-game 1\nstage 1\n");
    EXPECT_TRUE(window->board().gblGameInProgress);
    EXPECT_EQ(window->player().gblGamesPlayed, 1);
    EXPECT_TRUE(std::filesystem::exists(GameFile())) << "the new game is kept in its place";
}

TEST_F(ResumeTest, WinLeftUncreditedIsCreditedOnceAtTheNextStart) {
    WriteRosterOfOne(true, false, true);
    const std::int32_t bankroll = OnDisk().gblBankroll;
    // Roster and kept game agree on 3 games and on the bankroll, which means the score has not
    // been added yet.
    SetRoster(3, bankroll);
    const UnfinishedGame won = WonGameLeftUncredited(3, bankroll);
    ASSERT_TRUE(KeepUnfinishedGame(GameFile(), won));
    const std::int32_t finalScore = FinalScore(won.tally, won.board.gblCardsOnBoard);

    LoadAgain();
    // Credited, then a new game paid for.
    EXPECT_EQ(OnDisk().gblBankroll, bankroll + finalScore - 1000);
    // The win was already among the 3 games, so only the new deal adds one.
    EXPECT_EQ(OnDisk().gblGamesPlayed, 4);
    TopTenList topTen;
    ASSERT_TRUE(LoadTopTen(folder.path().toStdString() + "/", topTen));
    int rows = 0;
    for (const TopTenEntry& row : topTen.gblTopTen) {
        rows += row.name == kPlayerName && row.score == finalScore;
    }
    EXPECT_EQ(rows, 1);

    // The next start finds the new game, and the win is not credited again.
    window = std::make_unique<MainWindow>(
        MainWindowServices{effects, random, folder.path() + "/", folder.path() + "/",
                           [this] { ++programEnds; }, desktop, folder.path() + "/zandrel"});
    LoadAgain();
    // The figures are the same as after the first start: the game already paid for is taken up
    // again, with no second fee of $1,000 and no fifth game.
    EXPECT_EQ(OnDisk().gblBankroll, bankroll + finalScore - 1000);
    EXPECT_EQ(OnDisk().gblGamesPlayed, 4);
}

TEST_F(ResumeTest, WinAlreadyCreditedIsNotCreditedAgain) {
    WriteRosterOfOne(true, false, true);
    const std::int32_t bankroll = OnDisk().gblBankroll;
    const UnfinishedGame won = WonGameLeftUncredited(3, bankroll);
    const std::int32_t finalScore = FinalScore(won.tally, won.board.gblCardsOnBoard);
    // Here the roster is ahead of the kept game by exactly the final score, the sign that the win
    // was credited before the file could be cleared. Only the new deal's $1,000 may come off; a
    // second credit would leave the bankroll too high by the whole score.
    SetRoster(3, bankroll + finalScore);
    ASSERT_TRUE(KeepUnfinishedGame(GameFile(), won));

    LoadAgain();
    EXPECT_EQ(OnDisk().gblBankroll, bankroll + finalScore - 1000);
    EXPECT_TRUE(effects.Messages().empty());
}

TEST_F(ResumeTest, AGameFromAnotherRosterIsSetAsideNotPlayed) {
    WriteRosterOfOne(true, false, true);
    const std::int32_t bankroll = OnDisk().gblBankroll;
    UnfinishedGame game;
    game.playerName = kPlayerName;
    // Neither figure fits the roster, whose player has no games yet and $40,000 more. Deal number
    // 5 marks the kept game, so any other number on the board shows that it was not taken up.
    game.gamesPlayed = 9;
    game.bankroll = bankroll - 40000;
    DealNumberedBoard(game.board, 5);
    ASSERT_TRUE(KeepUnfinishedGame(GameFile(), game));

    LoadAgain();
    EXPECT_TRUE(std::filesystem::exists(GameFile().string() + ".foreign"));
    EXPECT_EQ(window->player().gblGamesPlayed, 1);
    EXPECT_NE(window->board().dealNumber, 5u);
}

// Another player's kept game is theirs: it is neither played nor touched when
// this player starts.
TEST_F(ResumeTest, EachPlayerHasTheirOwnUnfinishedGame) {
    WriteRosterOfOne(true, false, true);
    PlayerRecord other;
    ASSERT_TRUE(Roster().AppendNewPlayer("Other", other));
    UnfinishedGame theirs;
    theirs.playerName = "Other";
    // The figures of one paid deal: one game, and $1,000 less than the new record holds.
    theirs.gamesPlayed = 1;
    theirs.bankroll = other.gblBankroll - 1000;
    DealNumberedBoard(theirs.board, 5);
    const std::filesystem::path theirFile =
        UnfinishedGameFile(folder.path().toStdString(), "Other");
    ASSERT_TRUE(KeepUnfinishedGame(theirFile, theirs));
    const std::string before = ReadBytes(theirFile);

    LoadAgain();
    // With two names in the list, the checks below mean something only if the tester was the one
    // chosen.
    ASSERT_EQ(window->player().gblPlayerName, kPlayerName);
    EXPECT_NE(window->board().dealNumber, 5u);
    EXPECT_EQ(ReadBytes(theirFile), before);
    EXPECT_TRUE(std::filesystem::exists(GameFile()));
}

}  // namespace
}  // namespace zandrel::testing::resume

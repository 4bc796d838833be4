#include <QAbstractButton>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "common/money.h"
#include "self_player.h"

namespace zandrel::testing {
namespace {

// Deals and plays whole games with the mouse alone, choosing plays as the
// self-playing simulator does, to the end of each game.
class WholeGameTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(WholeGameTest, PlaysFromTheDealToTheEndWithTheMouse) {
    random = SeededRandom(static_cast<std::uint64_t>(GetParam()));
    LoadWithSound(false);
    Board& board = window->board();
    sim::SelfPlayer player(static_cast<std::uint64_t>(GetParam()));
    bool lostWindowShown = false;
    WhenModalShows([&](QWidget& shown) {
        if (shown.objectName() == "frmGameStats") {
            lostWindowShown = true;
            shown.findChild<QAbstractButton*>("btnOK")->click();
        }
    });
    ResultsWatcher results("btnClose", *window);
    const std::int32_t bankrollBefore = window->player().gblBankroll;

    int plays = 0;
    while (board.gblGameInProgress && plays < 300) {
        const sim::Choice choice = player.Choose(board);
        ASSERT_FALSE(choice.cards.empty()) << "the game goes on with no play to make";
        for (CardId k : choice.cards) {
            LeftClick(k);
        }
        RightClick();
        // A refused set keeps its marks; take them off again by clicking them.
        for (CardId k : choice.cards) {
            if (board.cards.GetUser2(k) == -1) {
                LeftClick(k);
            }
        }
        ++plays;
    }
    EXPECT_FALSE(board.gblGameInProgress);
    EXPECT_LT(plays, 300);
    const bool won = window->tally().gblGameScore >= 1000;
    EXPECT_EQ(lostWindowShown, !won);
    EXPECT_EQ(results.scoreboardSeen, won);
    if (won) {
        // The scoreboard counted the whole final score into the bankroll, and the
        // top ten opened exactly when that score beat its tenth row.
        EXPECT_EQ(window->player().gblBankroll, bankrollBefore + window->tally().gblGameScore);
        EXPECT_EQ(results.finalScoreShown,
                  QString::fromStdString(FormatMoney(window->tally().gblGameScore)) + " ");
        EXPECT_EQ(results.topTenHighlight.has_value(), window->tally().gblGameScore > 3000);
    }
    EXPECT_TRUE(window->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace zandrel::testing

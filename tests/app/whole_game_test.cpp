#include <QAbstractButton>

#include "app/main_window_fixture.h"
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
    WhenModalShows([&](QWidget& stats) {
        lostWindowShown = true;
        stats.findChild<QAbstractButton*>("btnOK")->click();
    });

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
    EXPECT_TRUE(window->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace zandrel::testing

/*
 * Ties the number of a deal to the cards on the board, the window caption, the fee and the menu
 * commands that choose, repeat or replace a deal. The expected grid is worked out apart from the
 * window, by dealing the same number onto a fresh board. Replies to message boxes are queued with
 * AnswerNext before the command that asks, because trigger() returns only when the command has run
 * its course. The last tests drive the dialog by itself, for the texts that enable OK and the
 * names its controls carry.
 */
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/choose_deal_dialog.h"
#include "app/main_window_fixture.h"
#include "board/deal.h"
#include "players/qt/player_list_window.h"

namespace zandrel::testing {
namespace {

// Uses a default-constructed board and no window, so the grid follows from the number alone and
// can serve as the reference.
Board NumberedBoard(DealNumber number) {
    Board board;
    DealNumberedBoard(board, number);
    return board;
}

class DealNumberWindowTest : public MainWindowTest {
  protected:
    // Chooses "Choose Deal..." and types `text` into its box; OK or Cancel.
    void ChooseDeal(const QString& text, bool pressOk = true) {
        // The handler has to be in place before trigger(), which blocks while the dialog is up.
        WhenModalShows(
            [text, pressOk](QWidget& dialog) {
                auto* box = dialog.findChild<QLineEdit*>("txtDealNumber");
                // The box may open with a number in it. Selecting the text makes the typed keys
                // replace it; otherwise 777 typed behind a 5 would read 5777.
                box->selectAll();
                QTest::keyClicks(box, text);
                // click() does nothing on a disabled button, so with pressOk the text must be one
                // that the dialog accepts, or the dialog stays open.
                dialog.findChild<QPushButton*>(pressOk ? "btnOK" : "btnCancel")->click();
            },
            0);
        Find<QAction>("MenuFileChooseDeal")->trigger();
    }

    QString Caption() const { return window->windowTitle(); }
};

TEST_F(DealNumberWindowTest, EveryDealShowsItsNumberInTheCaptionAndIsTheCoresDealOfIt) {
    LoadWithSound(false);
    const Board& board = window->board();
    ASSERT_GE(board.dealNumber, kFirstDealNumber);
    EXPECT_EQ(Caption(), QString("Zandrel - Deal %1").arg(board.dealNumber));
    EXPECT_EQ(board.BoardGrid, NumberedBoard(board.dealNumber).BoardGrid);
}

TEST_F(DealNumberWindowTest, AChosenDealLaysTheCardsOfItsNumberForTheFee) {
    LoadWithSound(false);
    // Read after the first deal, so the differences checked below belong to the chosen deal alone.
    const auto bankroll = window->player().gblBankroll;
    const auto games = window->player().gblGamesPlayed;
    effects.AnswerNext(MessageAnswer::Yes);  // forfeit the game on the board
    ChooseDeal("12345");
    const Board& board = window->board();
    EXPECT_EQ(board.dealNumber, 12345u);
    EXPECT_EQ(board.BoardGrid, NumberedBoard(12345).BoardGrid);
    EXPECT_EQ(Caption(), "Zandrel - Deal 12345");
    EXPECT_EQ(window->player().gblBankroll, bankroll - 1000);
    EXPECT_EQ(window->player().gblGamesPlayed, games + 1);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "Exit Game?");
}

TEST_F(DealNumberWindowTest, RefusingToForfeitOrCancellingLeavesTheGameAsItWas) {
    LoadWithSound(false);
    // A copy, not a reference: otherwise the board would later be compared with itself.
    const auto grid = window->board().BoardGrid;
    const auto number = window->board().dealNumber;
    const auto bankroll = window->player().gblBankroll;

    effects.AnswerNext(MessageAnswer::No);
    ChooseDeal("12345");
    EXPECT_EQ(effects.Messages().size(), 1u);

    // No answer is queued because none should be asked for. The message count is a running total,
    // so it still stands at 1 from the refusal above.
    ChooseDeal("777", false);
    EXPECT_EQ(effects.Messages().size(), 1u) << "a cancelled choice asks nothing";

    EXPECT_EQ(window->board().BoardGrid, grid);
    EXPECT_EQ(window->board().dealNumber, number);
    EXPECT_TRUE(window->board().gblGameInProgress);
    EXPECT_EQ(window->player().gblBankroll, bankroll);
    EXPECT_EQ(Caption(), QString("Zandrel - Deal %1").arg(number));
}

TEST_F(DealNumberWindowTest, ASameDealKeepsTheNumberAndANewGameDrawsAnother) {
    LoadWithSound(false);
    effects.AnswerNext(MessageAnswer::Yes);
    ChooseDeal("4242");
    effects.AnswerNext(MessageAnswer::Yes);  // restart: the same deal again
    Find<QAction>("MenuFileRestart")->trigger();
    EXPECT_EQ(window->board().dealNumber, 4242u);
    EXPECT_EQ(window->board().BoardGrid, NumberedBoard(4242).BoardGrid);
    EXPECT_EQ(Caption(), "Zandrel - Deal 4242");

    effects.AnswerNext(MessageAnswer::Yes);
    Find<QAction>("MenuFileNewGame")->trigger();
    // The test does not fix the new number, so it asks only that it differs from 4242.
    EXPECT_NE(window->board().dealNumber, 4242u);
    EXPECT_EQ(Caption(), QString("Zandrel - Deal %1").arg(window->board().dealNumber));
}

TEST_F(DealNumberWindowTest, TheSameNumberLaysTheSameCardsAfterARestart) {
    LoadWithSound(false);
    effects.AnswerNext(MessageAnswer::Yes);
    ChooseDeal("31337");
    const auto before = window->board().BoardGrid;
    // Assigning the new window alone would build it while the old one still existed. The copied
    // grid outlives the reset.
    window.reset();

    window = std::make_unique<MainWindow>(
        MainWindowServices{effects, random, folder.path() + "/", folder.path() + "/",
                           [this] { ++programEnds; }, desktop, folder.path() + "/zandrel"});
    // Load() brings up the player list and waits for it, so the choice of the first row is
    // arranged beforehand.
    WhenModalShows(
        [](QWidget& list) {
            list.findChild<QListWidget*>("lstNames")->setCurrentRow(0);
            static_cast<frmPlayerList&>(list).ChoosePlayer();
        },
        2);
    ASSERT_TRUE(window->Load());
    // Loading has already dealt a game, and choosing a number asks again whether to forfeit it.
    effects.AnswerNext(MessageAnswer::Yes);
    ChooseDeal("31337");
    EXPECT_EQ(window->board().BoardGrid, before);
}

struct TypedCase {
    const char* text;
    bool accepted;
};

class ChooseDealBoxTest : public MainWindowTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ChooseDealBoxTest, OkTakesOnlyANumberTheGameCanDeal) {
    ChooseDealDialog dialog(*window, 5);
    auto* box = dialog.findChild<QLineEdit*>("txtDealNumber");
    EXPECT_EQ(box->text(), "5");
    // For the empty case no key is typed at all, so OK must go off through the clearing itself,
    // although the 5 was acceptable.
    box->clear();
    QTest::keyClicks(box, GetParam().text);
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnOK")->isEnabled(), GetParam().accepted)
        << GetParam().text;
}

// The accepted numbers run from 1 up to nine nines. Zero is refused however it is written, as 0 or
// 00.
INSTANTIATE_TEST_SUITE_P(Texts, ChooseDealBoxTest,
                         ::testing::Values(TypedCase{"12345", true}, TypedCase{"1", true},
                                           TypedCase{"999999999", true}, TypedCase{"0", false},
                                           TypedCase{"", false}, TypedCase{"abc", false},
                                           TypedCase{"00", false}));

TEST_F(MainWindowTest, TheChooseDealControlsCarryNames) {
    ChooseDealDialog dialog(*window, 0);
    EXPECT_FALSE(dialog.accessibleName().isEmpty());
    for (const char* name : {"txtDealNumber", "btnOK", "btnCancel"}) {
        auto* control = dialog.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
    }
}

}  // namespace
}  // namespace zandrel::testing

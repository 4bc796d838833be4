#include "board/qt/keyboard_play.h"

#include <gmock/gmock.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"
#include "support/board_text.h"
#include "support/qt/accessible_names.h"
#include "support/qt/crispness.h"

namespace zandrel::testing {
namespace {

using ::testing::ElementsAre;

// Seven standing columns (the eighth closed), empty cells at the tops of
// columns 2 and 3, nines side by side at the foot, and pairs enough left over
// that the game goes on after any play the tests make.
constexpr std::string_view kKeyboardBoard =
    "2C .  .  KS 7C 8D JH\n"
    "4H 3D .  QS 2S 4D 6H\n"
    "9H 9S 9D KC 2D 3H 5C";

class KeyboardPlayWindowTest : public MainWindowTest {
  protected:
    void Press(Qt::Key key) { QTest::keyClick(&window->surface(), key); }

    void PressTimes(Qt::Key key, int times) {
        for (int i = 0; i < times; ++i) {
            Press(key);
        }
    }

    // The card under the frame, 0 when the frame is hidden.
    CardId Framed() const {
        const auto& focused = window->surface().focusedCard();
        return focused ? static_cast<CardId>(focused->card) : kNoCard;
    }

    // The frame shows the card where the board has it now.
    void ExpectFrameOn(const char* card) {
        const CardId k = CardFromText(card);
        ASSERT_EQ(Framed(), k) << "expected " << card << "\n" << BoardToText(window->board());
        const FocusedCard& focused = *window->surface().focusedCard();
        const CardArea area = VisibleCardArea(window->board(), k);
        EXPECT_EQ(focused.area, QRect(area.x, area.y, area.width, area.height));
        EXPECT_EQ(focused.column, window->board().cards.GetUser3(k));
        EXPECT_EQ(focused.row, window->board().cards.GetUser4(k));
    }
};

TEST_F(KeyboardPlayWindowTest, TheFrameMovesOverEmptyCellsAndTheClosedColumn) {
    LoadBoard(kKeyboardBoard);
    EXPECT_EQ(Framed(), kNoCard) << "hidden until the first arrow key";
    Press(Qt::Key_Right);
    ExpectFrameOn("9H");
    Press(Qt::Key_Up);
    ExpectFrameOn("4H");
    PressTimes(Qt::Key_Up, 2);
    ExpectFrameOn("9H");  // past the top card, round to the bottom one
    Press(Qt::Key_Right);
    ExpectFrameOn("9S");
    PressTimes(Qt::Key_Up, 2);
    ExpectFrameOn("9S");  // the empty cell above 3D is skipped
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    ExpectFrameOn("9D");  // alone in its column
    PressTimes(Qt::Key_Right, 4);
    ExpectFrameOn("5C");
    Press(Qt::Key_Right);
    ExpectFrameOn("9H");  // the closed eighth column is skipped, round to the first
    PressTimes(Qt::Key_Up, 2);
    Press(Qt::Key_Right);
    ExpectFrameOn("3D");  // no card in that row of column 2: the nearest one
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    ExpectFrameOn("6H");  // round from the first column to the last standing one
}

TEST_F(KeyboardPlayWindowTest, SpaceMarksFiveCardsAndRefusesTheSixthAsClicksDo) {
    LoadBoard(kKeyboardBoard);
    Board& board = window->board();
    Press(Qt::Key_Down);
    for (int i = 0; i < 5; ++i) {
        Press(Qt::Key_Space);
        Press(Qt::Key_Right);
    }
    EXPECT_EQ(board.gblSelectedCount, 5);
    EXPECT_EQ(board.Selection[4], CardFromText("2D"));
    EXPECT_TRUE(window->surface().focusedCard()->marked == false);
    Press(Qt::Key_Space);  // 3H, a sixth card
    EXPECT_EQ(board.gblSelectedCount, 5);
    EXPECT_EQ(board.cards.GetUser2(CardFromText("3H")), 0);
    EXPECT_EQ(window->table().FailedPlayCount(), 1);
    EXPECT_THAT(effects.Sounds(), ElementsAre("Bloop2.wav", "Bloop2.wav", "Bloop2.wav",
                                              "Bloop2.wav", "Bloop2.wav", "Error.wav"));

    effects.Clear();
    Press(Qt::Key_Left);
    Press(Qt::Key_Space);
    EXPECT_EQ(board.cards.GetUser2(CardFromText("2D")), 0) << "Space again unmarks";
    EXPECT_EQ(board.Selection[4], kNoCard);
    EXPECT_THAT(effects.Sounds(), ElementsAre("Bloop.wav"));
    EXPECT_FALSE(window->surface().focusedCard()->marked);
}

TEST_F(KeyboardPlayWindowTest, SpaceDrawsTheSameMarkAsAClick) {
    LoadBoard(kKeyboardBoard);
    LeftClick(CardFromText("9S"));
    const QImage clicked = window->surface().canvas();
    LeftClick(CardFromText("9S"));
    Press(Qt::Key_Right);  // the frame comes back on the card last clicked
    ExpectFrameOn("9S");
    Press(Qt::Key_Space);
    EXPECT_EQ(window->surface().canvas(), clicked);
}

TEST_F(KeyboardPlayWindowTest, EnterPlaysAPairTheFrameFollowsAndUndoBringsItBack) {
    LoadBoard(kKeyboardBoard);
    Board& board = window->board();
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    ExpectFrameOn("9S");
    effects.Clear();
    Press(Qt::Key_Return);

    EXPECT_GT(window->tally().gblGameScore, 0);
    EXPECT_EQ(board.gblSelectedCount, 0);
    EXPECT_EQ(board.BoardGrid[2][7], CardFromText("3D"));
    EXPECT_EQ(board.cards.GetCardX(CardFromText("9S")), CardTable::kOffBoard);
    const auto sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "buttup.wav"), 2);
    ExpectFrameOn("3D");  // the card that dropped into the played card's cell

    Find<QAction>("MenuFileUndo")->trigger();
    EXPECT_EQ(board.BoardGrid[2][7], CardFromText("9S"));
    EXPECT_EQ(window->tally().gblGameScore, 0);
    ExpectFrameOn("3D");  // back up a row with its card
    Press(Qt::Key_Down);
    ExpectFrameOn("9S");
}

TEST_F(KeyboardPlayWindowTest, AnEmptiedColumnHandsTheFrameToTheColumnThatClosesUp) {
    LoadBoard(kKeyboardBoard);
    Board& board = window->board();
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    ExpectFrameOn("9D");
    Press(Qt::Key_Enter);
    ASSERT_EQ(board.gblColsLeft, 6) << BoardToText(board);
    ExpectFrameOn("KC");
    EXPECT_EQ(window->surface().focusedCard()->column, 3);
    QAccessibleInterface* cell = window->surface().TableItem()->focusChild();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "King of Clubs");
    EXPECT_EQ(cell->text(QAccessible::Description), "Column 3, row 7, not marked");
}

TEST_F(KeyboardPlayWindowTest, AMouseClickHidesTheFrame) {
    LoadBoard(kKeyboardBoard);
    Press(Qt::Key_Down);
    LeftClick(CardFromText("KS"));
    EXPECT_EQ(Framed(), kNoCard);
    EXPECT_EQ(window->board().cards.GetUser2(CardFromText("KS")), -1) << "the click still marks";
    Press(Qt::Key_Down);
    ExpectFrameOn("KS");
}

TEST_F(KeyboardPlayWindowTest, ANewDealStartsWithTheFrameHidden) {
    LoadBoard(kKeyboardBoard);
    Press(Qt::Key_Down);
    window->table().DealBoard();
    EXPECT_EQ(Framed(), kNoCard);
    Press(Qt::Key_Down);
    EXPECT_EQ(Framed(), window->board().BoardGrid[1][7]);
}

TEST_F(KeyboardPlayWindowTest, TheBoardHasTheKeyboardAndEveryControlHasAName) {
    LoadWithSound(true);
    EXPECT_EQ(window->surface().focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(ControlsWithoutAccessibleName(*window), std::vector<std::string>{});
}

// Run by the ratio-two pass of the window tests (QT_SCALE_FACTOR=2).
TEST_F(KeyboardPlayWindowTest, TheBoardAndItsStripsAreDrawnAtTheScreensDensityAtPixelRatioTwo) {
    if (!OnPixelRatioTwo()) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    LoadBoard(kKeyboardBoard);
    LeftClick(CardFromText("9S"));
    EXPECT_GT(FineDetailBlocks(window->surface()), 2000);
    for (const char* strip : {"lblFilledStatus(0)", "lblFilledStatus(1)"}) {
        EXPECT_EQ(Find<QLabel>(strip)->pixmap().devicePixelRatio(), 2.0) << strip;
    }
}

}  // namespace
}  // namespace zandrel::testing

/*
 * Drives a real main window through loading, dealing, repainting and closing, and checks what a
 * player would see, hear and be charged. Apart from the second-copy test, each test loads through
 * LoadWithSound, which writes a one-player roster, chooses that player and runs on to the first
 * deal. The tests then read the board, the named widgets, the drawn canvas, the saved roster or
 * the recorded sounds, waits and messages. The recorder is emptied once the player is chosen, so
 * counts taken after a load start there. Tests that need another state write it straight into the
 * board before asking the window to repaint, deal or close.
 */
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/main_window_fixture.h"
#include "board/card_library/deck_lock.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/board_surface.h"
#include "board/qt/mark_picture.h"
#include "players/players_file.h"
#include "ui/button_3d.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

// Matches by exact equality, so the argument must be the very float the wait was recorded with:
// 0.025f finds waits of 0.025f and no near neighbours.
int CountWaits(const RecordingEffects& effects, float seconds) {
    const auto waits = effects.Waits();
    return static_cast<int>(std::count(waits.begin(), waits.end(), seconds));
}

// Checks that the grid and the cards agree: User3 holds a card's column, User4 its row, and its
// position follows from both. The card in column 3, row 7 belongs at left + 213, top + 350.
TEST_F(MainWindowTest, FirstDealLaysEveryCardOnceAndTheWindowIsReady) {
    LoadWithSound(true);
    const Board& board = window->board();
    std::map<CardId, int> seen;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 7; ++r) {
            const CardId k = board.BoardGrid[c][r];
            ++seen[k];
            EXPECT_EQ(board.cards.GetUser3(k), c);
            EXPECT_EQ(board.cards.GetUser4(k), r);
            EXPECT_EQ(board.cards.GetCardX(k), board.gblBoardLeft + c * 71);
            EXPECT_EQ(board.cards.GetCardY(k), board.gblBoardTop + r * 50);
        }
    }
    // 8 columns of 7 rows give 56 cells, so 56 different keys mean no card was dealt twice; one
    // duplicate would leave 55. An empty cell would add kNoCard as a key, which the next check
    // rules out.
    EXPECT_EQ(seen.size(), 56u);
    EXPECT_EQ(seen.count(kNoCard), 0u);
    EXPECT_EQ(board.gblCardsOnBoard, 56);
    EXPECT_EQ(board.gblColsLeft, 8);

    EXPECT_EQ(window->windowTitle(), QString("Zandrel - Deal %1").arg(board.dealNumber));
    // The buttons are looked up by object name with the index in brackets, so renaming one makes
    // the lookup return null and stops the test here.
    for (int i = 0; i < 8; ++i) {
        const auto* button = Find<Button3D>(QString("Command3D2(%1)").arg(i).toUtf8());
        ASSERT_NE(button, nullptr) << i;
        EXPECT_TRUE(button->isVisible()) << i;
    }
    EXPECT_TRUE(Find<Button3D>("Command3D2(2)")->isEnabled());
    EXPECT_EQ(Find<Panel3D>("lblHand(0)")->caption(), "1 Pair\r$50");
    EXPECT_EQ(Find<Panel3D>("lblHand(8)")->caption(), "Royal Flush\r$2,000");
    EXPECT_EQ(Find<Panel3D>("lblTimer")->caption(), "  Timer Bonus: $2,000  ");
    EXPECT_EQ(Find<Panel3D>("c_score")->caption(), "Game:  $0");
    EXPECT_TRUE(Find<Panel3D>("c_score")->isVisible());
    EXPECT_TRUE(Find<QMenu>("MenuGame")->isEnabled());
    EXPECT_TRUE(Find<QAction>("MenuViewHint")->isEnabled());
    EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
}

TEST_F(MainWindowTest, NewDealShufflesChargesAndRingsInOrder) {
    window->player().gblBankroll = 1000;
    LoadWithSound(true);
    EXPECT_EQ(window->player().gblBankroll, 0);
    EXPECT_EQ(window->player().gblGamesPlayed, 1);

    // Entry 0 is the first call recorded after the player was chosen, since the load clears the
    // recorder at that point. The fixed indexes below depend on that.
    const auto script = effects.Script();
    // The shuffle message slides in, the fan waits 0.1 s twelve times, the
    // message lingers and rolls up, fourteen deal snaps, and the closing ding.
    const std::vector<std::string> opening(script.begin(), script.begin() + 14);
    // One transition, twelve short waits and one long wait make 14 entries, indexes 0 to 13, which
    // is why the roll-up of the message is looked for from index 14.
    std::vector<std::string> expected{"transition ClickBg.wav"};
    for (int i = 0; i < 12; ++i) {
        expected.push_back("wait 0.1");
    }
    expected.push_back("wait 2.5");
    EXPECT_EQ(opening, expected);
    const auto sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "deal.wav"), 14);
    EXPECT_EQ(script[14], "sound message2.wav");
    EXPECT_EQ(script[15], "transition message2.wav");
    EXPECT_EQ(script[16], "wait 0.01");
    // The deal ends on its bell; then the player's preferences check the sound box,
    // which clicks.
    ASSERT_GE(script.size(), 2u);
    EXPECT_EQ(script[script.size() - 2], "sound-async ding.wav");
    EXPECT_EQ(script.back(), "sound Clickbg.wav");
    EXPECT_EQ(CountWaits(effects, 0.025f), 27);
}

// With sound on, the deal plays deal.wav fourteen times; with it off, fourteen waits of 0.05 s are
// expected and no deal.wav, so the deal still takes visible time.
TEST_F(MainWindowTest, WithSoundOffTheDealWaitsFourteenTimes) {
    LoadWithSound(false);
    EXPECT_EQ(CountWaits(effects, 0.05f), 14);
    const auto sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "deal.wav"), 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ding.wav"), 0);
    // The window movements sound whatever the preference.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ClickBg.wav"), 1);
}

// The flag has to be set before DealBoard, which reads it as a request for one replay and clears
// it again. The grid and bankroll are copied first so that they can be compared with the live ones
// afterwards.
TEST_F(MainWindowTest, SameDealReplaysTheBoardAndChargesNothing) {
    LoadWithSound(false);
    const auto first = window->board().BoardGrid;
    const auto bankroll = window->player().gblBankroll;
    window->board().gblSameDeal = true;
    window->table().DealBoard();
    EXPECT_EQ(window->board().BoardGrid, first);
    EXPECT_EQ(window->player().gblBankroll, bankroll);
    EXPECT_FALSE(window->board().gblSameDeal);
}

// Where on the surface each logical pixel of a card face lands, as an image.
QImage SurfaceImage(MainWindow& window) {
    return window.surface().canvas();
}

// Drawing a face onto the surface may round a channel by one.
::testing::AssertionResult SameColor(const QColor& shown, const QColor& drawn) {
    // The largest of the three channel differences decides, and up to 2 passes: red 100 against
    // 102 is accepted, 100 against 103 is not. Alpha is not compared.
    const int worst =
        std::max({std::abs(shown.red() - drawn.red()), std::abs(shown.green() - drawn.green()),
                  std::abs(shown.blue() - drawn.blue())});
    if (worst <= 2) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "shown " << shown.name().toStdString() << ", drawn " << drawn.name().toStdString();
}

TEST_F(MainWindowTest, RepaintAfterClearingDrawsEveryCardAndMark) {
    LoadWithSound(false);
    Board& board = window->board();
    // Mark the bottom card of column 3 by hand, as a click would.
    const CardId marked = board.BoardGrid[3][7];
    // A mark is recorded in three places, the card's own User2, the Selection slot and the count,
    // and they are set together so that the board is consistent when it is repainted.
    board.cards.SetUser2(marked, -1);
    board.Selection[0] = marked;
    board.gblSelectedCount = 1;

    // Wiping the surface first means that whatever is found below was drawn by the repaint and is
    // not left over from the deal.
    window->surface().ClearToBackground();
    window->table().RepaintWholeWindow();

    const QImage shown = SurfaceImage(*window);
    CardFaces faces;
    for (int c = 1; c <= 8; ++c) {
        const CardId bottom = board.BoardGrid[c][7];
        const QImage face = faces.Face(bottom, shown.devicePixelRatio()).toImage();
        const QPoint at(board.cards.GetCardX(bottom), board.cards.GetCardY(bottom));
        // The lower half of each bottom card lies under no mark and no other card.
        for (const QPoint inCard : {QPoint(35, 70), QPoint(10, 90), QPoint(60, 60)}) {
            EXPECT_TRUE(SameColor(shown.pixelColor(at + inCard), face.pixelColor(inCard)))
                << "column " << c;
        }
        // Rows lie 50 apart, so the card in row 2 covers this one from 50 down; the sample at (8,
        // 8) falls in the strip that stays uncovered.
        const CardId top = board.BoardGrid[c][1];
        const QImage topFace = faces.Face(top, shown.devicePixelRatio()).toImage();
        const QPoint topAt(board.cards.GetCardX(top), board.cards.GetCardY(top));
        EXPECT_TRUE(
            SameColor(shown.pixelColor(topAt + QPoint(8, 8)), topFace.pixelColor(QPoint(8, 8))));
    }
    const QImage mark = MakeMarkPicture(shown.devicePixelRatio()).toImage();
    const QPoint markAt(board.cards.GetCardX(marked) + kMarkOffsetX,
                        board.cards.GetCardY(marked) + kMarkOffsetY);
    EXPECT_TRUE(
        SameColor(shown.pixelColor(markAt + QPoint(20, 10)), mark.pixelColor(QPoint(20, 10))));
}

TEST_F(MainWindowTest, RepaintWithNoGameInProgressShowsOnlyTheBackground) {
    LoadWithSound(false);
    // The middle of the bottom card in column 1: one column step of 71 plus 35 across, seven row
    // steps of 50 plus 48 down. A card was there after the load, so one drawn by mistake would
    // show at this point.
    const QPoint cardCentre(window->board().gblBoardLeft + 71 + 35,
                            window->board().gblBoardTop + 7 * 50 + 48);
    window->board().gblGameInProgress = false;
    window->table().RepaintWholeWindow();
    const QColor shown = SurfaceImage(*window).pixelColor(cardCentre);
    // The background has only blue in it, so any red or green here would come from something else.
    // Blue is left unchecked because it changes with height.
    EXPECT_EQ(shown.red(), 0);
    EXPECT_EQ(shown.green(), 0);
}

// With no game in progress no cards are drawn, so the two samples near the left edge see the bare
// gradient.
TEST_F(MainWindowTest, BackgroundRunsFromBlackToBlue) {
    LoadWithSound(false);
    window->board().gblGameInProgress = false;
    window->table().RepaintWholeWindow();
    const QImage shown = SurfaceImage(*window);
    const int x = 5;
    const QColor top = shown.pixelColor(x, 40);
    const QColor bottom = shown.pixelColor(x, window->surface().height() - 60);
    EXPECT_LT(top.blue(), 40);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_EQ(bottom.red(), 0);
}

// One way of closing the window: the state of the game and the answer queued for the question,
// then whether the question should appear and whether the program should end.
struct CloseCase {
    bool gameInProgress;
    MessageAnswer answer;
    bool expectQuestion;
    bool expectEnd;
};

class MainWindowCloseTest : public MainWindowTest,
                            public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MainWindowCloseTest, AsksOnlyWhileAGameIsOn) {
    LoadWithSound(false);
    const CloseCase& c = GetParam();
    window->board().gblGameInProgress = c.gameInProgress;
    const auto grid = window->board().BoardGrid;
    // Drops what the load recorded, so that the messages counted below come from the close alone.
    effects.Clear();
    effects.AnswerNext(c.answer);
    QCloseEvent close;
    // sendEvent delivers the event before it returns and leaves it owned by the caller, so its
    // accepted flag can be read straight afterwards.
    QCoreApplication::sendEvent(window.get(), &close);

    const auto messages = effects.Messages();
    // This must stop the test on a mismatch, because messages[0] is read next.
    ASSERT_EQ(messages.size(), c.expectQuestion ? 1u : 0u);
    if (c.expectQuestion) {
        EXPECT_EQ(messages[0].text,
                  "Do you want to forfeit the current game and the $1,000 entry fee?");
        EXPECT_EQ(messages[0].title, "Exit Current Game?");
        EXPECT_EQ(messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
    }
    EXPECT_EQ(close.isAccepted(), c.expectEnd);
    // The fixture hands the window a callback that only counts, so ending the program leaves the
    // test process running.
    EXPECT_EQ(programEnds, c.expectEnd ? 1 : 0);
    // Closing leaves the board as it was, even when the answer is Yes and the program ends.
    EXPECT_EQ(window->board().BoardGrid, grid);
    EXPECT_EQ(window->board().gblGameInProgress, c.gameInProgress);
}

// In the last case No is queued but no question is expected, so the close must go through without
// consulting the answer.
INSTANTIATE_TEST_SUITE_P(Answers, MainWindowCloseTest,
                         ::testing::Values(CloseCase{true, MessageAnswer::No, true, false},
                                           CloseCase{true, MessageAnswer::Yes, true, true},
                                           CloseCase{false, MessageAnswer::No, false, true}));

TEST_F(MainWindowTest, SecondCopyIsRefusedWithTheStartUpMessage) {
    DeckLock firstCopy;
    // The lock is taken before Load and stays in scope throughout it, standing in for a running
    // copy that uses the same folder. Load is called directly because LoadWithSound requires it to
    // succeed.
    ASSERT_EQ(firstCopy.InitializeDeck({(folder.path() + "/zandrel.lock").toStdString()}), 1);
    EXPECT_FALSE(window->Load());
    const auto messages = effects.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Another copy of Zandrel is using the game's data -- close it and start the game "
              "again, or, "
              "if you feel no other copy is running, just restart your computer to correct this "
              "problem.");
    EXPECT_EQ(messages[0].title, "Zandrel");
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(window->board().gblGameInProgress);
}

TEST_F(MainWindowTest, LayoutSpacesTheHandPanelsEvenlyAboveTheStatusBar) {
    LoadWithSound(false);
    const auto* status = Find<Panel3D>("Panel3D1");
    // The left margin of the first panel is also the gap expected between neighbours. With a gap
    // of 10 and panels 80 wide, they would start at 10, 100, 190 and so on.
    const int gap = Find<Panel3D>("lblHand(0)")->x();
    for (int k = 1; k < 9; ++k) {
        const auto* previous = Find<Panel3D>(QString("lblHand(%1)").arg(k - 1).toUtf8());
        const auto* panel = Find<Panel3D>(QString("lblHand(%1)").arg(k).toUtf8());
        EXPECT_EQ(panel->x(), previous->x() + gap + panel->width());
        EXPECT_EQ(panel->y(), previous->y());
        EXPECT_LT(panel->y() + panel->height(), status->y());
    }
    // Toolbar buttons 300 twips (20 pixels) apart, from the right: 5 4 6 2 3 0 1 7.
    const int order[] = {5, 4, 6, 2, 3, 0, 1, 7};
    // Compares neighbours rather than fixed positions, so the width of the window does not matter.
    // The first pass expects button 5 to lie 20 pixels right of button 4.
    for (int i = 1; i < 8; ++i) {
        const auto* right = Find<Button3D>(QString("Command3D2(%1)").arg(order[i - 1]).toUtf8());
        const auto* left = Find<Button3D>(QString("Command3D2(%1)").arg(order[i]).toUtf8());
        EXPECT_EQ(right->x() - left->x(), 20);
    }
}

}  // namespace
}  // namespace zandrel::testing

namespace zandrel::testing {
namespace {

TEST_F(MainWindowTest, FirstDealChargesTheChosenPlayerAndSavesTheRoster) {
    LoadWithSound(false);
    EXPECT_EQ(Find<Panel3D>("c_PlayerStatus")->caption(),
              "Player: Tester     Bankroll: $0     Average Score: $0");
    EXPECT_TRUE(Find<Panel3D>("c_PlayerStatus")->isVisible());

    SeededRandom cipherRandom(5);
    // Reads the roster back from disk through a separate PlayersFile, so the charge must have been
    // saved and not just changed in the window's own record. Its random seed differs from the one
    // the fixture wrote the roster with.
    PlayersFile roster((folder.path() + "/players.dat").toStdString(), cipherRandom);
    PlayerRecord stored;
    ASSERT_TRUE(roster.LoadPlayer("Tester", stored));
    EXPECT_EQ(stored.gblBankroll, 0);
    EXPECT_EQ(stored.gblGamesPlayed, 1);
}

}  // namespace
}  // namespace zandrel::testing

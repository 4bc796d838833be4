/*
 * Drives the main window with clicks, key presses and menu commands, then checks the grid, the
 * tallies, the panels and the recorded effects. A test loads a board from text or deals one, marks
 * cards with left clicks and plays them with a right click. Sounds, waits and messages land in
 * `effects`, whose `onCall` hook also lets a test act in the middle of a play. Order matters:
 * whatever answers a window or message is set up before the action that opens it, because that
 * action returns only once the window is closed. In the board texts the last line is row 7, the
 * foot of the columns.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/main_window_fixture.h"
#include "app/quick_start_closer.h"
#include "app/results_watcher.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "rules/qt/message_window.h"
#include "shell/qt/instructions_window.h"
#include "support/board_text.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

using ::testing::ElementsAre;

// Two nines at the foot of columns 1 and 2, a lone nine of diamonds in column 3,
// and columns 4..8 of two cards each, with a pair of kings that keeps the game going.
constexpr std::string_view kPairBoard =
    "2C 3D .  KS 7C 8D JH QS\n"
    "9H 9S 9D KC 2D 3H 5C 6D";

// Checks that each card's own record agrees with its grid cell: User3 holds the column, User4 the
// row, the position matches the cell, and a card counts as blocked unless it lies in the bottom
// row. Counting first and then testing the last `count` rows proves there are no gaps: with 7 rows
// and 2 cards, rows 6 and 7 must both be filled.
void ExpectCardsAgreeWithGrid(const Board& board) {
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        int count = 0;
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k == kNoCard) {
                continue;
            }
            ++count;
            EXPECT_EQ(board.cards.GetUser3(k), c) << BoardToText(board);
            EXPECT_EQ(board.cards.GetUser4(k), r);
            EXPECT_EQ(board.cards.GetCardX(k), board.CellX(c));
            EXPECT_EQ(board.cards.GetCardY(k), board.CellY(r));
            EXPECT_EQ(board.cards.IsBlocked(k), r != board.gblNumRows);
        }
        EXPECT_EQ(board.gblColCount[c], count) << "column " << c;
        // Cards fall to the bottom: a column of n cards fills its last n rows.
        for (int r = board.gblNumRows - count + 1; r <= board.gblNumRows; ++r) {
            EXPECT_NE(board.BoardGrid[c][r], kNoCard) << BoardToText(board);
        }
    }
}

// The five cards take slots 0 to 4 in click order. Unmarking the second frees slot 1 alone, the
// other marks keep their slots, and the next card marked fills that hole instead of going to the
// end.
TEST_F(MainWindowTest, MarksFillTheLowestFreeSlotAndASixthIsRefused) {
    LoadWithSound(true);
    effects.Clear();
    Board& board = window->board();
    const CardId cards[] = {board.BoardGrid[1][7], board.BoardGrid[2][7], board.BoardGrid[3][7],
                            board.BoardGrid[4][7], board.BoardGrid[5][7]};
    for (CardId k : cards) {
        LeftClick(k);
    }
    EXPECT_EQ(board.gblSelectedCount, 5);
    EXPECT_EQ(board.Selection[1], cards[1]);

    LeftClick(cards[1]);  // unmark slot 1
    EXPECT_EQ(board.Selection[1], kNoCard);
    EXPECT_EQ(board.cards.GetUser2(cards[1]), 0);

    const CardId another = board.BoardGrid[6][7];
    LeftClick(another);
    EXPECT_EQ(board.Selection[1], another);
    EXPECT_EQ(board.gblSelectionSlot[another], 1);
    EXPECT_EQ(board.Selection[4], cards[4]);

    // Marking makes a sound too, so the record is emptied here to leave only what the sixth click
    // causes. That click is refused at once, without a right click, and counts as one failed play.
    effects.Clear();
    const CardId sixth = board.BoardGrid[7][7];
    LeftClick(sixth);
    EXPECT_EQ(board.cards.GetUser2(sixth), 0);
    EXPECT_EQ(board.gblSelectedCount, 5);
    EXPECT_THAT(effects.Sounds(), ElementsAre("Error.wav"));
    EXPECT_EQ(window->table().FailedPlayCount(), 1);
}

// The canvas is compared as an image, so one pixel left over from the mark would fail the last
// check. The middle check proves that marking did draw something; without it, a click that did
// nothing would pass.
TEST_F(MainWindowTest, UnmarkingPutsBackWhatLayUnderTheMark) {
    LoadWithSound(false);
    const CardId k = window->board().BoardGrid[4][7];
    const QImage before = window->surface().canvas();
    LeftClick(k);
    EXPECT_NE(window->surface().canvas(), before);
    LeftClick(k);
    EXPECT_EQ(window->surface().canvas(), before);
}

TEST_F(MainWindowTest, TwoRefusedHandsInARowReachTheFailedActionThreshold) {
    // 2C and 7H touch but make no hand: each refusal counts twice.
    LoadBoard("2C 7H KD 4S 9C QH 5D 8S");
    const Board& board = window->board();
    // Declared before the closer, whose callback writes to it by reference. `isVisibleTo` tells
    // whether the box itself is hidden within the quick start, whatever the state of the window
    // around it.
    bool boxHidden = false;
    QuickStartCloser closer([&](frmInstructions& quickStart) {
        boxHidden = !quickStart.findChild<QCheckBox*>("chkDoNotShow")->isVisibleTo(&quickStart);
    });
    LeftClick(CardAt(board, 1, 7));
    LeftClick(CardAt(board, 2, 7));
    RightClick();
    EXPECT_EQ(window->table().FailedPlayCount(), 2);
    EXPECT_EQ(closer.shown(), 0);
    RightClick();
    // The third count in a row is the threshold: the quick start opens for a player
    // who seems stuck, and the count starts over.
    EXPECT_EQ(closer.shown(), 1);
    EXPECT_TRUE(boxHidden);
    // The second refusal is counted in two steps: the first takes the count from 2 to 3, which
    // opens the quick start and resets it to 0, and the second leaves it at 1.
    EXPECT_EQ(window->table().FailedPlayCount(), 1);
    EXPECT_EQ(board.gblSelectedCount, 2);
    EXPECT_EQ(window->tally().gblGameScore, 0);
    const auto sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Error.wav"), 2);
    // A refused hand does not start the clock; only a play that stands does, as the pair test
    // below shows.
    EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
}

// Neither column empties: 2C and 3D each fall from row 6 to row 7, so all eight columns remain and
// nothing shifts sideways.
TEST_F(MainWindowTest, PairFromTheFootOfTwoColumnsDropsTheCardsAbove) {
    LoadBoard(kPairBoard);
    Board& board = window->board();
    const CardId nineHearts = CardFromText("9H");
    const CardId nineSpades = CardFromText("9S");
    LeftClick(nineHearts);
    LeftClick(nineSpades);
    RightClick();

    EXPECT_EQ(board.BoardGrid[1][7], CardFromText("2C"));
    EXPECT_EQ(board.BoardGrid[2][7], CardFromText("3D"));
    EXPECT_EQ(board.BoardGrid[1][6], kNoCard);
    // A played card is parked off the board at x = -100, besides being taken out of the grid.
    EXPECT_EQ(board.cards.GetCardX(nineHearts), -100);
    EXPECT_EQ(board.gblColsLeft, 8);
    ExpectCardsAgreeWithGrid(board);
    EXPECT_EQ(Find<Panel3D>("c_score")->caption(), "Game:  $50");
    EXPECT_EQ(Find<Panel3D>("lblHand(0)")->backColor(), BgrColor(palette::kYellow));
    EXPECT_EQ(Find<Panel3D>("lblHand(1)")->backColor(), BgrColor(palette::kHandResting));

    // The whole script is compared, so an extra call or a changed order fails. Two sounds come
    // from the marks, two from 2C and 3D landing, and the waits from the panel flashing after the
    // cards have dropped.
    std::vector<std::string> expected{"sound Bloop2.wav", "sound Bloop2.wav", "sound buttup.wav",
                                      "sound buttup.wav"};
    for (int i = 0; i < 8; ++i) {
        expected.push_back("wait 0.1");  // four flashes of the panel, each lit then dark
    }
    EXPECT_EQ(effects.Script(), expected);
    EXPECT_TRUE(Find<QTimer>("Timer1")->isActive());
    EXPECT_TRUE(Find<QAction>("MenuFileUndo")->isEnabled());
}

// The nine of diamonds is alone in column 3, so playing it empties that column and columns 4 to 8
// each move one to the left. The king of clubs goes from column 4 to 3, and column 8 ends up
// empty.
TEST_F(MainWindowTest, AnEmptiedColumnClosesUpWithOneSound) {
    LoadBoard(kPairBoard);
    Board& board = window->board();
    const CardId kingClubs = CardFromText("KC");
    LeftClick(CardFromText("9S"));
    LeftClick(CardFromText("9D"));
    RightClick();

    EXPECT_EQ(board.gblColsLeft, 7);
    EXPECT_EQ(board.BoardGrid[3][7], kingClubs);
    EXPECT_EQ(board.BoardGrid[8][7], kNoCard);
    // The column stored with the card must follow the shift, or later clicks and plays would work
    // from a place the card has left.
    EXPECT_EQ(board.cards.GetUser3(kingClubs), 3);
    ExpectCardsAgreeWithGrid(board);
    const auto sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ColGone.wav"), 1);
    // The emptied column's card is erased in silence; only the dropping column thuds.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "buttup.wav"), 1);
}

// Column 8 holds only the nine of clubs, so when it empties there is no column to its right to
// move over. The board is loaded with sound off, so the check is on the waits: none of 0.2 may
// occur.
TEST_F(MainWindowTest, EmptyingTheLastColumnMakesNoSound) {
    LoadBoard(
        "2C 2H 4H 5S 7C 8D 5C .\n"
        "9H KS QD KC 2D 3H 9D 9C",
        false);
    Board& board = window->board();
    LeftClick(CardFromText("5C"));  // unmarked below, just a bystander
    LeftClick(CardFromText("5C"));
    LeftClick(CardFromText("9C"));
    LeftClick(CardFromText("9D"));
    RightClick();
    EXPECT_EQ(board.gblColsLeft, 7);
    const auto waits = effects.Waits();
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 0.2f), 0);
    ExpectCardsAgreeWithGrid(board);
}

// The play both empties column 3 and drops a card in column 2, so the undo has to reverse a
// sideways shift and a fall together. Grid and card positions are noted before the first click and
// compared afterwards.
TEST_F(MainWindowTest, UndoBringsAClosedColumnBackAndOnlyOnce) {
    LoadBoard(kPairBoard);
    Board& board = window->board();
    const auto before = board.BoardGrid;
    std::vector<std::pair<int, int>> places;
    // Covers cards that are not on this board as well, so the undo may not disturb them either.
    // Ids start at 1, hence the `k - 1` when the list is read back.
    for (CardId k = 1; k <= 52; ++k) {
        places.emplace_back(board.cards.GetCardX(k), board.cards.GetCardY(k));
    }
    LeftClick(CardFromText("9S"));
    LeftClick(CardFromText("9D"));
    RightClick();
    ASSERT_EQ(board.gblColsLeft, 7);

    effects.Clear();
    Find<QAction>("MenuFileUndo")->trigger();
    EXPECT_EQ(board.BoardGrid, before);
    EXPECT_EQ(board.gblColsLeft, 8);
    for (CardId k = 1; k <= 52; ++k) {
        EXPECT_EQ(std::make_pair(board.cards.GetCardX(k), board.cards.GetCardY(k)), places[k - 1])
            << k;
    }
    ExpectCardsAgreeWithGrid(board);
    // Undo takes back the $50 of the pair too, and the lit panel returns to its resting colour.
    EXPECT_EQ(window->tally().gblGameScore, 0);
    EXPECT_EQ(Find<Panel3D>("c_score")->caption(), "Game:  $0");
    EXPECT_EQ(Find<Panel3D>("lblHand(0)")->backColor(), BgrColor(palette::kHandResting));
    EXPECT_EQ(effects.Sounds().front(), "Nervous.wav");
    // Only one step is kept: after an undo both the menu command and its button are disabled until
    // there is something to take back again.
    EXPECT_FALSE(Find<QAction>("MenuFileUndo")->isEnabled());
    EXPECT_FALSE(Find<Button3D>("Command3D2(2)")->isEnabled());
}

// With no play made, the command must be entirely without effect: no sound, no wait, no message
// and an unchanged grid.
TEST_F(MainWindowTest, UndoRightAfterTheDealDoesNothing) {
    LoadWithSound(true);
    const auto grid = window->board().BoardGrid;
    effects.Clear();
    Find<QAction>("MenuFileUndo")->trigger();
    EXPECT_TRUE(effects.calls().empty());
    EXPECT_EQ(window->board().BoardGrid, grid);
}

// The board has the nines of hearts and spades side by side at the foot of columns 1 and 2, and
// the rhyme about Noah points to a pair. The cost follows from the bonus rate: 9 seconds at $5
// each make $45. The second hint charges again, so the clock stands at 18.
TEST_F(MainWindowTest, HintGivesTheRhymesAndCostsNineSeconds) {
    LoadBoard(
        "2C 7H KD 4S 9C QH 5D 8S\n"
        "9H 9S 3D JC 6H AS 10D 2H");
    Find<QAction>("MenuViewHint")->trigger();
    const auto messages = effects.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Game Hint");
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(
        messages[0].text,
        "\u00bb We read in the Bible that Noah had a bunch:\r"
        "    if you can't find one of these, then you must be out to lunch!\r\r\r\r"
        "NOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the 'Timer "
        "Bonus'.  If you're stuck, it may be a small price to pay for a quick hint (the choice is "
        "yours).");
    EXPECT_EQ(window->tally().gblElapsedSeconds, 9);
    Find<QAction>("MenuViewHint")->trigger();
    EXPECT_EQ(window->tally().gblElapsedSeconds, 18);
}

TEST_F(MainWindowTest, TheClockWaitsForTheFirstPlayAndStopsWhileAWindowIsOpen) {
    LoadBoard(kPairBoard);
    auto* timer = Find<QTimer>("Timer1");
    EXPECT_FALSE(timer->isActive());
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    EXPECT_TRUE(timer->isActive());

    bool runningWhileOpen = true;
    effects.Clear();
    // Registered before the menu command is triggered, since the window is open only while
    // `trigger` runs. The callback notes the timer's state and then closes the window; without
    // that click the test would hang there.
    WhenModalShows([&](QWidget& stats) {
        runningWhileOpen = timer->isActive();
        stats.findChild<QAbstractButton*>("btnOK")->click();
    });
    Find<QAction>("MenuFilePauseGame")->trigger();
    EXPECT_FALSE(runningWhileOpen);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(effects.Sounds().front(), "ClickBg.wav");

    // The ticks are called directly, so no real time has to pass. The bonus starts at $2,000 and
    // loses $5 a tick, so 400 ticks use it up; the one after the loop shows that it stays at NONE
    // and does not go negative.
    for (int second = 0; second < 400; ++second) {
        window->table().TimerTick();
    }
    EXPECT_EQ(Find<Panel3D>("lblTimer")->caption(), "  Timer Bonus: NONE  ");
    window->table().TimerTick();
    EXPECT_EQ(Find<Panel3D>("lblTimer")->caption(), "  Timer Bonus: NONE  ");
}

// One tick takes the bonus from $2,000 to $1,995. This also fixes the thousands separator in the
// caption.
TEST_F(MainWindowTest, BonusCountsDownByFiveDollarsASecond) {
    LoadWithSound(false);
    window->table().TimerTick();
    EXPECT_EQ(Find<Panel3D>("lblTimer")->caption(), "  Timer Bonus: $1,995  ");
}

// Once the nines are gone, 2C, 5D and KH are left with no hand among them, so the right click
// itself ends the game and opens the results.
TEST_F(MainWindowTest, ALostGameOffersTheSameDealForFree) {
    LoadBoard("9H 9S 2C 5D KH");
    // Set by hand to values a finished, paid game could leave, so that a second entry fee or
    // another counted game would show in the checks at the end.
    window->player().gblBankroll = -1000;
    window->player().gblGamesPlayed = 2;
    QString sorry;
    WhenModalShows([&](QWidget& stats) {
        sorry = stats.findChild<QLabel*>("lblSorry")->text();
        stats.findChild<QAbstractButton*>("btnSameDeal")->click();
    });
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();

    EXPECT_EQ(sorry, "Sorry, no more plays.  Entry fee lost: $1,000");
    const auto sounds = effects.Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Schz.wav"), sounds.end());
    // The same cards dealt again, nothing charged.
    EXPECT_TRUE(window->board().gblGameInProgress);
    // The full deal of 56 cards is back, 7 rows in 8 columns, not the five cards this test loaded.
    EXPECT_EQ(window->board().gblCardsOnBoard, 56);
    EXPECT_EQ(window->player().gblBankroll, -1000);
    EXPECT_EQ(window->player().gblGamesPlayed, 2);
}

// The two falling cards give two thuds, and with two clicks each that makes four late clicks. None
// of them may score again or count as another hand, because no card has been marked since the play
// began.
TEST_F(MainWindowTest, RightClicksDuringARemovalScoreThePlayOnce) {
    LoadBoard(kPairBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    // An impatient player: every thud of the removal brings two more right clicks
    // while the marked cards are still leaving.
    int lateClicks = 0;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "buttup.wav") {
            RightClick();
            RightClick();
            lateClicks += 2;
        }
    };
    RightClick();
    // The callback holds references to locals of the test, so it is removed before anything else
    // can make a call.
    effects.onCall = nullptr;

    EXPECT_EQ(lateClicks, 4);
    EXPECT_EQ(window->tally().gblGameScore, 50);
    EXPECT_EQ(window->tally().gblHandsPlayed, 1);
    EXPECT_EQ(window->board().gblSelectedCount, 0);
    ExpectCardsAgreeWithGrid(window->board());
}

// The pair of nines, then the kings of column 4; the fives stay for a later play.
constexpr std::string_view kTwoPairsAndMoreBoard =
    "2C 3D .  KS 7C 8D JH QS\n"
    "9H 9S 9D KC 2D 3H 5C 5D";

// A quick player marks the next pair and plays it while the last play is still
// leaving the board: the clicks and the right click wait, then play the kings.
TEST_F(MainWindowTest, ARightClickDuringAPlayPlaysTheCardsMarkedMeanwhileAfterIt) {
    LoadBoard(kTwoPairsAndMoreBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    bool sent = false;
    int handsWhenSent = -1;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // The thud comes once for each falling card, so `sent` limits this to the first. Without
        // it the second thud would click the kings again and send another play.
        if (call.text == "buttup.wav" && !sent) {
            sent = true;
            handsWhenSent = window->tally().gblHandsPlayed;
            LeftClick(CardFromText("KS"));
            LeftClick(CardFromText("KC"));
            RightClick();
        }
    };
    RightClick();
    effects.onCall = nullptr;

    // The first hand is already counted when its cards start to fall, while the second must still
    // be waiting. In the end two pairs at $50 make $100, and 15 cards less 4 leave 11.
    EXPECT_EQ(handsWhenSent, 1);
    EXPECT_EQ(window->tally().gblHandsPlayed, 2);
    EXPECT_EQ(window->tally().gblGameScore, 100);
    EXPECT_EQ(window->board().gblSelectedCount, 0);
    EXPECT_EQ(window->board().gblCardsOnBoard, 11);
    ExpectCardsAgreeWithGrid(window->board());
}

// The same from the keyboard: Space, an arrow, Space and Enter pressed during the
// play each take effect after it, in the order they came.
TEST_F(MainWindowTest, KeysDuringAPlayTakeEffectAfterItInOrder) {
    LoadBoard(kTwoPairsAndMoreBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    QWidget& surface = window->surface();
    // The frame shows on the card clicked last, then goes two columns right.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right}) {
        QTest::keyClick(&surface, key);
    }
    ASSERT_EQ(window->table().keyboard().focus().card(), CardFromText("KC"));
    bool sent = false;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "buttup.wav" && !sent) {
            sent = true;
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return}) {
                QTest::keyClick(&surface, key);
            }
            // User2 is 0 for an unmarked card and -1 for a marked one, so this shows that Space
            // was kept and not acted on at once.
            EXPECT_EQ(window->board().cards.GetUser2(CardFromText("KC")), 0)
                << "a key acted in the middle of the play";
        }
    };
    QTest::keyClick(&surface, Qt::Key_Return);
    effects.onCall = nullptr;

    EXPECT_TRUE(sent);
    EXPECT_EQ(window->tally().gblHandsPlayed, 2);
    EXPECT_EQ(window->tally().gblGameScore, 100);
    EXPECT_EQ(window->board().gblCardsOnBoard, 11);
    ExpectCardsAgreeWithGrid(window->board());
}

// A right click whose marks did not all stand (a kept click found its card
// gone from under the point) is dropped without a sound.
TEST_F(MainWindowTest, AKeptPlayWhoseMarksFellIsDroppedInSilence) {
    LoadBoard(kTwoPairsAndMoreBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    // Both points are taken while the two cards still lie in row 6. By the time the kept clicks
    // are handled the cards have dropped to row 7 and the points lie over empty cells, so neither
    // click marks anything.
    const QPoint onFallingTwo = PointOn(CardFromText("2C"));
    const QPoint onFallingThree = PointOn(CardFromText("3D"));
    bool sent = false;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "buttup.wav" && !sent) {
            sent = true;
            LeftClickAt(onFallingTwo);
            LeftClickAt(onFallingThree);
            RightClick();
        }
    };
    RightClick();
    effects.onCall = nullptr;

    EXPECT_EQ(window->tally().gblHandsPlayed, 1);
    EXPECT_EQ(window->board().gblSelectedCount, 0);
    const auto sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Error.wav"), 0);
}

// The flush lies in row 6 over columns 1 to 5. The twos in column 6 remain as a playable pair, so
// the game goes on and the fanfare is heard, unlike in the won game below. A single play takes the
// score from 0 to 2000, past the $1,000 fee.
TEST_F(MainWindowTest, ScoreTurnsGreenOnceWhenItReachesTheFee) {
    LoadBoard(
        "AS KS QS JS 10S 2D\n"
        "2C 7H 4D 9C 3H 2H");
    window->tally().gblGameScore = 0;
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    EXPECT_EQ(window->tally().gblGameScore, 2000);
    EXPECT_EQ(Find<Panel3D>("c_score")->foreColor(), BgrColor(palette::kGreen));
    const auto sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "scor1.wav"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ding.wav"), 1);
}

// These five cards are the whole board, so the flush clears it and ends the game. The message, the
// scoreboard and the disabling of the commands all happen inside the one right click, which is why
// the callback and the results watcher are in place first.
TEST_F(MainWindowTest, AWonGameCelebratesAndStopsTheGame) {
    LoadBoard("AS KS QS JS 10S");
    QString celebration;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "Shim.wav") {
            // Read at this sound because the message window is up only for a while; after the play
            // its text could no longer be relied on.
            celebration = window->findChild<MessageWindow*>("frmMsg")->FirstLine();
        }
    };
    ResultsWatcher results("btnClose", *window);
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    effects.onCall = nullptr;

    EXPECT_EQ(celebration, "No more plays.  You Won!!!");
    EXPECT_TRUE(results.scoreboardSeen);
    EXPECT_FALSE(window->board().gblGameInProgress);
    EXPECT_EQ(Find<Panel3D>("c_score")->foreColor(), BgrColor(palette::kGreen));
    EXPECT_FALSE(window->tally().gblScoreboardDue);
    for (const char* command : {"MenuFileRestart", "MenuFileUndo", "MenuFilePauseGame",
                                "MenuFileRefreshScreen", "MenuViewGameStats", "MenuViewHint"}) {
        EXPECT_FALSE(Find<QAction>(command)->isEnabled()) << command;
    }
    for (int index : {2, 3, 4, 7}) {
        EXPECT_FALSE(Find<Button3D>(QString("Command3D2(%1)").arg(index).toUtf8())->isEnabled());
    }
    EXPECT_FALSE(Find<Panel3D>("lblHand(8)")->isVisible());
    EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
    EXPECT_TRUE(window->isEnabled());
    // The royal flush rings before it is scored; the fanfare of the fee reached is
    // not heard once the game is over. The celebration ends before the scoreboard
    // slides in.
    const auto sounds = effects.Sounds();
    // The search for the scoreboard's sound starts at the celebration, so an earlier click sound
    // cannot be taken for it. If the celebration is missing, both searches end at `sounds.end()`
    // and the assertion stops the test before the last check looks one element back.
    const auto shim = std::find(sounds.begin(), sounds.end(), "Shim.wav");
    const auto scoreboardIn = std::find(shim, sounds.end(), "ClickBg.wav");
    ASSERT_NE(scoreboardIn, sounds.end());
    EXPECT_EQ(std::count(sounds.begin(), scoreboardIn, "scor1.wav"), 0);
    EXPECT_EQ(*(scoreboardIn - 1), "message2.wav");
}

}  // namespace
}  // namespace zandrel::testing

namespace zandrel::testing {
namespace {

// One answer to the restart question and the state it must lead to. The count of games starts at 1
// from the deal in the test, so 2 means that another game was charged.
struct RestartCase {
    MessageAnswer answer;
    bool sameCards;
    int gamesPlayedAfter;
};

class RestartTest : public MainWindowTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, AnswersDecideTheDealAndTheFee) {
    LoadWithSound(false);
    const auto grid = window->board().BoardGrid;
    const RestartCase& c = GetParam();
    // Queued before the command runs, because the question is asked and answered within `trigger`.
    effects.AnswerNext(c.answer);
    Find<QAction>("MenuFileRestart")->trigger();
    const auto messages = effects.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "New Game or Same Deal?");
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(window->board().BoardGrid == grid, c.sameCards);
    EXPECT_EQ(window->player().gblGamesPlayed, c.gamesPlayedAfter);
    EXPECT_TRUE(window->board().gblGameInProgress);
}

// Yes deals the same cards again for free, No deals new ones and counts a second game, and Cancel
// leaves the board as it is. Yes and Cancel therefore expect the same grid and count.
INSTANTIATE_TEST_SUITE_P(Answers, RestartTest,
                         ::testing::Values(RestartCase{MessageAnswer::Yes, true, 1},
                                           RestartCase{MessageAnswer::No, false, 2},
                                           RestartCase{MessageAnswer::Cancel, true, 1}));

// One card is marked beforehand to show that the refusal keeps the marks as well as the cards; -1
// in User2 is the marked state.
TEST_F(MainWindowTest, NewGameAnsweredNoLeavesTheGameAsItWas) {
    LoadWithSound(false);
    const CardId k = window->board().BoardGrid[2][7];
    LeftClick(k);
    const auto grid = window->board().BoardGrid;
    effects.AnswerNext(MessageAnswer::No);
    Find<QAction>("MenuFileNewGame")->trigger();
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "Exit Game?");
    EXPECT_EQ(window->board().BoardGrid, grid);
    EXPECT_EQ(window->board().cards.GetUser2(k), -1);
    EXPECT_EQ(window->player().gblGamesPlayed, 1);
}

}  // namespace
}  // namespace zandrel::testing

namespace zandrel::testing {
namespace {

// The panel clicked is number 4, although a pair lights panel 0: the marked cards decide the hand,
// not the panel under the pointer. The left click first shows that only the right button plays.
TEST_F(MainWindowTest, ARightClickOnAHandPanelPlaysTheMarkedCards) {
    LoadBoard(kPairBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    QTest::mouseClick(Find<Panel3D>("lblHand(4)"), Qt::LeftButton);
    EXPECT_EQ(window->tally().gblGameScore, 0);
    QTest::mouseClick(Find<Panel3D>("lblHand(4)"), Qt::RightButton);
    EXPECT_EQ(window->tally().gblGameScore, 50);
    EXPECT_EQ(window->board().gblSelectedCount, 0);
}

}  // namespace
}  // namespace zandrel::testing

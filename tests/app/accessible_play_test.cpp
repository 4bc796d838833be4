/*
 * Plays the game through its main window and checks what assistive technology is told. A test
 * loads a board from text, marks cards by clicks or keys, plays them with a right click or Return,
 * and compares the lines caught by SpokenLines with the exact wording expected. When SpokenLines
 * is created matters: it hears nothing from before, so tests often mark their cards first and
 * listen only to the play. Other tests read names, descriptions and roles from the accessibility
 * tree, or look at the flash that goes with a refusal.
 */
#include <gmock/gmock.h>

#include <QAccessible>
#include <QAction>
#include <QTest>

#include "app/main_window_fixture.h"
#include "app/quick_start_closer.h"
#include "app/results_watcher.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"
#include "support/board_text.h"
#include "ui/accessible_notice.h"
#include "ui/announcer.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Two nines at the foot of columns 1 and 2, a lone nine of diamonds in column 3,
// and columns 4..8 of two cards each, with a pair of kings that keeps the game going.
constexpr std::string_view kPairBoard =
    "2C 3D .  KS 7C 8D JH QS\n"
    "9H 9S 9D KC 2D 3H 5C 6D";

// What a screen reader hears at once, and the alerts it is shown, in order.
class SpokenLines {
  public:
    SpokenLines() {
        // The listener holds `this`, so the destructor has to replace it with an empty one before
        // the object goes.
        SetAccessibleNoticeListener([this](QAccessibleEvent& event) {
            QAccessibleInterface* item = event.accessibleInterface();
            if (item == nullptr) {
                return;
            }
            // The event type sorts the lines: a notification whose name changes goes to
            // `announced`, one that is shown goes to `heard`. A line that raises both events is in
            // both lists, while the remark on a mark is in `heard` alone.
            if (event.type() == QAccessible::NameChanged &&
                item->role() == QAccessible::Notification) {
                announced.push_back(item->text(QAccessible::Name).toStdString());
            }
            if (event.type() == QAccessible::ObjectShow &&
                item->role() == QAccessible::Notification) {
                heard.push_back(item->text(QAccessible::Name).toStdString());
            }
            // Alerts are taken from an item of any role, unlike the two kinds above.
            if (event.type() == QAccessible::Alert) {
                alerts.push_back(item->text(QAccessible::Name).toStdString());
            }
        });
    }
    ~SpokenLines() { SetAccessibleNoticeListener({}); }

    // The results of plays, refusals and undos. Tests that check this list can mark cards while
    // listening, since the remarks on marks do not come here.
    std::vector<std::string> announced;
    // Every line as it is shown, the remarks on the player's own keys among them:
    // what a screen reader that speaks notifications as they appear says.
    std::vector<std::string> heard;
    std::vector<std::string> alerts;
};

class AccessiblePlayTest : public MainWindowTest {
  protected:
    // Clicks the cards in the order given. A click on a card already marked takes its mark off, so
    // naming a card twice leaves it unmarked.
    void Mark(std::initializer_list<const char*> cards) {
        for (const char* card : cards) {
            LeftClick(CardFromText(card));
        }
    }
    // The area of the part of the card that shows, in the form the surface reports its flashing
    // areas, so the two can be compared directly.
    QRect AreaOf(const char* card) const {
        const CardArea area = VisibleCardArea(window->board(), CardFromText(card));
        return {area.x, area.y, area.width, area.height};
    }
    QString DescriptionOf(const char* panel) {
        return QAccessible::queryAccessibleInterface(Find<Panel3D>(panel))
            ->text(QAccessible::Description);
    }
};

// One play and the one line it must give. The accepted plays can bring their own board; the
// refused ones all run on kPairBoard.
struct PlayCase {
    const char* name;
    std::vector<const char*> cards;
    const char* said;
    std::string_view board = kPairBoard;
};

std::string NameOf(const ::testing::TestParamInfo<PlayCase>& info) {
    return info.param.name;
}

class AcceptedPlayTest : public AccessiblePlayTest,
                         public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AcceptedPlayTest, IsAnnouncedWithTheColumnsItClosed) {
    // Loaded before the listening starts, so nothing said about the new board can get into the
    // list. ElementsAre then demands one line and no more: score, closed columns and fee all have
    // to come in the same announcement.
    LoadBoard(GetParam().board, false);
    SpokenLines spoken;
    for (const char* card : GetParam().cards) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    EXPECT_THAT(spoken.announced, ElementsAre(GetParam().said));
}

// A column closes when its last card goes. On kPairBoard the nine of diamonds is alone in column
// 3, while the other two nines have a card above them, so only plays with the nine of diamonds
// name a column. In the case of two columns apart, the jack and the king are the lone cards, in
// columns 2 and 4. The fee sentence comes with the royal flushes, whose $2,000 passes $1,000, and
// not with the $50 or $175 plays.
INSTANTIATE_TEST_SUITE_P(
    Plays, AcceptedPlayTest,
    ::testing::Values(PlayCase{"Pair", {"9H", "9S"}, "1 Pair, $50. Game score $50."},
                      PlayCase{"PairClosingAColumn",
                               {"9S", "9D"},
                               "1 Pair, $50. Game score $50. Column 3 closed."},
                      PlayCase{"ThreeOfAKind",
                               {"9H", "9S", "9D"},
                               "3 of a Kind, $175. Game score $175. Column 3 closed."},
                      // Each closed column is named once, as the player knew it: the
                      // board closes up column by column, each in turn the first.
                      PlayCase{"RoyalFlushClosingFiveColumns",
                               {"TS", "JS", "QS", "KS", "AS"},
                               "Royal Flush, $2,000. Game score $2,000. "
                               "Columns 1, 2, 3, 4 and 5 closed. "
                               "The game score has reached the $1,000 entry fee.",
                               "TS JS QS KS AS KC KD"},
                      PlayCase{"RoyalFlushClosingThreeColumns",
                               {"TS", "JS", "QS", "KS", "AS"},
                               "Royal Flush, $2,000. Game score $2,000. "
                               "Columns 3, 4 and 5 closed. "
                               "The game score has reached the $1,000 entry fee.",
                               "2C 3D .  .  .  KC\nTS JS QS KS AS KD"},
                      PlayCase{"RoyalFlushClosingTwoColumnsApart",
                               {"TS", "JS", "QS", "KS", "AS"},
                               "Royal Flush, $2,000. Game score $2,000. "
                               "Columns 2 and 4 closed. "
                               "The game score has reached the $1,000 entry fee.",
                               "2C .  3D .  5H KC\nTS JS QS KS AS KD"},
                      PlayCase{"RoyalFlushClosingOneColumn",
                               {"TS", "JS", "QS", "KS", "AS"},
                               "Royal Flush, $2,000. Game score $2,000. "
                               "Column 3 closed. "
                               "The game score has reached the $1,000 entry fee.",
                               "2C 3D .  4H 5H KC\nTS JS QS KS AS KD"}),
    NameOf);

TEST_F(AccessiblePlayTest, WhenTheFramedCardLeavesTheAnnouncementSaysWhereTheFrameWent) {
    LoadBoard(kPairBoard, false);
    window->surface().setFocus();
    QTest::keyClick(&window->surface(), Qt::Key_Down);  // the frame on the nine of hearts
    QTest::keyClick(&window->surface(), Qt::Key_Space);
    // From the nine of hearts to the nine of spades in column 2. Return plays both, the framed
    // card goes, and the frame is expected on the three of diamonds, the card left in that column.
    QTest::keyClick(&window->surface(), Qt::Key_Right);
    QTest::keyClick(&window->surface(), Qt::Key_Space);
    // Listening starts after both marks, so only the play made with Return is checked.
    SpokenLines spoken;
    QTest::keyClick(&window->surface(), Qt::Key_Return);
    EXPECT_THAT(spoken.announced,
                ElementsAre("1 Pair, $50. Game score $50. "
                            "Frame moved to Three of Diamonds, column 2, row 7."));
}

class RefusedPlayTest : public AccessiblePlayTest,
                        public ::testing::WithParamInterface<PlayCase> {};

// The rules give the reason; the marks stay and flash, and nothing waits for the flash.
TEST_P(RefusedPlayTest, IsAnnouncedWithItsReasonAndFlashesTheMarkedCards) {
    LoadBoard(kPairBoard, false);
    for (const char* card : GetParam().cards) {
        LeftClick(CardFromText(card));
    }
    SpokenLines spoken;
    RightClick();
    EXPECT_THAT(spoken.announced, ElementsAre(GetParam().said));
    // The vectors are compared in order as well as content, so a case has to list its cards in the
    // order in which the surface reports their flashing areas.
    std::vector<QRect> marked;
    for (const char* card : GetParam().cards) {
        marked.push_back(AreaOf(card));
        // A value of -1 is how the board keeps a marked card; a refusal must leave it there.
        EXPECT_EQ(window->board().cards.GetUser2(CardFromText(card)), -1) << "still marked";
    }
    EXPECT_EQ(window->surface().flashingNow(), marked);
    EXPECT_FALSE(window->table().Busy()) << "the flash holds nothing up";
    // The flash ends on a timer, so this runs the event loop until the list is empty and fails
    // after two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window->surface().flashingNow().empty(), 2000);
}

// The first pair lies in columns 1 and 5, too far apart to touch. The second is the two cards of
// column 1, which do touch but make no hand, so each case meets a different rule.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedPlayTest,
    ::testing::Values(PlayCase{"NotTouching", {"9H", "2D"}, "The cards do not touch"},
                      PlayCase{"NotAHand", {"9H", "2C"}, "Not a poker hand"}),
    NameOf);

TEST_F(AccessiblePlayTest, ASixthCardIsRefusedInWordsAndTheFiveMarksFlash) {
    LoadBoard(kPairBoard, false);
    // Five marks, one in each of columns 1 to 5, which is as many as a hand can hold. The click on
    // the three of hearts is then refused, and the flash must cover these five and not the card
    // clicked.
    Mark({"9H", "9S", "9D", "KC", "2D"});
    SpokenLines spoken;
    LeftClick(CardFromText("3H"));
    EXPECT_THAT(spoken.announced, ElementsAre("Five cards already marked"));
    EXPECT_EQ(window->surface().flashingNow().size(), 5u);
}

// The third failed action in a row opens the quick start; the refusal that led
// to it is said before the quick start comes up, or a screen reader reads the
// quick start first and the refusal only once it is closed.
struct FailedActionsCase {
    const char* name;
    std::vector<const char*> marked;
    // Each step a click on a card, or a play of the marks where it is null.
    std::vector<const char*> steps;
    // The lines expected by the time the quick start comes up, in order. The same list must still
    // be the whole of what was said once all steps are done.
    std::vector<std::string> saidBeforeQuickStart;

    // Gives googletest the case's name to print in messages, in place of the raw bytes of the
    // struct.
    friend void PrintTo(const FailedActionsCase& c, std::ostream* out) { *out << c.name; }
};

class FailedActionsTest : public AccessiblePlayTest,
                          public ::testing::WithParamInterface<FailedActionsCase> {};

TEST_P(FailedActionsTest, SayTheRefusalBeforeTheQuickStartOpens) {
    LoadBoard(kPairBoard, false);
    for (const char* card : GetParam().marked) {
        LeftClick(CardFromText(card));
    }
    SpokenLines spoken;
    std::vector<std::string> saidWhenOpened;
    // The lines are copied at the moment the quick start comes up. Comparing only at the end would
    // not show whether a refusal was said before it or after it was closed.
    QuickStartCloser closer([&](frmInstructions&) { saidWhenOpened = spoken.announced; });
    for (const char* step : GetParam().steps) {
        if (step != nullptr) {
            LeftClick(CardFromText(step));
        } else {
            RightClick();
        }
    }
    // Exactly once: the steps must be enough to open the quick start and must not open it a second
    // time.
    EXPECT_EQ(closer.shown(), 1);
    EXPECT_EQ(saidWhenOpened, GetParam().saidBeforeQuickStart);
    EXPECT_EQ(spoken.announced, GetParam().saidBeforeQuickStart) << "and nothing said twice";
}

// Each step is refused with one line, so there are as many lines as steps: two in the first two
// cases, three in the others. The last case marks the six of diamonds in column 8 where the others
// have the two of diamonds in column 5. That breaks the chain of neighbours, and the play is
// refused for not touching and not for making no hand.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FailedActionsTest,
    ::testing::Values(FailedActionsCase{"TwoRefusedHands",
                                        {"9H", "2C"},
                                        {nullptr, nullptr},
                                        {"Not a poker hand", "Not a poker hand"}},
                      FailedActionsCase{"ASixthCardThenAPlayOfTheFive",
                                        {"9H", "9S", "9D", "KC", "2D"},
                                        {"3H", nullptr},
                                        {"Five cards already marked", "Not a poker hand"}},
                      FailedActionsCase{"ThreeSixthCards",
                                        {"9H", "9S", "9D", "KC", "2D"},
                                        {"3H", "5C", "3H"},
                                        {"Five cards already marked", "Five cards already marked",
                                         "Five cards already marked"}},
                      FailedActionsCase{"APlayOfCardsThatDoNotTouch",
                                        {"9H", "9S", "9D", "KC", "6D"},
                                        {"3H", nullptr, "3H"},
                                        {"Five cards already marked", "The cards do not touch",
                                         "Five cards already marked"}}),
    [](const ::testing::TestParamInfo<FailedActionsCase>& info) { return info.param.name; });

// The flash is drawn over the cards, not into the board, and goes away by itself.
TEST_F(AccessiblePlayTest, TheFlashShowsOnTheScreenAndLeavesTheBoardAsItWas) {
    LoadBoard(kPairBoard, false);
    Mark({"9H", "2C"});
    BoardSurface& surface = window->surface();
    // Taken with the marks already on, so the flash is the only difference looked for between this
    // picture and the next.
    const QImage before = surface.grab().toImage();
    RightClick();
    const QImage during = surface.grab().toImage();
    // The grabbed picture is in device pixels and the card's area in logical ones; each sampled
    // point is multiplied by this ratio before it is looked up.
    const qreal ratio = surface.devicePixelRatioF();
    const QRect area = AreaOf("2C");
    int changed = 0;
    // Samples every second pixel along the middle of the card's visible part, staying 3 pixels
    // clear of its sides.
    for (int x = area.left() + 3; x < area.right() - 3; x += 2) {
        const QPoint at = QPointF(QPointF(x, area.center().y()) * ratio).toPoint();
        changed += during.pixelColor(at) != before.pixelColor(at) ? 1 : 0;
    }
    // More than about half of the samples must differ. An area 70 wide gives 32 samples, at
    // offsets 3 to 65, and a threshold of 64 / 4 = 16.
    EXPECT_GT(changed, (area.width() - 6) / 4) << "the struck-through card looks different";
    QTRY_VERIFY_WITH_TIMEOUT(surface.flashingNow().empty(), 2000);
    // A further wait after the flash has ended, so that a late repaint would show up in the last
    // comparison.
    QTest::qWait(200);
    EXPECT_EQ(surface.grab().toImage(), before) << "and looks as it did once the flash is over";
}

TEST_F(AccessiblePlayTest, EachHandPanelSaysWhetherItsHandWasMadeAndHowOften) {
    // The queens keep the game going after the two plays.
    LoadBoard("2C 3D .  KS 7C 8D QH QS\n9H 9S 9D KC 2D 3H 5C 6D", false);
    EXPECT_EQ(DescriptionOf("lblHand(0)"), "$50, not made");
    EXPECT_EQ(DescriptionOf("lblHand(8)"), "$2,000, not made");
    Mark({"9H", "9S"});
    RightClick();
    EXPECT_EQ(DescriptionOf("lblHand(0)"), "$50, made once");
    EXPECT_EQ(DescriptionOf("lblHand(1)"), "$125, not made");
    // The two kings of column 4 make a second pair, so the same panel goes from "once" to "2
    // times". The check of panel 1 in between shows that a play changes the description of its own
    // hand and not of its neighbour.
    Mark({"KS", "KC"});
    RightClick();
    EXPECT_EQ(DescriptionOf("lblHand(0)"), "$50, made 2 times");
    // The count belongs to the description. The name stays that of the hand, so the panel is still
    // found under it after any number of plays.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Find<Panel3D>("lblHand(0)"))->text(QAccessible::Name),
        "1 Pair");
}

// Top to bottom as the window shows them; what is hidden is left out here.
TEST_F(AccessiblePlayTest, TheClientAreaIsReadInReadingOrder) {
    LoadWithSound(false);
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&window->surface());
    std::vector<std::string> read;
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* child = area->child(i);
        // Children without a name are passed over along with the invisible ones, so an unnamed
        // child does not make this test fail.
        if (!child->state().invisible && !child->text(QAccessible::Name).isEmpty()) {
            read.push_back(child->text(QAccessible::Name).toStdString());
        }
    }
    // The whole list in order: a control added to the area, renamed or moved in the order has to
    // be changed here as well.
    EXPECT_THAT(read, ElementsAre("Toolbar", "Timer bonus", "Board", "1 Pair", "2 Pairs",
                                  "3 of a Kind", "Straight", "Flush", "Full House", "4 of a Kind",
                                  "Straight Flush", "Royal Flush", "Status bar"));
    // The menu bar and the notification are looked for under the main window itself and not under
    // the client area. Only their presence is checked, not their place among the other children.
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window.get());
    std::vector<QAccessible::Role> roles;
    for (int i = 0; i < main->childCount(); ++i) {
        roles.push_back(main->child(i)->role());
    }
    EXPECT_THAT(roles, Contains(QAccessible::MenuBar));
    EXPECT_THAT(roles, Contains(QAccessible::Notification)) << "the announcements";
}

TEST_F(AccessiblePlayTest, ReachingTheFeeIsSaidAsWellAsColoured) {
    LoadBoard("AS KS QS JS 10S 2H\n2C 3D 4S 5H 6C 2D", false);
    Mark({"AS", "KS", "QS", "JS", "10S"});
    // Created after the marks, because this test checks `heard`, where each of the five marks
    // would have left a remark of its own.
    SpokenLines spoken;
    RightClick();
    // One line: a second one at once would cut the play's short.
    EXPECT_THAT(spoken.heard,
                ElementsAre(AllOf(StartsWith("Royal Flush, $2,000. Game score $2,000."),
                                  EndsWith(" The game score has reached the $1,000 entry fee."))));
    // The score panel's name carries the same news, for a reader who comes to it later and missed
    // the announcement.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Find<Panel3D>("c_score"))->text(QAccessible::Name),
        "Game score, entry fee reached");
}

TEST_F(AccessiblePlayTest, AWonGameIsAnnouncedAndItsMessageIsAnAlert) {
    // Nothing but the royal flush is on the board, so this one play clears it and ends the game.
    LoadBoard("AS KS QS JS 10S", false);
    // In place before the play: the whole ending, results included, is over when RightClick
    // returns, as the checks follow it without a wait.
    ResultsWatcher watcher("btnClose", *window);
    SpokenLines spoken;
    Mark({"AS", "KS", "QS", "JS", "10S"});
    RightClick();
    // The play that won, then the scoreboard's figures once counted, then the place
    // the top ten gives the game.
    EXPECT_THAT(spoken.announced,
                ElementsAre(AllOf(StartsWith("Royal Flush, $2,000. Game score $2,000."),
                                  EndsWith("No more plays. You won with a game "
                                           "score of $2,000.")),
                            AllOf(StartsWith("Game Score: $2,000. Number of Different Hands"),
                                  EndsWith("FINAL SCORE (Game Score + Bonuses): $9,050.")),
                            "You are number 1 in the top ten, with $9,050."));
    // The message has its own wording, shorter than the announcement, and must be raised as an
    // alert exactly once.
    EXPECT_THAT(spoken.alerts, ElementsAre("No more plays. You Won!!!"));
}

TEST_F(AccessiblePlayTest, EachMarkAndUnmarkIsHeardWithTheCountOfMarkedCards) {
    LoadBoard(kPairBoard, false);
    SpokenLines spoken;
    Mark({"9H", "9S", "9D"});
    // Unmarked in another order than marked, so the count has to follow the marks that are left:
    // 1, 2, 3, then 2, 1 and none. The singular and the "no cards" wording are both met on the
    // way.
    LeftClick(CardFromText("9S"));
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9D"));
    EXPECT_THAT(spoken.heard, ElementsAre("Marked, 1 card marked", "Marked, 2 cards marked",
                                          "Marked, 3 cards marked", "Unmarked, 2 cards marked",
                                          "Unmarked, 1 card marked", "Unmarked, no cards marked"));
    EXPECT_TRUE(spoken.announced.empty()) << "remarks on a key are not results";
}

TEST_F(AccessiblePlayTest, UndoSaysWhichPlayItTookBackAndTheScoreItLeaves) {
    LoadBoard(kPairBoard, false);
    Mark({"9H", "9S", "9D"});
    RightClick();
    // Listening starts after the play, so its own announcement of $175 is not in the list and the
    // undo's line stands alone.
    SpokenLines spoken;
    window->table().RunUndo();
    EXPECT_THAT(spoken.announced, ElementsAre("Play undone: 3 of a Kind. Game score $0."));
}

struct ReadingCase {
    const char* name;
    Qt::Key key;
    std::vector<const char*> marked;
    const char* said;
};

class ReadingKeyTest : public AccessiblePlayTest,
                       public ::testing::WithParamInterface<ReadingCase> {};

// The frame one card right of where the keyboard or the mouse left it.
TEST_P(ReadingKeyTest, SpeaksAtOnceAndChangesNothing) {
    LoadBoard(kPairBoard, false);
    for (const char* card : GetParam().marked) {
        LeftClick(CardFromText(card));
    }
    BoardSurface& surface = window->surface();
    surface.setFocus();
    QTest::keyClick(&surface, Qt::Key_Down);
    QTest::keyClick(&surface, Qt::Key_Right);
    // Compared as text before and after the key, which shows that reading aloud has not altered
    // the board.
    const std::string before = BoardToText(window->board());
    SpokenLines spoken;
    QTest::keyClick(&surface, GetParam().key);
    EXPECT_THAT(spoken.heard, ElementsAre(GetParam().said));
    EXPECT_EQ(BoardToText(window->board()), before);
}

// The marked cards are read as they were marked, diamonds before hearts, although the nine of
// hearts lies in the earlier column. In the column case the two of clubs is marked too, but it
// lies in column 1 and so is not read; the nine of spades is, with "marked" after it.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadingKeyTest,
    ::testing::Values(
        ReadingCase{"Score", Qt::Key_S, {}, "Game score $0. Bankroll $0. Timer bonus $2,000."},
        ReadingCase{"NoMarks", Qt::Key_M, {}, "No cards marked"},
        ReadingCase{
            "Marks", Qt::Key_M, {"9D", "9H"}, "2 cards marked: Nine of Diamonds, Nine of Hearts"},
        ReadingCase{"Column",
                    Qt::Key_C,
                    {"9S", "2C"},
                    "Column 2, top to bottom: Three of Diamonds; Nine of Spades, marked."}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

// With the live status on, S reads its answer after the score, as the status bar shows it.
TEST_F(AccessiblePlayTest, TheScoreKeyReadsTheLiveStatusToo) {
    LoadBoard(kPairBoard, false);
    auto* liveStatus = window->findChild<QAction*>("MenuFileLiveStatus");
    ASSERT_NE(liveStatus, nullptr);
    liveStatus->setChecked(true);
    auto* panel = window->findChild<Panel3D*>("c_LiveStatus");
    ASSERT_NE(panel, nullptr);
    // The answer is not there at once after switching on, so the test waits up to ten seconds for
    // a caption; its wording is taken from the panel and not fixed here.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->caption().isEmpty(), 10000);
    BoardSurface& surface = window->surface();
    surface.setFocus();
    SpokenLines spoken;
    QTest::keyClick(&surface, Qt::Key_S);
    // Contains allows for other lines heard while the live status is on. Once it is off, the list
    // is cleared and the answer must be the only line, without the status.
    EXPECT_THAT(spoken.heard, Contains("Game score $0. Bankroll $0. Timer bonus $2,000. " +
                                       panel->caption().toStdString() + "."));
    liveStatus->setChecked(false);
    spoken.heard.clear();
    QTest::keyClick(&surface, Qt::Key_S);
    EXPECT_THAT(spoken.heard, ElementsAre("Game score $0. Bankroll $0. Timer bonus $2,000."));
}

}  // namespace
}  // namespace zandrel::testing

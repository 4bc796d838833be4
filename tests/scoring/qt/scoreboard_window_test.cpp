/*
 * Plays whole games' ends through frmScoreboard and checks what the player sees, hears and is
 * paid. The fixture builds a player, a roster and a top ten in a temporary folder; Load credits
 * the win and builds the window; RunModal shows it and clicks it through. RecordingEffects stands
 * in for sounds, waits and message boxes, and a hook on it lets a test look at the window, or
 * press its buttons, in the middle of the count. Set tally and the player's sound setting before
 * Load, since the win is worked out there.
 */
#include "scoring/qt/scoreboard_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "common/money.h"
#include "common/random_source.h"
#include "players/players_file.h"
#include "players/temp_folder.h"
#include "scoring/game_tally.h"
#include "scoring/hand_kind.h"
#include "scoring/player_money.h"
#include "scoring/qt/top_ten_window.h"
#include "scoring/top_ten.h"
#include "scoring/won_game.h"
#include "support/qt/run_modal.h"
#include "support/recording_effects.h"
#include "ui/accessible_notice.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/window_motion.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ScoreboardChoice = frmScoreboard::Choice;
using testing::RecordingEffects;
using testing::TempFolder;

// 2 One Pairs, 2 Two Pairs, 3 Threes of a Kind, 2 Straights, a Flush and a Full
// House: $1,725 in six kinds of hand, 41 cards off the board.
GameTally FixedTally(std::int32_t elapsedSeconds) {
    // The six kinds add up to 100 + 250 + 525 + 400 + 200 + 250 = 1725, and their cards to 4 + 8 +
    // 9 + 10 + 5 + 5 = 41. The tests spell these sums out as literals, so a change to this table
    // means changing them too.
    GameTally tally;
    const std::pair<HandKind, int> hands[] = {
        {HandKind::OnePair, 2},  {HandKind::TwoPairs, 2}, {HandKind::ThreeOfAKind, 3},
        {HandKind::Straight, 2}, {HandKind::Flush, 1},    {HandKind::FullHouse, 1}};
    for (const auto& [kind, count] : hands) {
        tally.gblHandCount[static_cast<int>(kind)] = static_cast<std::int16_t>(count);
        // The score comes from the program's own table of points while the expected captions are
        // literals, so a changed point value shows up as a failing test.
        tally.gblGameScore += count * InfoOf(kind).points;
        tally.gblHandsPlayed = static_cast<std::int16_t>(tally.gblHandsPlayed + count);
    }
    tally.gblElapsedSeconds = elapsedSeconds;
    return tally;
}

// The timer bonus is $5 for each second short of 400: (400 - 334) x 5 = 330. At 400 seconds or
// more it is nothing.
constexpr std::int32_t kSecondsFor330 = 334;
// The board starts with 56 cards, so 15 left means 41 removed, the same number the hands of
// FixedTally use up.
constexpr int kCardsLeftFor41 = 15;

class ScoreboardTest : public ::testing::Test {
  protected:
    // The fee is charged before the record is saved, so the file holds the player as he stands
    // during a game. The tests expect the bankroll to equal the final score afterwards, so the fee
    // has to leave it at zero.
    ScoreboardTest() {
        QCoreApplication::setApplicationName("Zandrel");
        // The placement test works out the window's position from these four numbers.
        mainWindow.setGeometry(100, 80, 800, 600);
        EXPECT_TRUE(roster.AppendNewPlayer("Ann", player));
        // The deal that started the game took its fee.
        ChargeEntryFee(player);
        EXPECT_TRUE(roster.SavePlayerRecord(player));
        EXPECT_TRUE(WriteDefaultTopTen(folder.slashed()));
        EXPECT_TRUE(LoadTopTen(folder.slashed(), topTen));
    }

    // The host callbacks only write down that they were called, so nothing outside the window
    // really happens. The exception is dealSameCards, which also runs onDealSameCards if a test
    // has set it.
    std::unique_ptr<frmScoreboard> Load(int cardsOnBoard = kCardsLeftFor41) {
        ScoreboardHost host;
        host.disableGameToolButtons = [this] { Host("disableGameToolButtons"); };
        host.showPlayerStatus = [this] { Host("showPlayerStatus"); };
        host.enableMainWindow = [this] { Host("enableMainWindow"); };
        host.clearBoardSurface = [this] { Host("clearBoardSurface"); };
        host.repaintMainWindow = [this] { Host("repaintMainWindow"); };
        host.dealSameCards = [this] {
            Host("dealSameCards");
            if (onDealSameCards) {
                onDealSameCards();
            }
        };
        host.closeMainWindow = [this] { Host("closeMainWindow"); };
        // As the end of the game does: the win is credited and written before the
        // scoreboard shows it.
        const WonGame won =
            KeepWonGame(tally, cardsOnBoard, player, roster, topTen, folder.slashed(), nullptr);
        // By now the list already holds the new row, if there is one, so whether the game got in
        // is handed over as won.enteredTopTen. The window must outlive neither the fixture nor its
        // members, as it is built on them.
        return std::make_unique<frmScoreboard>(
            ScoreboardContext{tally, cardsOnBoard, player, roster, topTen, folder.slashed(),
                              effects, motion, mainWindow, nullptr, won.enteredTopTen},
            std::move(host));
    }

    // Runs the window modally. A top ten that opens is read and closed with OK;
    // once the count is over and the buttons are up, `act` runs.
    void RunModal(frmScoreboard& window, const std::function<void()>& act) {
        // The condition doubles as the hand that closes the top ten: while one is open it answers
        // false, so the buttons are waited for after the list has gone. The local topTen here is
        // the window and hides the fixture's list of the same name.
        testing::RunModal(
            window,
            [&] {
                if (auto* topTen = OpenTopTen(window)) {
                    // Keeps the first reading, so a second look at a window that is still open
                    // doesn't replace it.
                    if (!topTenRows) {
                        topTenRows = RowsOf(*topTen);
                        topTenHighlight = topTen->highlightedRow();
                    }
                    topTen->findChild<QAbstractButton*>("btnOK")->click();
                    return false;
                }
                // The buttons stay hidden until the count is over, which makes this one a sign
                // that the window is ready for a click.
                return Button(window, "btnNewDeal")->isVisible();
            },
            act, std::chrono::seconds(20));
    }

    // Runs the whole count, then leaves by "Close Window".
    void RunToTheButtons(frmScoreboard& window) {
        RunModal(window, [&] {
            // Taken before the click, so that the sounds and host calls of closing are not part of
            // the count's story.
            storyAtButtons = Story();
            Button(window, "btnClose")->click();
        });
    }

    // Visibility is tested because a top ten that was closed can still be among the children until
    // it is deleted.
    static frmTopTen* OpenTopTen(frmScoreboard& window) {
        for (auto* topTen : window.findChildren<frmTopTen*>()) {
            if (topTen->isVisible()) {
                return topTen;
            }
        }
        return nullptr;
    }

    // Each row becomes "name|score" with the padding kept, for instance " Ann...| $5,605 " with
    // its full run of dots.
    static std::vector<std::string> RowsOf(frmTopTen& topTen) {
        std::vector<std::string> rows;
        for (int row = 0; row < kTopTenRows; ++row) {
            const auto* name = topTen.findChild<QLabel*>(QString("Label3(%1)").arg(row));
            const auto* score = topTen.findChild<QLabel*>(QString("Label4(%1)").arg(row));
            rows.push_back((name->text() + "|" + score->text()).toStdString());
        }
        return rows;
    }

    // A missing button is reported with its name and comes back as null.
    static QAbstractButton* Button(frmScoreboard& window, const char* name) {
        auto* button = window.findChild<QAbstractButton*>(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    static Panel3D* Panel(frmScoreboard& window, const QString& name) {
        auto* panel = window.findChild<Panel3D*>(name);
        EXPECT_NE(panel, nullptr) << name.toStdString();
        return panel;
    }

    // An absent panel gives an empty string on top of the failure that Panel has already reported,
    // so a test can go on and show its other mismatches.
    static std::string Caption(frmScoreboard& window, const QString& name) {
        Panel3D* panel = Panel(window, name);
        return panel ? panel->caption().toStdString() : std::string();
    }

    static std::string Text(frmScoreboard& window, const QString& name) {
        auto* label = window.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label ? label->text().toStdString() : std::string();
    }

    // Both copies of a shadowed line say the same.
    static std::string Line(frmScoreboard& window, const char* name) {
        // Copy 0 is returned and copy 1 is compared with it, so each test that reads a line
        // through here checks the pair as well.
        const std::string upper = Text(window, QString("%1(0)").arg(name));
        EXPECT_EQ(Text(window, QString("%1(1)").arg(name)), upper) << name;
        return upper;
    }

    // The effects script with the host's calls slotted in where they came.
    std::vector<std::string> Story() const {
        // Each host call was stored with the number of effects that came before it, which is its
        // place in the script. Working from the last call to the first keeps the earlier places
        // valid while entries are inserted. Two calls with the same number keep their order too:
        // the later goes in first and the earlier is then put in front of it.
        std::vector<std::string> story = effects.Script();
        for (auto it = hostCalls.rbegin(); it != hostCalls.rend(); ++it) {
            story.insert(story.begin() + static_cast<long>(it->second), "host " + it->first);
        }
        return story;
    }

    // Reads through a PlayersFile of its own instead of the fixture's roster, so the answer comes
    // from what is on disk and not from the record in memory.
    PlayerRecord StoredPlayer() {
        SeededRandom random(9);
        PlayersFile reader(folder / "players.dat", random);
        PlayerRecord stored;
        EXPECT_TRUE(reader.LoadPlayer("Ann", stored));
        return stored;
    }

    // The count of effects so far is the index Story uses. A test that clears the effects must
    // clear hostCalls as well, or the old indexes would point past the end of the new script.
    void Host(const std::string& name) { hostCalls.emplace_back(name, effects.calls().size()); }

    // Members are built in this order, and it matters: the roster needs the folder and the random
    // source, and the motion needs the effects.
    TempFolder folder;
    SeededRandom random{4};
    PlayersFile roster{folder / "players.dat", random};
    PlayerRecord player;
    TopTenList topTen;
    GameTally tally = FixedTally(kSecondsFor330);
    QWidget mainWindow;
    RecordingEffects effects;
    WindowMotion motion{effects};
    std::vector<std::pair<std::string, std::size_t>> hostCalls;
    // Runs inside the dealSameCards host call, which lets a test look at the state at the moment
    // of the deal.
    std::function<void()> onDealSameCards;
    std::vector<std::string> storyAtButtons;
    // Stays empty if no top ten opened, which is how a test tells that the score did not get in.
    std::optional<std::vector<std::string>> topTenRows;
    std::optional<int> topTenHighlight;
};

// The whole count for the fixed tally, step by step as the player sees and hears it.
std::vector<std::string> ExpectedCount(bool soundOn) {
    // Written out by hand from the fixed tally instead of being worked out by the window's code,
    // so a change in the order, the number or the length of the steps is caught.
    std::vector<std::string> story;
    auto step = [&](const std::string& sound) {
        story.push_back(soundOn ? "sound " + sound : "wait 0.1");
    };
    auto wait = [&](const char* seconds) { story.push_back(std::string("wait ") + seconds); };

    // Transitions are in the script with the sound on and with it off, so they don't go through
    // step.
    story.push_back("transition ClickBg.wav");
    step("ClickBg.wav");
    story.push_back("host disableGameToolButtons");
    wait("0.001");
    for (int i = 0; i < 2 * 18; ++i) {
        wait("0.01");
        wait("0.01");
    }
    // All nine rows go through this, including the three whose count is 0, so this stretch has the
    // same length for any tally.
    for (int row = 0; row < 9; ++row) {
        step("Message2.wav");
        wait("0.025");
        step("Message2.wav");
        wait("0.025");
        step("Message2.wav");
        wait("0.03");
    }
    wait("0.15");
    // $1,725 holds 17 full hundreds, and with the one for zero that makes 18 steps. The scor1.wav
    // after the loop goes with the exact figure.
    for (int hundred = 0; hundred <= 17; ++hundred) {
        step("buttup.wav");
    }
    step("scor1.wav");
    wait("0.075");
    // One turn for each different kind of hand in the tally. Here silence brings no wait of 0.1 in
    // place of the sound; the 0.15 is there in both settings.
    for (int kind = 0; kind < 6; ++kind) {
        if (soundOn) {
            story.push_back("sound Message2.wav");
        }
        wait("0.15");
    }
    step("scor1.wav");
    wait("0.075");
    // Runs 1, 4, 7 up to 40, which is 14 steps. As 41 is not in that series, the full count comes
    // with the scor1.wav that follows.
    for (int count = 1; count <= 41; count += 3) {
        step("buttup.wav");
    }
    step("scor1.wav");
    wait("0.075");
    // The timer's $330 climbs in hundreds and stops at 300, the last one below it; scor1.wav then
    // brings the 330. Climb(100, 330) spells out the same steps with their captions.
    for (int value : {0, 100, 200, 300}) {
        (void)value;
        step("buttup.wav");
    }
    step("scor1.wav");
    wait("0.5");
    step("UpGo4.wav");
    step("TWham.wav");
    // Each blink is two waits, one for either state of the score.
    for (int blink = 0; blink < 5; ++blink) {
        wait("0.1");
        wait("0.1");
    }
    wait("0.5");
    step("Message2.wav");
    story.push_back("host showPlayerStatus");
    step("buttup.wav");
    // $5,605 beats the tenth row: the top ten slides in and is closed with OK.
    wait("0.001");
    // The top ten brings its own sounds: sliding in, its OK button and sliding out. The button's
    // sound is simply absent when the sound is off, while the two transitions remain.
    story.push_back("transition ClickBg.wav");
    if (soundOn) {
        story.push_back("sound message2.wav");
    }
    story.push_back("transition message2.wav");
    return story;
}

// The parameter says whether the player's sound is on; texts and money must come out the same
// either way.
class ScoreboardSequenceTest : public ScoreboardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScoreboardSequenceTest, WholeCountSoundsWaitsTextsAndMoney) {
    const bool soundOn = GetParam();
    // Set before Load, as the win is credited and the record is written there.
    player.gblSoundOn = soundOn;
    auto window = Load();

    RunToTheButtons(*window);

    EXPECT_THAT(storyAtButtons, ElementsAreArray(ExpectedCount(soundOn)));

    // The three rows with count 0 still show a count, a value and "$0", so nothing is left blank.
    // The spaces around the captions are part of what is compared.
    const char* const counts[] = {"2", "2", "3", "2", "1", "1", "0", "0", "0"};
    const char* const points[] = {"x $50 =",  "x $125 =", "x $175 =",   "x $200 =",  "x $200 =",
                                  "x $250 =", "x $500 =", "x $1,000 =", "x $2,000 ="};
    const char* const totals[] = {"$100  ", "$250  ", "$525  ", "$400  ", "$200  ",
                                  "$250  ", "$0  ",   "$0  ",   "$0  "};
    const char* const names[] = {" 1 Pair",      " 2 Pairs",        " 3 of a Kind",
                                 " Straight",    " Flush",          " Full House",
                                 " 4 of a Kind", " Straight Flush", " Royal Flush"};
    // Panel3D3 holds three columns of nine in one run of numbers: counts at 0 to 8, values at 9 to
    // 17 and amounts at 18 to 26. The Full House is row 5, so its panels are 5, 14 and 23.
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(Caption(*window, QString("Panel3D1(%1)").arg(row)), names[row]);
        EXPECT_EQ(Caption(*window, QString("Panel3D3(%1)").arg(row)), counts[row]);
        EXPECT_EQ(Caption(*window, QString("Panel3D3(%1)").arg(row + 9)), points[row]);
        EXPECT_EQ(Caption(*window, QString("Panel3D3(%1)").arg(row + 18)), totals[row]);
        // The kinds counted for the different-hands bonus stay lit.
        const QColor back = row < 6 ? BgrColor(0x0000C0C0) : BgrColor(0x00808080);
        const QColor text = row < 6 ? BgrColor(0x00FFFFFF) : BgrColor(0x00E0E0E0);
        for (const QString& name :
             {QString("Panel3D1(%1)").arg(row), QString("Panel3D3(%1)").arg(row),
              QString("Panel3D3(%1)").arg(row + 9), QString("Panel3D3(%1)").arg(row + 18)}) {
            EXPECT_EQ(Panel(*window, name)->backColor(), back) << name.toStdString();
            EXPECT_EQ(Panel(*window, name)->foreColor(), text) << name.toStdString();
        }
    }

    EXPECT_EQ(Text(*window, "lblProgramTitleTop"), "Zandrel Scoreboard");
    EXPECT_EQ(Text(*window, "lblProgramTitleBottom"), "Zandrel Scoreboard");
    EXPECT_EQ(Line(*window, "lblGameScore"),
              "Game Score  . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    EXPECT_EQ(Line(*window, "lblBonuses"), "BONUSES");
    EXPECT_EQ(
        Line(*window, "lblDifferentHandsBonus"),
        "\u00BB Number of Different Hands (6) x $250 . . . . . . . . . . . . . . . . . . . . . ");
    EXPECT_EQ(Line(*window, "lblCardsRemovedBonus"),
              "\u00BB Cards Removed (41) x $50 . . . . . . . . . . . . . . . . . . . ");
    EXPECT_EQ(Line(*window, "lblTimerBonus"),
              "\u00BB Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    EXPECT_EQ(Text(*window, "lblFinalScore(0)"),
              "FINAL SCORE (Game Score + Bonuses) . . . . . . .");
    // The four parts make 1725 + 1500 + 2050 + 330 = 5605. The different hands give 6 x 250 and
    // the cards 41 x 50.
    EXPECT_EQ(Caption(*window, "pnlGameScore"), "$1,725 ");
    EXPECT_EQ(Caption(*window, "pnlDifferentHandsBonus"), "$1,500 ");
    EXPECT_EQ(Caption(*window, "pnlCardsRemovedBonus"), "$2,050 ");
    EXPECT_EQ(Caption(*window, "pnlTimerBonus"), "$330 ");
    EXPECT_EQ(Caption(*window, "pnlFinalScore"), "$5,605 ");

    EXPECT_EQ(tally.gblGameScore, 5605);
    // The bankroll equals the score because the entry fee had brought it down to zero. One game
    // played is the one the fixture charged for; the win itself does not count another.
    EXPECT_EQ(player.gblBankroll, 5605);
    EXPECT_EQ(player.gblGamesPlayed, 1);
    EXPECT_EQ(StoredPlayer().gblBankroll, 5605);
    EXPECT_EQ(StoredPlayer().gblGamesPlayed, 1);

    // $5,605 enters between $6,000 and $5,500, lit, and reaches the file.
    ASSERT_TRUE(topTenRows);
    EXPECT_EQ((*topTenRows)[4], " Ann..........................| $5,605 ");
    // The new row pushes the lower ones down by one, so $3,500 moves from the ninth place to the
    // tenth and the old tenth, $3,000, drops out.
    EXPECT_EQ((*topTenRows)[9], " *******......................| $3,500 ");
    EXPECT_EQ(topTenHighlight, 4);
    TopTenList stored;
    ASSERT_TRUE(LoadTopTen(folder.slashed(), stored));
    // The file holds the bare name; the leading space and the dots belong to the window.
    EXPECT_EQ(stored.gblTopTen[4].name, "Ann");
    EXPECT_EQ(stored.gblTopTen[4].score, 5605);
    EXPECT_EQ(stored.gblTopTen[9].score, 3500);
}

INSTANTIATE_TEST_SUITE_P(Sound, ScoreboardSequenceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(ScoreboardTest, BonusLinesStartWithQuestionMarksAndTheButtonsHidden) {
    auto window = Load();
    std::vector<std::string> atSlide;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // ClickBg.wav is heard again later in the count and when the top ten slides in. The check
        // for an empty list keeps the first reading, from when the scoreboard itself comes in.
        if (call.text == "ClickBg.wav" && atSlide.empty()) {
            atSlide = {Line(*window, "lblDifferentHandsBonus"),
                       Line(*window, "lblCardsRemovedBonus"), Caption(*window, "pnlGameScore"),
                       Caption(*window, "Panel3D3(0)")};
            for (const char* button : {"btnNewDeal", "btnSameDeal", "btnClose", "btnExit"}) {
                EXPECT_FALSE(Button(*window, button)->isVisible()) << button;
            }
        }
    };
    RunToTheButtons(*window);
    // The lines with a question mark have their own number of dots, so they can't be derived from
    // the counted ones by swapping the number. The two panels are still empty at this point.
    EXPECT_THAT(
        atSlide,
        ElementsAreArray(std::vector<std::string>{
            "\u00BB Number of Different Hands (?) x $250 . . . . . . . . . . . . ",
            "\u00BB Cards Removed (?) x $50 . . . . . . . . . . . . . . . . . . . . . ", "", ""}));
}

// Hand, count, value and amount as one table; each bonus line read once, not
// once more for the copy drawn under it.
// Once counted, each line is read with its amount and without its dots, and the
// whole of it is said at once.
TEST_F(ScoreboardTest, TheCountedLinesAreReadWithTheirAmountsAndSaidAtOnce) {
    auto window = Load();
    std::vector<std::string> announced;
    // Keeps name changes of notification items and drops the other accessibility events the window
    // sends while it counts.
    SetAccessibleNoticeListener([&](QAccessibleEvent& event) {
        QAccessibleInterface* item = event.accessibleInterface();
        if (item != nullptr && event.type() == QAccessible::NameChanged &&
            item->role() == QAccessible::Notification) {
            announced.push_back(item->text(QAccessible::Name).toStdString());
        }
    });
    RunToTheButtons(*window);
    // The listener is not tied to this test and holds a reference to a local vector, so it has to
    // be taken away before the test ends.
    SetAccessibleNoticeListener({});
    const auto read = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(name))
            ->text(QAccessible::Name)
            .toStdString();
    };
    const std::string gameScore = read("lblGameScore(0)");
    EXPECT_THAT(gameScore, ::testing::MatchesRegex("Game Score: \\$[0-9,]+"));
    EXPECT_THAT(read("lblFinalScore(0)"),
                ::testing::MatchesRegex("FINAL SCORE \\(Game Score \\+ Bonuses\\): \\$[0-9,]+"));
    ASSERT_FALSE(announced.empty());
    // The first announcement runs straight on from the game score to the next line, which shows
    // that the lines are said together and not one by one.
    EXPECT_THAT(announced[0], ::testing::StartsWith(gameScore + ". Number of Different Hands"));
    EXPECT_EQ(announced[0].find(". . ."), std::string::npos);
}

TEST_F(ScoreboardTest, TheHandRowsAreReadAsATableAndEachBonusLineOnce) {
    auto window = Load();
    RunToTheButtons(*window);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(window.get());
    QAccessibleInterface* table = nullptr;
    int differentHandsLines = 0;
    int panelsRead = 0;
    // Goes through the window's direct children as a screen reader would. The index must lead to
    // the child and the child back to the same index.
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(dialog->indexOfChild(child), i);
        if (child->role() == QAccessible::Table) {
            table = child;
        }
        // The announcement of the figures is said once, not read as a line.
        if (child->role() != QAccessible::Notification &&
            child->text(QAccessible::Name).contains("Number of Different Hands")) {
            ++differentHandsLines;
        }
        // Only the panels of the hand rows are named Panel3D; those with the bonus amounts start
        // with pnl and are not counted here.
        if (child->object() != nullptr && child->object()->objectName().startsWith("Panel3D") &&
            !child->state().invisible) {
            ++panelsRead;
        }
    }
    EXPECT_EQ(differentHandsLines, 1);
    EXPECT_EQ(panelsRead, 0) << "the hand rows' panels are read through the table";
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_EQ(cells->rowCount(), 9);
    ASSERT_EQ(cells->columnCount(), 4);
    std::vector<std::string> header;
    for (int column = 0; column < 4; ++column) {
        header.push_back(cells->columnDescription(column).toStdString());
    }
    EXPECT_THAT(header, ElementsAre("Hand", "Count", "Value", "Amount"));
    for (int row = 0; row < 9; ++row) {
        // The first column is checked against kHandTable and not against the captions on screen,
        // which have a leading space and wording of their own. The rows must therefore stand in
        // the order of that table.
        const std::string_view hand = kHandTable[row].name;
        EXPECT_EQ(cells->cellAt(row, 0)->text(QAccessible::Name).toStdString(), hand);
        for (int column = 1; column < 4; ++column) {
            // Columns 1 to 3 map to the panels at row, row + 9 and row + 18. The captions are
            // padded for the eye, as in "$100  ", and simplified cuts that down to the "$100" the
            // table gives.
            const std::string shown =
                QString::fromStdString(
                    Caption(*window, QString("Panel3D3(%1)").arg(row + 9 * (column - 1))))
                    .simplified()
                    .toStdString();
            EXPECT_EQ(cells->cellAt(row, column)->text(QAccessible::Name).toStdString(), shown)
                << row << "," << column;
        }
    }
}

TEST_F(ScoreboardTest, CardsRemovedCountUpInThreesThenTheFullCount) {
    auto window = Load();
    std::vector<std::string> shown;
    // The other counts use the same two sounds, so they get here too. Before the cards are counted
    // the line still has its question mark and is skipped; afterwards it no longer changes and is
    // dropped as a repeat.
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text != "buttup.wav" && call.text != "scor1.wav") {
            return;
        }
        const std::string line = Line(*window, "lblCardsRemovedBonus");
        const std::string entry = line + "|" + Caption(*window, "pnlCardsRemovedBonus");
        if (line.find("(?)") == std::string::npos && (shown.empty() || shown.back() != entry)) {
            shown.push_back(entry);
        }
    };
    RunToTheButtons(*window);

    std::vector<std::string> expected;
    auto entry = [](int count, const std::string& money) {
        return "\u00BB Cards Removed (" + std::to_string(count) +
               ") x $50 . . . . . . . . . . . . . . . . . . . |" + money + " ";
    };
    const char* const money[] = {"$50",    "$200",   "$350",   "$500",   "$650",
                                 "$800",   "$950",   "$1,100", "$1,250", "$1,400",
                                 "$1,550", "$1,700", "$1,850", "$2,000"};
    // The count at step i is 1 + 3i and the money 50 times that: i = 13 gives 40 cards and $2,000.
    // The last entry jumps by a single card to 41 and $2,050.
    for (int i = 0; i < 14; ++i) {
        expected.push_back(entry(1 + 3 * i, money[i]));
    }
    expected.push_back(entry(41, "$2,050"));
    EXPECT_THAT(shown, ElementsAreArray(expected));
}

// A single game length, with what the timer panel must show on the way and the score it must lead
// to.
struct TimerCase {
    const char* name;
    std::int32_t elapsedSeconds;
    std::vector<std::string> steps;  // sound and timer panel at each step
    std::int32_t finalScore;
};

void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreboardTimerTest : public ScoreboardTest,
                            public ::testing::WithParamInterface<TimerCase> {};

TEST_P(ScoreboardTimerTest, TimerBonusCountsInItsStepsOrShowsABareZero) {
    const TimerCase& c = GetParam();
    tally = FixedTally(c.elapsedSeconds);
    auto window = Load();
    std::vector<std::string> steps;
    // Marks the start of the final score. The timer panel stays filled from then on, so without
    // this each later sound would add another step.
    bool finalStarted = false;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "UpGo4.wav") {
            finalStarted = true;
        }
        const std::string timer = Caption(*window, "pnlTimerBonus");
        // An empty caption means the timer has not been reached yet. Waits and transitions are
        // left out by the test for a sound, so the player's sound has to be on here.
        if (!finalStarted && !timer.empty() && call.kind == RecordingEffects::Call::Kind::Sound) {
            steps.push_back(call.text + " " + timer);
        }
    };
    RunToTheButtons(*window);

    EXPECT_THAT(steps, ElementsAreArray(c.steps));
    EXPECT_EQ(tally.gblGameScore, c.finalScore);
    EXPECT_EQ(player.gblBankroll, c.finalScore);
}

// The last full step is included, so when upTo is a multiple of step it appears twice: Climb(10,
// 100) ends with buttup.wav at $100 and then scor1.wav at $100. The amounts carry no thousands
// comma, so upTo has to stay below 1000.
std::vector<std::string> Climb(int step, int upTo) {
    std::vector<std::string> steps;
    for (int value = 0; value <= upTo; value += step) {
        steps.push_back("buttup.wav $" + std::to_string(value) + " ");
    }
    steps.push_back("scor1.wav $" + std::to_string(upTo) + " ");
    return steps;
}

INSTANTIATE_TEST_SUITE_P(Left, ScoreboardTimerTest,
                         ::testing::Values(TimerCase{"Left330", 334, Climb(100, 330), 5275 + 330},
                                           TimerCase{"Left100", 380, Climb(10, 100), 5275 + 100},
                                           TimerCase{"LeftNothing", 400, {"bloop.wav 0 "}, 5275},
                                           TimerCase{"RunPast", 500, {"bloop.wav 0 "}, 5275}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a nearly or fully emptied board must bring: the box, the bonus line with its panel, and the
// final score.
struct ClearedCase {
    int cardsLeft;
    const char* message;  // empty: no box
    const char* line;
    const char* panel;
    std::int32_t finalScore;
};

void PrintTo(const ClearedCase& c, std::ostream* out) {
    *out << c.cardsLeft << " left";
}

class ScoreboardClearedTest : public ScoreboardTest,
                              public ::testing::WithParamInterface<ClearedCase> {};

TEST_P(ScoreboardClearedTest, BoxAfterTheBlinksAndTheLineWithTheBonus) {
    const ClearedCase& c = GetParam();
    auto window = Load(c.cardsLeft);
    std::string finalShownAtBox;
    // Reads the final score while the box is being shown, when the bonus must not be in it yet.
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.kind == RecordingEffects::Call::Kind::Message) {
            finalShownAtBox = Caption(*window, "pnlFinalScore");
        }
    };
    RunToTheButtons(*window);

    const std::vector<MessageRequest> messages = effects.Messages();
    const int removed = 56 - c.cardsLeft;
    // With no cards left this is 1725 + 1500 + 2800 + 330 = 6355, the score shown behind the box.
    // The $2,000 is added after it and gives 8355.
    const std::int32_t beforeBonus = 1725 + 1500 + removed * 50 + 330;
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(messages.empty());
    } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].title, "Cards Cleared");
        EXPECT_EQ(messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        // The ding comes just before the box, after the blinks of the score without it.
        const std::vector<std::string> script = effects.Script();
        const auto box = std::find(script.begin(), script.end(),
                                   "message Cards Cleared: " + std::string(c.message));
        // Has to stop the test if the box is not in the script, since the next lines step back
        // from its position.
        ASSERT_NE(box, script.end());
        EXPECT_EQ(*(box - 1), "sound ding.wav");
        EXPECT_EQ(*(box - 2), "wait 0.5");
        EXPECT_EQ(finalShownAtBox, FormatMoney(beforeBonus) + " ");
    }
    // The bonus also ends up in the cards line and its panel: with one card left, 55 x 50 + 1500 =
    // 4250.
    EXPECT_EQ(Line(*window, "lblCardsRemovedBonus"), c.line);
    EXPECT_EQ(Caption(*window, "pnlCardsRemovedBonus"), c.panel);
    EXPECT_EQ(tally.gblGameScore, c.finalScore);
    EXPECT_EQ(player.gblBankroll, c.finalScore);
}

// The cases 10 and 11 stand on either side of the limit: ten cards left still earn $100, eleven
// earn nothing and open no box.
INSTANTIATE_TEST_SUITE_P(
    CardsLeft, ScoreboardClearedTest,
    ::testing::Values(
        ClearedCase{
            0, "Amazing!!!  You cleared ALL of the cards!  You have just earned a $2,000 bonus.",
            "\u00BB Cards Removed (56) x $50 + $2,000 . . . . . . . . . . . . . . . . . ",
            "$4,800 ", 1725 + 1500 + 2800 + 330 + 2000},
        ClearedCase{1, "Wow!!!  You cleared all but 1 card!  You have just earned a $1,500 bonus.",
                    "\u00BB Cards Removed (55) x $50 + $1,500 . . . . . . . . . . . . . . . . . ",
                    "$4,250 ", 1725 + 1500 + 2750 + 330 + 1500},
        ClearedCase{10,
                    "Pretty Good!!!  You cleared all but 10 cards!  You have just earned a $100 "
                    "bonus.",
                    "\u00BB Cards Removed (46) x $50 + $100 . . . . . . . . . . . . . . . . . ",
                    "$2,400 ", 1725 + 1500 + 2300 + 330 + 100},
        ClearedCase{11, "",
                    "\u00BB Cards Removed (45) x $50 . . . . . . . . . . . . . . . . . . . ",
                    "$2,250 ", 1725 + 1500 + 2250 + 330}));

// One Straight Flush, five cards off, and the clock tuned so the final score lands
// on the tenth row's $3,000 or just above it.
GameTally NearTheTenthRow(std::int32_t elapsedSeconds) {
    // With five cards off, the score is 1000 for the hand + 250 for one kind + 250 for the cards +
    // the timer. At 100 seconds the timer gives 300 x 5 = 1500 and the total is 3000; at 99 it
    // gives 1505 and the total is 3005.
    GameTally tally;
    tally.gblHandCount[static_cast<int>(HandKind::StraightFlush)] = 1;
    tally.gblGameScore = 1000;
    tally.gblElapsedSeconds = elapsedSeconds;
    return tally;
}

TEST_F(ScoreboardTest, ScoreEqualToTheTenthRowDoesNotEnter) {
    tally = NearTheTenthRow(100);
    const std::string before = testing::ReadBytes(folder / "topten.dat");
    // 51 cards left of 56 are the five of the Straight Flush.
    auto window = Load(51);
    RunToTheButtons(*window);

    EXPECT_EQ(tally.gblGameScore, 3000);
    EXPECT_FALSE(topTenRows);
    // The count's own last sound comes last, so no top ten slid in after it. A tie leaves the
    // older row in place and the file is unchanged to the byte.
    EXPECT_EQ(storyAtButtons.back(), "sound buttup.wav");
    EXPECT_EQ(testing::ReadBytes(folder / "topten.dat"), before);
    EXPECT_EQ(topTen.gblTopTen[9].name, "*******");
}

TEST_F(ScoreboardTest, FiveDollarsMoreEntersAsTheTenthRowLit) {
    tally = NearTheTenthRow(99);
    auto window = Load(51);
    RunToTheButtons(*window);

    // One second less is worth $5, the smallest step by which the score can beat the tenth row
    // here.
    EXPECT_EQ(tally.gblGameScore, 3005);
    ASSERT_TRUE(topTenRows);
    EXPECT_EQ((*topTenRows)[9], " Ann..........................| $3,005 ");
    EXPECT_EQ((*topTenRows)[8], " *******......................| $3,500 ");
    EXPECT_EQ(topTenHighlight, 9);
    const std::string file = testing::ReadBytes(folder / "topten.dat");
    // The tenth row is the last thing in the file, so the new entry must close it.
    EXPECT_TRUE(file.ends_with("Ann\r\n 3005 \r\n")) << file;
}

TEST_F(ScoreboardTest, AfterTheTopTenClosesNewDealHasTheFocusAndNothingCountsAgain) {
    auto window = Load();
    std::size_t callsAfterCount = 0;
    bool newDealFocused = false;
    RunModal(*window, [&] {
        newDealFocused = window->focusWidget() == Button(*window, "btnNewDeal");
        callsAfterCount = effects.calls().size();
        // Activates the window a second time, both directly and through the event Qt sends when a
        // window gets the focus back, as it does once the top ten closes. If either started the
        // count again, new effects would be recorded and the money could be counted twice.
        window->Activate();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window.get(), &activate);
        QCoreApplication::processEvents();
        EXPECT_EQ(effects.calls().size(), callsAfterCount);
        Button(*window, "btnClose")->click();
    });
    EXPECT_TRUE(topTenRows);
    EXPECT_TRUE(newDealFocused);
    EXPECT_EQ(player.gblBankroll, 5605);
    EXPECT_EQ(tally.gblGameScore, 5605);
}

// One button with the sound on or off. The story covers what happens from the click onwards,
// without the count before it.
struct ScoreboardButtonCase {
    const char* button;
    bool soundOn;
    ScoreboardChoice choice;
    std::vector<std::string> story;
    std::int32_t bankroll;
    std::int32_t gamesPlayed;
};

void PrintTo(const ScoreboardButtonCase& c, std::ostream* out) {
    *out << c.button << (c.soundOn ? " sound on" : " sound off");
}

class ScoreboardButtonTest : public ScoreboardTest,
                             public ::testing::WithParamInterface<ScoreboardButtonCase> {};

TEST_P(ScoreboardButtonTest, EffectsInOrder) {
    const ScoreboardButtonCase& c = GetParam();
    player.gblSoundOn = c.soundOn;
    auto window = Load();
    RunModal(*window, [&] {
        // Both are cleared together, since the places in hostCalls are counted from the start of
        // the effects.
        effects.Clear();
        hostCalls.clear();
        Button(*window, c.button)->click();
    });

    EXPECT_EQ(window->choice(), c.choice);
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(Story(), ElementsAreArray(c.story));
    EXPECT_EQ(player.gblBankroll, c.bankroll);
    EXPECT_EQ(player.gblGamesPlayed, c.gamesPlayed);
    // Memory and file are compared with the same numbers, so a charge that was made but not saved
    // is caught.
    EXPECT_EQ(StoredPlayer().gblBankroll, c.bankroll);
    EXPECT_EQ(StoredPlayer().gblGamesPlayed, c.gamesPlayed);
}

// The closing sound belongs to the cases with the sound on, while the transition out stays in both
// settings.
const char* const kScoreboardOwnClose = "sound message2.wav";
const char* const kScoreboardOut = "transition message2.wav";
const char* const kScoreboardEnable = "host enableMainWindow";
const char* const kScoreboardClear = "host clearBoardSurface";

// New Deal and Same Deal clear the board; Close Window leaves the cards and has the main window
// repainted. Same Deal also pays the $1,000 fee for another game, so 5605 becomes 4605 and the
// games go from 1 to 2. Exit goes straight to closing the main window, with no sound or slide of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ScoreboardButtonTest,
    ::testing::Values(
        ScoreboardButtonCase{
            "btnNewDeal",
            true,
            ScoreboardChoice::NewDeal,
            {kScoreboardEnable, kScoreboardClear, kScoreboardOwnClose, kScoreboardOut},
            5605,
            1},
        ScoreboardButtonCase{"btnNewDeal",
                             false,
                             ScoreboardChoice::NewDeal,
                             {kScoreboardEnable, kScoreboardClear, kScoreboardOut},
                             5605,
                             1},
        ScoreboardButtonCase{
            "btnSameDeal",
            true,
            ScoreboardChoice::SameDeal,
            {kScoreboardEnable, kScoreboardClear, kScoreboardOwnClose, kScoreboardOut, "wait 0.15",
             "host showPlayerStatus", "host dealSameCards"},
            4605,
            2},
        ScoreboardButtonCase{"btnSameDeal",
                             false,
                             ScoreboardChoice::SameDeal,
                             {kScoreboardEnable, kScoreboardClear, kScoreboardOut, "wait 0.15",
                              "host showPlayerStatus", "host dealSameCards"},
                             4605,
                             2},
        ScoreboardButtonCase{
            "btnClose",
            true,
            ScoreboardChoice::CloseWindow,
            {kScoreboardEnable, kScoreboardOwnClose, kScoreboardOut, "host repaintMainWindow"},
            5605,
            1},
        ScoreboardButtonCase{"btnClose",
                             false,
                             ScoreboardChoice::CloseWindow,
                             {kScoreboardEnable, kScoreboardOut, "host repaintMainWindow"},
                             5605,
                             1},
        ScoreboardButtonCase{
            "btnExit", true, ScoreboardChoice::ExitGame, {"host closeMainWindow"}, 5605, 1}));

TEST_F(ScoreboardTest, SameDealIsChargedAndSavedBeforeTheDealAndDealsBeforeClosing) {
    auto window = Load();
    PlayerRecord storedAtDeal;
    // Starts with a value other than the expected None, so the test fails if the deal is never
    // called.
    ScoreboardChoice choiceAtDeal = ScoreboardChoice::SameDeal;
    onDealSameCards = [&] {
        // Read from disk in the middle of the deal: the fee and the second game must already be
        // stored when the cards go out.
        storedAtDeal = StoredPlayer();
        choiceAtDeal = window->choice();
    };
    RunModal(*window, [&] { Button(*window, "btnSameDeal")->click(); });

    EXPECT_EQ(storedAtDeal.gblBankroll, 5605 - 1000);
    EXPECT_EQ(storedAtDeal.gblGamesPlayed, 2);
    // The choice is still None during the deal and is set afterwards, so code called by the deal
    // can't rely on it.
    EXPECT_EQ(choiceAtDeal, ScoreboardChoice::None);
    EXPECT_EQ(window->choice(), ScoreboardChoice::SameDeal);
}

TEST_F(ScoreboardTest, ButtonsPressedDuringTheCountDoNothing) {
    auto window = Load();
    int presses = 0;
    // Presses all four buttons from inside the count. A call to click reaches a hidden button as
    // long as it is enabled, so being hidden is not enough to keep these presses out.
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "buttup.wav" || call.text == "scor1.wav") {
            for (const char* button : {"btnNewDeal", "btnSameDeal", "btnClose", "btnExit"}) {
                Button(*window, button)->click();
                ++presses;
            }
        }
    };
    RunModal(*window, [&] {
        effects.onCall = nullptr;
        storyAtButtons = Story();
        Button(*window, "btnClose")->click();
    });
    // Makes sure the sounds did come and the buttons were pressed, or the rest would prove
    // nothing.
    EXPECT_GT(presses, 0);
    EXPECT_EQ(window->choice(), ScoreboardChoice::CloseWindow);
    EXPECT_EQ(player.gblGamesPlayed, 1);
    // The allowed calls come from the count and from the one click on Close Window at the end.
    // Clearing the board, dealing or closing the main window would mean that a press during the
    // count got through.
    for (const auto& call : hostCalls) {
        EXPECT_THAT(call.first, ::testing::AnyOf("disableGameToolButtons", "showPlayerStatus",
                                                 "enableMainWindow", "repaintMainWindow"));
    }
}

TEST_F(ScoreboardTest, SecondClickWhileLeavingIsIgnored) {
    auto window = Load();
    RunModal(*window, [&] {
        effects.Clear();
        hostCalls.clear();
        // Clicks two other buttons while the window is sliding out, when the first choice is
        // already being carried out. Were they obeyed, Same Deal would charge a second game and
        // Exit would close the main window.
        effects.onCall = [&](const RecordingEffects::Call& call) {
            if (call.text == "message2.wav" &&
                call.kind == RecordingEffects::Call::Kind::TransitionSound) {
                Button(*window, "btnSameDeal")->click();
                Button(*window, "btnExit")->click();
            }
        };
        Button(*window, "btnNewDeal")->click();
    });
    EXPECT_EQ(window->choice(), ScoreboardChoice::NewDeal);
    EXPECT_EQ(player.gblGamesPlayed, 1);
    EXPECT_THAT(Story(), ElementsAreArray({kScoreboardEnable, kScoreboardClear, kScoreboardOwnClose,
                                           kScoreboardOut}));
}

TEST_F(ScoreboardTest, ButtonsWorkWhileTheMainWindowIsDisabled) {
    // Qt passes the disabled state on to child widgets but not to windows of their own, so the
    // scoreboard has to be a real window to stay usable here.
    mainWindow.setEnabled(false);
    auto window = Load();
    bool enabled = false;
    RunModal(*window, [&] {
        enabled = Button(*window, "btnNewDeal")->isEnabled();
        // Sends mouse events to the button, as a player's click would, and a disabled button would
        // ignore them.
        QTest::mouseClick(Button(*window, "btnNewDeal"), Qt::LeftButton);
    });
    EXPECT_TRUE(enabled);
    EXPECT_EQ(window->choice(), ScoreboardChoice::NewDeal);
}

// Escape presses Close Window, as it closes any window with a Close button; the
// window manager's close box does nothing.
TEST_F(ScoreboardTest, EscapePressesCloseWindowAndTheWindowManagersCloseLeavesItOpen) {
    auto window = Load();
    bool openAfterClose = false;
    RunModal(*window, [&] {
        // Asks the window to close as the window manager does. The events are worked off before
        // looking, so a close that was merely put off would show as well.
        window->close();
        QCoreApplication::processEvents();
        openAfterClose = window->isVisible();
        // Also ends the modal run: if Escape did nothing, the window would stay open.
        QTest::keyClick(window.get(), Qt::Key_Escape);
    });
    EXPECT_TRUE(openAfterClose);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->choice(), ScoreboardChoice::CloseWindow);
}

TEST_F(ScoreboardTest, PlacedBelowTheCentreOfTheMainWindowAndBackThereAfterSliding) {
    auto window = Load();
    // The main window's middle is at 100 + 400 and 80 + 300; the scoreboard is centred on it and
    // then moved down by 17. The halves are whole-number divisions, so an odd size rounds down.
    const QPoint expected(100 + 400 - window->width() / 2, 80 + 300 - window->height() / 2 + 17);
    EXPECT_EQ(window->pos(), expected);
    QPoint afterSlide;
    RunModal(*window, [&] {
        // Read once the buttons are up, when the slide is long over; it must have ended exactly
        // where it was placed at first.
        afterSlide = window->pos();
        Button(*window, "btnClose")->click();
    });
    EXPECT_EQ(afterSlide, expected);
}

TEST_F(ScoreboardTest, BackgroundShadesFromBlackToWhite) {
    auto window = Load();
    const QImage image = window->grab().toImage();
    const int height = image.height();
    EXPECT_EQ(QColor(image.pixel(1, 0)), QColor(0, 0, 0));
    // Starts below the darkest value, so the first row passes. From there each row must be at
    // least as light as the one above and a pure grey, with equal parts of red, green and blue.
    int previous = -1;
    for (int y = 0; y < height; ++y) {
        const QColor colour(image.pixel(1, y));
        EXPECT_EQ(colour.red(), colour.green()) << y;
        EXPECT_EQ(colour.red(), colour.blue()) << y;
        EXPECT_GE(colour.red(), previous) << y;
        previous = colour.red();
    }
    EXPECT_GE(QColor(image.pixel(1, height - 1)).red(), 254);
}

// Whatever the disk refuses, what was stored before stays as it was and the
// window finishes its count.
class FullDisk {
  public:
    // Limits the size of the files this process may write, which makes writes fail much as they do
    // on a full disk. The signal is ignored before the limit comes down, because by default it
    // would end the whole test program.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit and leaves the hard one alone, so the destructor can raise it
        // again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

TEST_F(ScoreboardTest, FullDiskKeepsTheStoredRosterAndTopTen) {
    const std::string rosterBefore = testing::ReadBytes(folder / "players.dat");
    const std::string topTenBefore = testing::ReadBytes(folder / "topten.dat");
    {
        // In force before Load, since the win is written there, and declared before the window, so
        // it is lifted after the window has gone.
        FullDisk full(16);
        auto window = Load();
        RunModal(*window, [&] { Button(*window, "btnClose")->click(); });
    }
    EXPECT_EQ(testing::ReadBytes(folder / "players.dat"), rosterBefore);
    EXPECT_EQ(testing::ReadBytes(folder / "topten.dat"), topTenBefore);
    // Two entries, players.dat and topten.dat: a failed write may not leave a half-written file
    // beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
    // The game goes on with what it has in memory.
    EXPECT_EQ(player.gblBankroll, 5605);
    ASSERT_TRUE(topTenRows);
    EXPECT_EQ((*topTenRows)[4], " Ann..........................| $5,605 ");
}

TEST_F(ScoreboardTest, DataFolderGoneNeverStopsTheGame) {
    auto window = Load();
    // Removed after Load, so the win has been stored and the window meets the missing folder on
    // its own. It must finish the count, show the top ten from memory and not create the folder
    // again.
    std::filesystem::remove_all(folder.path());
    RunModal(*window, [&] { Button(*window, "btnNewDeal")->click(); });
    EXPECT_FALSE(std::filesystem::exists(folder.path()));
    EXPECT_EQ(window->choice(), ScoreboardChoice::NewDeal);
    EXPECT_TRUE(topTenRows);
}

}  // namespace
}  // namespace zandrel

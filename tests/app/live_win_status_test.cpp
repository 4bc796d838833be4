#include "app/live_win_status.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <memory>
#include <thread>

#include "board/deal.h"
#include "support/board_text.h"
#include "support/qt/hand_speech_clock.h"
#include "ui/announcer.h"

namespace zandrel::testing {
namespace {

constexpr const char* kCanBeWon = "This deal can still be won";
constexpr const char* kNoWinLeft = "No winning line left";

Board InPlay(const char* rows) {
    Board board = BoardFromText(rows);
    board.gblGameInProgress = true;
    return board;
}

SolverResult Answering(Winnable winnable) {
    SolverResult result;
    result.winnable = winnable;
    result.proven = winnable == Winnable::No;
    return result;
}

// Pumps events until `done` or ten seconds have gone.
template <typename Done>
bool WaitFor(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

class LiveWinStatusTest : public ::testing::Test {
  protected:
    void Make(WinningLineSearch search) {
        status.reset();
        status = std::make_unique<LiveWinStatus>(bar, score, announcer, std::move(search));
        QObject::connect(status.get(), &LiveWinStatus::textChanged,
                         [this](const QString& text) { shown << text; });
    }

    QWidget bar;
    QWidget score{&bar};
    HandSpeechClock* clock = new HandSpeechClock;
    Announcer announcer{bar, std::unique_ptr<SpeechClock>(clock)};
    std::unique_ptr<LiveWinStatus> status;
    QStringList shown;
};

// The search for the board before a play is cancelled by the play, and its answer,
// even one that comes back regardless, is never shown for the board after it.
TEST_F(LiveWinStatusTest, APlayCancelsTheSearchForTheBoardBeforeIt) {
    std::atomic<bool> firstRunning{false};
    std::atomic<bool> firstSawCancel{false};
    std::atomic<int> calls{0};
    Make([&](const Board&, const GameTally&, const std::atomic<bool>* cancel) {
        if (calls.fetch_add(1) == 0) {
            firstRunning = true;
            const auto start = std::chrono::steady_clock::now();
            while (!cancel->load() &&
                   std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            firstSawCancel = cancel->load();
            return Answering(Winnable::No);  // as if the cancel had not been seen
        }
        return Answering(Winnable::Yes);
    });
    status->Follow(InPlay("7H 7S 9C 9D"), GameTally{});
    ASSERT_TRUE(WaitFor([&] { return firstRunning.load(); }));
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    ASSERT_TRUE(WaitFor([&] { return status->Text() == kCanBeWon; }));
    EXPECT_TRUE(firstSawCancel);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(shown.contains(kNoWinLeft)) << shown.join('|').toStdString();
}

struct AnswerCase {
    const char* name;
    Winnable winnable;
    const char* text;
};

class LiveWinStatusAnswers : public LiveWinStatusTest,
                             public ::testing::WithParamInterface<AnswerCase> {};

// "No winning line left" only for a proof; nothing at all while it is not known.
TEST_P(LiveWinStatusAnswers, SaysWhatTheSearchKnowsAndNoMore) {
    std::atomic<bool> answered{false};
    Make([&](const Board&, const GameTally&, const std::atomic<bool>*) {
        answered = true;
        return Answering(GetParam().winnable);
    });
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    ASSERT_TRUE(WaitFor([&] { return answered.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCoreApplication::processEvents();
    EXPECT_EQ(status->Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Answers, LiveWinStatusAnswers,
                         ::testing::Values(AnswerCase{"Won", Winnable::Yes, kCanBeWon},
                                           AnswerCase{"Proven", Winnable::No, kNoWinLeft},
                                           AnswerCase{"Unknown", Winnable::Unknown, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real solver: a board with no win left is proven so; with too little to look
// at, the same board is not known, and nothing is said.
TEST_F(LiveWinStatusTest, TheSolverSaysNoWinLeftOnlyOnceItHasProvedIt) {
    Make(SearchForWinningLine);
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    EXPECT_TRUE(WaitFor([&] { return status->Text() == kNoWinLeft; }));

    std::atomic<bool> answered{false};
    shown.clear();
    Make([&](const Board& board, const GameTally& tally, const std::atomic<bool>* cancel) {
        Board deal;
        DealNumberedBoard(deal, 1);
        const SolverResult result =
            SolveBoard(deal, tally,
                       {.beamWidth = 0, .positions = 1, .threads = 1, .stopWhenWon = true}, cancel);
        answered = true;
        (void)board;
        return result;
    });
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    ASSERT_TRUE(WaitFor([&] { return answered.load(); }));
    QCoreApplication::processEvents();
    EXPECT_NE(status->Text(), kNoWinLeft);
    EXPECT_FALSE(shown.contains(kNoWinLeft));
}

TEST_F(LiveWinStatusTest, TurnedOffOrWithTheGameOverItLooksForNothing) {
    std::atomic<int> calls{0};
    Make([&](const Board&, const GameTally&, const std::atomic<bool>*) {
        calls += 1;
        return Answering(Winnable::Yes);
    });
    status->SetEnabled(false);
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    Board over = InPlay("7H 7S 9C");
    over.gblGameInProgress = false;
    status->SetEnabled(true);
    status->Follow(over, GameTally{});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(status->Text(), "");
}

// Told once when it changes: the same answer after the next play is not told again.
TEST_F(LiveWinStatusTest, AnAnswerIsToldOnlyWhenItChanges) {
    Make([&](const Board&, const GameTally&, const std::atomic<bool>*) {
        return Answering(Winnable::Yes);
    });
    QStringList told;
    QObject::connect(&announcer, &Announcer::politeLineSaid,
                     [&](Announcer::PoliteTicket, const QString& line) { told << line; });
    for (int play = 0; play < 3; ++play) {
        status->Follow(InPlay("7H 7S 9C"), GameTally{});
        ASSERT_TRUE(WaitFor([&] { return status->Text() == kCanBeWon; }));
    }
    EXPECT_EQ(told, QStringList{kCanBeWon});
    auto* panel = bar.findChild<QWidget*>("c_LiveStatus");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), kCanBeWon);
}

// An answer that comes while a play's line is being read waits for it; a play
// before it is said makes it stale and it is never said, but the same answer
// for the board after that play is, since it was never heard.
TEST_F(LiveWinStatusTest, AnAnswerWaitsForTheGamesLineAndAPlayMakesItStale) {
    std::atomic<int> answers{0};
    Make([&](const Board&, const GameTally&, const std::atomic<bool>*) {
        answers += 1;
        return Answering(Winnable::Yes);
    });
    QStringList told;
    QObject::connect(&announcer, &Announcer::politeLineSaid,
                     [&](Announcer::PoliteTicket, const QString& line) { told << line; });
    const QString played = QStringLiteral("1 Pair, $50. Game score $50.");
    announcer.Announce(played);
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    ASSERT_TRUE(WaitFor([&] { return status->Text() == kCanBeWon; }));
    EXPECT_TRUE(told.isEmpty());

    announcer.Announce(played);
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    ASSERT_TRUE(WaitFor([&] { return status->Text() == kCanBeWon && answers == 2; }));
    clock->MoveOn(ReadingTime(played) - std::chrono::milliseconds(1));
    EXPECT_TRUE(told.isEmpty());
    clock->MoveOn(std::chrono::milliseconds(1));
    EXPECT_EQ(told, QStringList{kCanBeWon});
}

// Turned off before its answer is said, it says nothing.
TEST_F(LiveWinStatusTest, TurnedOffItsWaitingAnswerIsNeverSaid) {
    Make([&](const Board&, const GameTally&, const std::atomic<bool>*) {
        return Answering(Winnable::Yes);
    });
    QStringList told;
    QObject::connect(&announcer, &Announcer::politeLineSaid,
                     [&](Announcer::PoliteTicket, const QString& line) { told << line; });
    announcer.Announce(QStringLiteral("Not a poker hand"));
    status->Follow(InPlay("7H 7S 9C"), GameTally{});
    ASSERT_TRUE(WaitFor([&] { return status->Text() == kCanBeWon; }));
    status->SetEnabled(false);
    clock->MoveOn(std::chrono::minutes(1));
    EXPECT_TRUE(told.isEmpty());
}

}  // namespace
}  // namespace zandrel::testing

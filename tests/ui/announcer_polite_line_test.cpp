/*
 * Drives an Announcer with scripted steps and a speech clock moved by hand, and checks when its
 * polite lines are said. A polite line waits until the lines shown before it have had their
 * reading time, and while polite lines are held. The fixture collects what politeLineSaid reports,
 * and each case compares that list once its last step is done. The last test looks at the same
 * moment through Qt's accessibility interface, to see which notification showed the line.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/qt/accessible_event_log.h"
#include "support/qt/hand_speech_clock.h"
#include "ui/announcer.h"

namespace zandrel::testing {
namespace {

using std::chrono::milliseconds;

const QString kRefused = QStringLiteral("Not a poker hand");
// The long line of the set. One case needs it to take longer to read than kMarked and kRefused
// together, and others use its reading time as a wait long enough for the short lines to end.
const QString kPlayed = QStringLiteral(
    "Straight, $200. Game score $200. Frame moved to Two of Spades, column 3, row 2.");
const QString kMarked = QStringLiteral("Marked, 1 card marked");
const QString kCanBeWon = QStringLiteral("This deal can still be won");
const QString kNoWinLeft = QStringLiteral("No winning line left");

// One thing done to the announcer, or the clock moved on.
struct PoliteStep {
    enum class Kind {
        Announce,
        Remark,
        Polite,
        WithdrawLatest,   // the ticket of the latest polite line
        WithdrawEarlier,  // the ticket of the polite line before it
        Hold,
        Release,
        ReadOut,        // the clock moved on by the time `line` takes to say
        AllButReadOut,  // ... by a millisecond less
    };
    Kind kind;
    // The text to show, or for the two clock steps the text whose reading time is measured. The
    // withdraw, hold and release steps leave it empty.
    QString line;
};

using K = PoliteStep::Kind;

struct PoliteCase {
    const char* name;
    std::vector<PoliteStep> steps;
    // Empty when the case expects no polite line to have been said by its last step.
    QStringList said;  // the polite lines said, in order
};

class AnnouncerPoliteLine : public ::testing::TestWithParam<PoliteCase> {
  protected:
    AnnouncerPoliteLine() {
        auto hand = std::make_unique<HandSpeechClock>();
        // Kept before the clock is moved into the announcer, which owns it from then on; the
        // pointer is good only while the announcer lives.
        clock = hand.get();
        announcer = std::make_unique<Announcer>(parent, std::move(hand));
        // Connected before any step runs, because a polite line in a quiet moment is said at once
        // and would be missed otherwise.
        QObject::connect(announcer.get(), &Announcer::politeLineSaid,
                         [this](Announcer::PoliteTicket, const QString& line) { said << line; });
    }

    void Run(const PoliteStep& step) {
        switch (step.kind) {
            case K::Announce:
                announcer->Announce(step.line);
                break;
            case K::Remark:
                announcer->Remark(step.line);
                break;
            case K::Polite:
                // Tickets stay in the order the lines were given, also those of lines already
                // said, replaced or withdrawn. The withdraw steps count back from the end of this
                // list.
                tickets.push_back(announcer->AnnouncePolitely(step.line));
                break;
            case K::WithdrawLatest:
                announcer->Withdraw(tickets.back());
                break;
            case K::WithdrawEarlier:
                // Needs two polite lines earlier in the case; with fewer, at() throws instead of
                // reading outside the list.
                announcer->Withdraw(tickets.at(tickets.size() - 2));
                break;
            case K::Hold:
                announcer->HoldPoliteLines(true);
                break;
            case K::Release:
                announcer->HoldPoliteLines(false);
                break;
            case K::ReadOut:
                // Together with the next step this tests both sides of the boundary: a line is due
                // when the reading time is up, and not a millisecond sooner.
                clock->MoveOn(ReadingTime(step.line));
                break;
            case K::AllButReadOut:
                clock->MoveOn(ReadingTime(step.line) - milliseconds(1));
                break;
        }
    }

    // Declared before the announcer built on it, so it is destroyed after it.
    QWidget parent;
    HandSpeechClock* clock = nullptr;
    std::unique_ptr<Announcer> announcer;
    std::vector<Announcer::PoliteTicket> tickets;
    QStringList said;
};

// The list is compared only at the end, so one case shows which lines were said and in what order,
// not when. The moment is pinned by pairs of cases that differ in their last step, ReadOut against
// AllButReadOut.
TEST_P(AnnouncerPoliteLine, IsSaidOnlyOnceTheLinesBeforeItHaveBeenReadOut) {
    for (const PoliteStep& step : GetParam().steps) {
        Run(step);
    }
    EXPECT_EQ(said, GetParam().said) << said.join('|').toStdString();
}

// To trace the pair about being put off: let kRefused take R and kMarked M milliseconds. The
// polite line would be due at R, but the remark comes at R - 1 and moves that to R - 1 + M.
// AllButReadOut stops at R + M - 2, where nothing has been said, and ReadOut reaches R + M - 1,
// where the line is said. The held cases work alike: releasing says the line at once if all is
// quiet, and otherwise leaves it waiting for the line shown meanwhile.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnouncerPoliteLine,
    ::testing::Values(
        PoliteCase{"InAQuietMomentAtOnce", {{K::Polite, kCanBeWon}}, {kCanBeWon}},
        PoliteCase{"NotWhileARefusalIsRead",
                   {{K::Announce, kRefused}, {K::Polite, kCanBeWon}, {K::AllButReadOut, kRefused}},
                   {}},
        PoliteCase{"OnceTheRefusalIsRead",
                   {{K::Announce, kRefused}, {K::Polite, kCanBeWon}, {K::ReadOut, kRefused}},
                   {kCanBeWon}},
        // A long line shown after a short one: the quiet moment is the long line's end.
        PoliteCase{"AfterTheLongestLineStillBeingRead",
                   {{K::Announce, kPlayed},
                    {K::Remark, kMarked},
                    {K::Polite, kCanBeWon},
                    {K::ReadOut, kMarked},
                    {K::AllButReadOut, kRefused}},
                   {}},
        // A line shown while the polite one waits puts it off again.
        PoliteCase{"PutOffByALineShownWhileItWaits",
                   {{K::Announce, kRefused},
                    {K::Polite, kCanBeWon},
                    {K::AllButReadOut, kRefused},
                    {K::Remark, kMarked},
                    {K::AllButReadOut, kMarked}},
                   {}},
        PoliteCase{"SaidOnceTheLineThatPutItOffIsRead",
                   {{K::Announce, kRefused},
                    {K::Polite, kCanBeWon},
                    {K::AllButReadOut, kRefused},
                    {K::Remark, kMarked},
                    {K::ReadOut, kMarked}},
                   {kCanBeWon}},
        PoliteCase{"WithdrawnItIsNeverSaid",
                   {{K::Announce, kRefused},
                    {K::Polite, kCanBeWon},
                    {K::WithdrawLatest, {}},
                    {K::ReadOut, kPlayed}},
                   {}},
        PoliteCase{"ANewerLineTakesThePlaceOfOneStillWaiting",
                   {{K::Announce, kRefused},
                    {K::Polite, kCanBeWon},
                    {K::Polite, kNoWinLeft},
                    {K::ReadOut, kPlayed}},
                   {kNoWinLeft}},
        PoliteCase{"WithdrawingTheLineItReplacedLeavesTheNewerOne",
                   {{K::Announce, kRefused},
                    {K::Polite, kCanBeWon},
                    {K::Polite, kNoWinLeft},
                    {K::WithdrawEarlier, {}},
                    {K::ReadOut, kPlayed}},
                   {kNoWinLeft}},
        PoliteCase{"WithdrawingALineAlreadySaidTakesNothingBack",
                   {{K::Polite, kCanBeWon},
                    {K::WithdrawLatest, {}},
                    {K::Announce, kRefused},
                    {K::Polite, kNoWinLeft},
                    {K::WithdrawEarlier, {}},
                    {K::ReadOut, kPlayed}},
                   {kCanBeWon, kNoWinLeft}},
        // Its own line is read out like any other before the next polite one.
        PoliteCase{"ThePoliteLineItselfIsReadOutBeforeTheNext",
                   {{K::Polite, kCanBeWon}, {K::Polite, kNoWinLeft}, {K::AllButReadOut, kCanBeWon}},
                   {kCanBeWon}},
        PoliteCase{"HeldItWaitsThoughAllIsQuiet",
                   {{K::Hold, {}}, {K::Polite, kCanBeWon}, {K::ReadOut, kPlayed}},
                   {}},
        PoliteCase{"LetGoInAQuietMomentItIsSaid",
                   {{K::Hold, {}}, {K::Polite, kCanBeWon}, {K::ReadOut, kPlayed}, {K::Release, {}}},
                   {kCanBeWon}},
        // The move's own line, shown while held, comes first.
        PoliteCase{"LetGoItWaitsForTheMovesOwnLine",
                   {{K::Hold, {}},
                    {K::Polite, kCanBeWon},
                    {K::Announce, kPlayed},
                    {K::Release, {}},
                    {K::AllButReadOut, kPlayed}},
                   {}},
        PoliteCase{"LetGoItIsSaidOnceTheMovesOwnLineIsRead",
                   {{K::Hold, {}},
                    {K::Polite, kCanBeWon},
                    {K::Announce, kPlayed},
                    {K::Release, {}},
                    {K::ReadOut, kPlayed}},
                   {kCanBeWon}},
        PoliteCase{"SaidOnceOnly",
                   {{K::Polite, kCanBeWon}, {K::ReadOut, kPlayed}, {K::Release, {}}},
                   {kCanBeWon}}),
    [](const auto& info) { return std::string(info.param.name); });

// Said as a remark (shown afresh, never told as the game's result) by a notification
// of its own, so that the game's line stays the one its notification last showed.
TEST(AnnouncerPoliteLineSaid, IsShownAsARemarkBesideTheGamesLine) {
    QWidget parent;
    auto hand = std::make_unique<HandSpeechClock>();
    // Taken before the move on the next line, which leaves `hand` empty.
    HandSpeechClock& clock = *hand;
    Announcer announcer(parent, std::move(hand));
    AccessibleEventLog log;
    announcer.Announce(kRefused);
    announcer.AnnouncePolitely(kCanBeWon);
    // Exactly the reading time of the refusal, so the polite line has been said when the checks
    // begin.
    clock.MoveOn(ReadingTime(kRefused));
    // The polite line is spoken by a second Announcer, found by its object name among the parent's
    // children. It is a separate object, so the lastLine() of the first one still gives the
    // refusal.
    auto* voice = parent.findChild<Announcer*>("politeAnnouncer");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(announcer.lastLine(), kRefused);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(voice);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::Notification);
    EXPECT_EQ(item->text(QAccessible::Name), kCanBeWon);
    // One show event and no name change: the line came as a notification newly shown, not as new
    // text in one already showing.
    EXPECT_EQ(log.Count(item, QAccessible::ObjectShow), 1);
    EXPECT_EQ(log.Count(item, QAccessible::NameChanged), 0);
}

}  // namespace
}  // namespace zandrel::testing

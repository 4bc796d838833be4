#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "board/board.h"
#include "rules/solver.h"
#include "scoring/game_tally.h"
#include "ui/announcer.h"

namespace zandrel {

class Panel3D;

// How the live status looks for a winning line: the solver, or a stand-in in tests.
using WinningLineSearch =
    std::function<SolverResult(const Board&, const GameTally&, const std::atomic<bool>* cancel)>;

// The solver at the live status's own limits: stops at the first won line, and
// keeps to two threads, so the board never waits for it.
SolverResult SearchForWinningLine(const Board& board, const GameTally& tally,
                                  const std::atomic<bool>* cancel);

// "Can this deal still be won?", answered in the status bar while a game is played.
// After every play a search on a thread of its own looks for a won line from the
// board as it now lies; the next play cancels it, and so does closing the window.
// The bar says the deal can still be won once a won line is found, that none is
// left only when the search proved it, and nothing while it does not know. A
// changed answer is announced politely: after the game's own lines of the moment,
// and not at all once the next play has made it stale. It costs no points and
// changes no score.
class LiveWinStatus : public QObject {
    Q_OBJECT
  public:
    // The answer is shown in a panel of its own in `bar`, to the left of `besideOf`,
    // and told by `announcer`.
    LiveWinStatus(QWidget& bar, QWidget& besideOf, Announcer& announcer,
                  WinningLineSearch search = SearchForWinningLine);
    ~LiveWinStatus() override;

    // The board after a play (or a new deal, or an undo): the answer for the board
    // before is dropped, and the search begins again unless the game is over.
    void Follow(const Board& board, const GameTally& tally);
    // Turned off, it shows nothing and looks for nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    QString Text() const { return text_; }
    // Searches begun, for tests that count what a play cancels.
    std::uint64_t SearchesBegun() const { return generation_; }

  signals:
    // The answer has changed (and its announcement queued); empty while unknown.
    void textChanged(const QString& text);

  private:
    struct Job {
        Board board;
        GameTally tally;
        std::uint64_t generation;
    };

    void WorkerLoop();
    void CancelSearch();
    void Answer(std::uint64_t generation, Winnable winnable);
    void ShowText(const QString& text);
    void PlaceBesideScore();
    bool eventFilter(QObject* watched, QEvent* event) override;

    WinningLineSearch search_;
    Panel3D* panel_;
    QWidget& bar_;
    QWidget& besideOf_;
    Announcer& announcer_;
    QString text_;
    // What a screen reader last said of it: an answer that comes back the same
    // after a play is not told again; one withdrawn before it was said is.
    QString heard_;
    Announcer::PoliteTicket told_ = 0;
    bool enabled_ = true;
    std::uint64_t generation_ = 0;

    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::optional<Job> pending_;
    std::atomic<bool> cancel_{false};
    bool closing_ = false;
    std::thread worker_;
};

}  // namespace zandrel

/*
 * Runs a search on a worker thread and shows its answer in a panel beside `besideOf`. Follow drops
 * the old answer and leaves one Job in pending_; WorkerLoop takes it, searches with the mutex
 * released and queues Answer back to the object's own thread, where ShowText puts it on the panel.
 * The mutex guards pending_ and closing_ and cancel_ is atomic, while generation_, enabled_ and
 * the texts have no lock and must stay on the object's own thread.
 */
#include "app/live_win_status.h"

#include <QEvent>
#include <QMetaObject>

#include "rules/play_search.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel {

namespace {
constexpr int kGapToScore = 12;
}  // namespace

SolverResult SearchForWinningLine(const Board& board, const GameTally& tally,
                                  const std::atomic<bool>* cancel) {
    SolverLimits limits;
    limits.threads = 2;
    limits.stopWhenWon = true;
    return SolveBoard(board, tally, limits, cancel);
}

LiveWinStatus::LiveWinStatus(QWidget& bar, QWidget& besideOf, Announcer& announcer,
                             WinningLineSearch search)
    : search_(std::move(search)),
      panel_(new Panel3D(&bar, "c_LiveStatus")),
      bar_(bar),
      besideOf_(besideOf),
      announcer_(announcer) {
    panel_->setBackColor(BgrColor(palette::kLightGrey));
    panel_->setBevelOuter(Panel3D::Bevel::Inset);
    panel_->setAlignment(Qt::AlignCenter);
    panel_->hide();
    besideOf_.installEventFilter(this);
    connect(&announcer_, &Announcer::politeLineSaid, this,
            [this](Announcer::PoliteTicket ticket, const QString& line) {
                if (ticket == told_) {
                    heard_ = line;
                }
            });
    worker_ = std::thread([this] { WorkerLoop(); });
}

LiveWinStatus::~LiveWinStatus() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        pending_.reset();
    }
    // Set after closing_: a worker already holding a job has cleared cancel_ by now, so this stop
    // cannot be overwritten, and a waiting one sees closing_ and returns.
    cancel_ = true;
    jobReady_.notify_all();
    worker_.join();
}

void LiveWinStatus::Follow(const Board& board, const GameTally& tally) {
    // Raised even when no new search follows, so an answer already queued for the earlier board
    // fails the check in Answer.
    generation_ += 1;
    CancelSearch();
    announcer_.Withdraw(told_);
    ShowText(QString());
    if (!enabled_ || !board.gblGameInProgress || !AnyPlayLeft(board)) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{board, tally, generation_};
    }
    jobReady_.notify_all();
}

void LiveWinStatus::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        generation_ += 1;
        CancelSearch();
        announcer_.Withdraw(told_);
        ShowText(QString());
    }
}

// Never waits for the search: it stops at its next position, and its answer,
// being for an older board, is dropped.
void LiveWinStatus::CancelSearch() {
    std::lock_guard lock(mutex_);
    pending_.reset();
    cancel_ = true;
}

void LiveWinStatus::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        jobReady_.wait(lock, [this] { return closing_ || pending_.has_value(); });
        if (closing_) {
            return;
        }
        const Job job = std::move(*pending_);
        // A moved-from optional still holds a value: without the reset the next wait would pass at
        // once and run the emptied job.
        pending_.reset();
        // Cleared under the lock CancelSearch takes, so a cancel either removes the job before it
        // is taken or stops its search afterwards.
        cancel_ = false;
        lock.unlock();
        const SolverResult result = search_(job.board, job.tally, &cancel_);
        lock.lock();
        if (!result.cancelled && !closing_) {
            QMetaObject::invokeMethod(
                this,
                [this, generation = job.generation, winnable = result.winnable] {
                    Answer(generation, winnable);
                },
                Qt::QueuedConnection);
        }
    }
}

void LiveWinStatus::Answer(std::uint64_t generation, Winnable winnable) {
    // If the search for generation 4 ends and Follow raises generation_ to 5 before this queued
    // call runs, the answer is dropped.
    if (generation != generation_ || !enabled_) {
        return;
    }
    switch (winnable) {
        case Winnable::Yes:
            ShowText(tr("This deal can still be won"));
            break;
        case Winnable::No:
            ShowText(tr("No winning line left"));
            break;
        case Winnable::Unknown:
            ShowText(QString());
            break;
    }
}

void LiveWinStatus::ShowText(const QString& text) {
    if (text == text_) {
        return;
    }
    // Stored before the panel is placed, because PlaceBesideScore measures text_ for the width.
    text_ = text;
    panel_->setCaption(text);
    // While nothing is known the panel is hidden, and so out of the accessibility
    // tree; shown, it is read by its caption with the rest of the status bar. A
    // different answer is told too, once the game's own lines have been heard.
    panel_->setVisible(!text.isEmpty());
    PlaceBesideScore();
    if (!text.isEmpty() && text != heard_) {
        told_ = announcer_.AnnouncePolitely(text);
    }
    emit textChanged(text);
}

void LiveWinStatus::PlaceBesideScore() {
    // Over the empty end of the player's panel where the bar is narrow.
    const int width = panel_->fontMetrics().horizontalAdvance(text_) + 4 * kGapToScore;
    const QRect score = besideOf_.geometry();
    // A text 150 wide gives a panel of 150 + 48 = 198; beside a score starting at 600 its left
    // edge is 390, leaving a gap of 12.
    panel_->setGeometry(score.left() - kGapToScore - width, score.top(), width, score.height());
    panel_->raise();
}

bool LiveWinStatus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &besideOf_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        PlaceBesideScore();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zandrel

#pragma once

#include <QDialog>
#include <QRect>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/board.h"
#include "rules/solver.h"

class QLabel;
class QPushButton;
class QThread;

namespace zandrel {

// What the analysis of a finished game starts from.
struct DealAnalysis {
    Board start;             // the deal as it was laid, before any play
    std::int32_t yourScore;  // the finished game's score without the timer bonus
};

// Shows a line of plays on the board from `start`, stopping between steps when
// asked to; nothing it does is scored or kept.
using ShowLineOnBoard = std::function<void(const Board& start, const std::vector<Judgement>& line,
                                           const std::function<bool()>& stopRequested)>;

// frmAnalyseDeal: the player's score, the best score the solver finds for the
// deal (the best possible where it is proven, otherwise the best found) and
// whether the deal could be won, with "Show Me" to watch the best line
// played on the board. The solver works on a thread of its own, so the window
// never waits for it; closing the window stops the solver and any showing.
class AnalyseDealWindow : public QDialog {
    Q_OBJECT
  public:
    AnalyseDealWindow(QWidget& owner, DealAnalysis analysis, ShowLineOnBoard showLine,
                      SolverLimits limits = {});
    ~AnalyseDealWindow() override;

    // The places on the screen the shown line is played in (the cards and the hand panels):
    // the window stands where it hides the least of them.
    void KeepClearOf(std::vector<QRect> areas) { keepClear_ = std::move(areas); }

    // True once the solver has answered.
    bool Solved() const { return solved_; }
    const SolverResult& Result() const { return result_; }
    bool ShowingLine() const { return showing_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void ShowResult();
    void WidenForResults();
    QString BestScoreText(bool found) const;
    void ShowMe();
    void StopEverything();

    DealAnalysis analysis_;
    ShowLineOnBoard showLine_;
    std::vector<QRect> keepClear_;
    std::atomic<bool> cancel_{false};
    QThread* solver_ = nullptr;
    SolverResult result_;
    bool solved_ = false;
    bool showing_ = false;
    bool stopRequested_ = false;

    QLabel* lblDeal = nullptr;
    QLabel* lblYourScore = nullptr;
    QLabel* lblBestScore = nullptr;
    QLabel* lblCouldWin = nullptr;
    QLabel* lblShowing = nullptr;
    QPushButton* btnShowMe = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;
};

}  // namespace zandrel

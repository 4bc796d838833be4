#include <QRect>
#include <vector>

#include "app/analyse_deal_window.h"
#include "app/end_of_game_sequence.h"
#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/play_sequence.h"
#include "board/deal.h"
#include "board/qt/board_surface.h"
#include "common/effects.h"
#include "rules/judge.h"

namespace zandrel {

namespace {
// The pauses that let a player follow a shown line: after each mark, before the
// marked cards go, and after the board has settled.
constexpr float kAfterMark = 0.3f;
constexpr float kBeforePlay = 0.6f;
constexpr float kAfterPlay = 0.6f;

// Where the screen shows the cards of `start` and the hand panels, which a line shown
// from it plays over.
std::vector<QRect> PlayAreasOnScreen(const Board& start, const BoardSurface& surface,
                                     const HandPanelRow& hands) {
    std::vector<QRect> areas;
    for (int c = 1; c <= start.gblNumCols; ++c) {
        for (int r = 1; r <= start.gblNumRows; ++r) {
            const CardId k = start.BoardGrid[c][r];
            if (k != kNoCard) {
                const QRect shown = surface.transform().ToWindow(
                    QRect(start.cards.GetCardX(k), start.cards.GetCardY(k), start.gblCardWidth,
                          start.gblCardHeight));
                areas.emplace_back(surface.mapToGlobal(shown.topLeft()), shown.size());
            }
        }
    }
    for (const QRect& panel : hands.AreasOnScreen()) {
        areas.push_back(panel);
    }
    return areas;
}
}  // namespace

void GameTable::RunAnalyseDeal() {
    BusyScope busy(*this);
    const std::optional<std::int32_t> finishedScore = end_->FinishedScore();
    if (board_.gblGameInProgress || !finishedScore) {
        return;
    }
    const Board dealt = DealAsLaid();
    AnalyseDealWindow window(context_.window, {dealt, *finishedScore},
                             [this](const Board& start, const std::vector<Judgement>& line,
                                    const std::function<bool()>& stopRequested) {
                                 ShowLine(start, line, stopRequested);
                             });
    window.KeepClearOf(PlayAreasOnScreen(dealt, context_.surface, *hands_));
    OpenGameWindow(window);
}

Board GameTable::DealAsLaid() const {
    Board start = board_;
    start.gblSameDeal = true;
    // A same deal replays the saved order and draws nothing from chance.
    DealWholeBoard(start, context_.random);
    return start;
}

void GameTable::ShowLine(const Board& start, const std::vector<Judgement>& line,
                         const std::function<bool()>& stopRequested) {
    BusyScope busy(*this);
    const Board left = board_;
    const GameTally finished = tally_;
    board_ = start;
    // The board only paints a game in progress; the clock stays stopped and the
    // player's clicks change nothing while the line is shown.
    board_.gblGameInProgress = true;
    ResetGameTally(tally_);
    ShowScore();
    hands_->RestAll();
    hands_->ShowAll();
    RepaintWholeWindow();
    for (const Judgement& play : line) {
        if (stopRequested()) {
            break;
        }
        ShowPlay(play, stopRequested);
    }

    // The board the player left comes back, the line on how to deal again where no card is.
    board_ = left;
    tally_ = finished;
    RepaintWholeWindow();
    ShowScore();
    hands_->HideAll();
    kept_.Clear();
    ShowDealAgainWhenOver();
}

void GameTable::ShowPlay(const Judgement& play, const std::function<bool()>& stopRequested) {
    for (int i = 0; i < play.size; ++i) {
        play_->MarkCard(play.cards[i]);
        context_.effects.WaitSeconds(kAfterMark);
        PumpEvents();
        if (stopRequested()) {
            return;
        }
    }
    context_.effects.WaitSeconds(kBeforePlay);
    PumpEvents();
    if (stopRequested()) {
        return;
    }
    // The solver's lines are made of plays the rules accept.
    if (!play_->PlayShownMarks()) {
        return;
    }
    context_.effects.WaitSeconds(kAfterPlay);
    PumpEvents();
}

}  // namespace zandrel

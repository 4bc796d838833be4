#include <QRect>
#include <array>
#include <vector>

#include "app/analyse_deal_window.h"
#include "app/game_table.h"
#include "board/deal.h"
#include "board/qt/board_surface.h"
#include "board/selection.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "shell/effects.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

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
                                     const std::array<Panel3D*, 9>& panels) {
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
    for (const Panel3D* panel : panels) {
        areas.emplace_back(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    }
    return areas;
}
}  // namespace

void GameTable::RunAnalyseDeal() {
    BusyScope busy(*this);
    if (board_.gblGameInProgress || !finishedScore_) {
        return;
    }
    const Board dealt = DealAsLaid();
    AnalyseDealWindow window(context_.window, {dealt, *finishedScore_},
                             [this](const Board& start, const std::vector<Judgement>& line,
                                    const std::function<bool()>& stopRequested) {
                                 ShowLine(start, line, stopRequested);
                             });
    window.KeepClearOf(PlayAreasOnScreen(dealt, context_.surface, lblHand));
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
    for (Panel3D* panel : lblHand) {
        panel->setBackColor(BgrColor(palette::kHandResting));
        panel->show();
    }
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
    for (Panel3D* panel : lblHand) {
        panel->hide();
    }
    kept_.Clear();
    ShowDealAgainWhenOver();
}

void GameTable::ShowPlay(const Judgement& play, const std::function<bool()>& stopRequested) {
    for (int i = 0; i < play.size; ++i) {
        MarkCard(play.cards[i]);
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
    const Judgement judgement = Judge(board_, board_.Selection);
    TakeJudgement(play_, judgement);
    // The solver's lines are made of plays the rules accept.
    if (play_.gblPlayValid == 0) {
        return;
    }
    PlayInProgress played = BeginPlay(judgement);
    RemoveMarkedCards(played, true);
    TidyBoardAfterPlay(played);
    context_.effects.WaitSeconds(kAfterPlay);
    PumpEvents();
}

}  // namespace zandrel

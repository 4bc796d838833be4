#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

#include "scoring/won_game.h"

namespace zandrel {

class GameTable;
struct GameTableContext;

// The end of a game once no play is left: told and announced, then a lost game's
// statistics, or a won game settled, celebrated and counted up on the final
// scoreboard; a new deal chosen on the way is dealt last.
class EndOfGameSequence {
    // Said in the game table's words: the catalogs file these texts under it.
    Q_DECLARE_TR_FUNCTIONS(zandrel::GameTable)
  public:
    explicit EndOfGameSequence(GameTable& table);

    // Ends the game when no play is left, saying `playLine` (what the last play
    // made) with the ending. False, with nothing said, while a play is left.
    bool CheckForEndOfGame(const QString& playLine);
    // What the last finished game scored without the timer bonus, for its analysis.
    std::optional<std::int32_t> FinishedScore() const { return finishedScore_; }

  private:
    void EndLostGame();
    void PlayWinSequence();
    // Four bands of cards bounce across the window, down and up twice each.
    void RunCardCascade();
    // Credits a won game's final score and enters its top-ten row, both saved
    // at once, before anything is shown of the win.
    WonGame SettleWin();
    // The final scoreboard of a won game; a New Deal chosen there is remembered.
    void ShowFinalScoreboard(const WonGame& won);
    int ScreenWidthTwips() const;

    GameTable& table_;
    GameTableContext& context_;
    bool gblNewDealRequested = false;
    std::optional<std::int32_t> finishedScore_;
};

}  // namespace zandrel

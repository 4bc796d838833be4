#pragma once

#include <optional>
#include <span>

namespace zandrel {

class GameMenus;

// The moments of a game at which commands are switched on or off.
enum class CommandMoment {
    StartUp,       // the window is laid out, before the first deal
    Shuffle,       // the cards are shuffled for a new deal
    DealStarts,    // the cards are about to be laid out
    DealEnds,      // the deal is on the board and the game begins
    PlayAccepted,  // a play has been made
    UndoDone,      // the last play has been taken back
    GameOver,      // no play is left, and the final scoreboard
};

// The commands whose state follows the game; every other command is always on.
// A toolbar button is on exactly while its command is.
enum class GameCommand { Restart, PauseGame, Undo, RefreshScreen, GameStats, Hint, AnalyseDeal };

// What a moment switches: commands on, commands off, and the Game, View and Help
// menus as a whole where it opens or closes them.
struct CommandSwitches {
    std::span<const GameCommand> on;
    std::span<const GameCommand> off;
    std::optional<bool> menusOn;
};

// The one table of which commands each moment switches.
CommandSwitches SwitchesAt(CommandMoment moment);

// Applies the table to the menus' actions, and through them to the toolbar.
class CommandState {
  public:
    explicit CommandState(GameMenus& menus) : menus_(menus) {}

    void Apply(CommandMoment moment);

  private:
    GameMenus& menus_;
};

}  // namespace zandrel

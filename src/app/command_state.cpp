#include "app/command_state.h"

#include <QAction>

#include "app/game_menus.h"

namespace zandrel {

namespace {

using enum GameCommand;

// Hidden at start-up, their buttons wait for a game to act on; the menus stay as they are.
constexpr GameCommand kWaitingForAGame[] = {GameStats, Undo, Hint};
constexpr GameCommand kUndo[] = {Undo};
// Everything that acts on a game on the board. Analysing the deal waits until it is over.
constexpr GameCommand kInGame[] = {Restart, Undo, PauseGame, RefreshScreen, GameStats, Hint};
constexpr GameCommand kAnalyse[] = {AnalyseDeal};

QAction* ActionOf(const GameMenus& menus, GameCommand command) {
    switch (command) {
        case Restart:
            return menus.MenuFileRestart;
        case PauseGame:
            return menus.MenuFilePauseGame;
        case Undo:
            return menus.MenuFileUndo;
        case RefreshScreen:
            return menus.MenuFileRefreshScreen;
        case GameStats:
            return menus.MenuViewGameStats;
        case Hint:
            return menus.MenuViewHint;
        case AnalyseDeal:
            return menus.MenuFileAnalyseDeal;
    }
    return nullptr;
}

}  // namespace

CommandSwitches SwitchesAt(CommandMoment moment) {
    switch (moment) {
        case CommandMoment::StartUp:
            return {{}, kWaitingForAGame, std::nullopt};
        // Closed from the first moment: a command chosen during the shuffle would
        // start a second deal inside this one and charge the fee twice.
        case CommandMoment::Shuffle:
            return {{}, {}, false};
        case CommandMoment::DealStarts:
            return {{}, kUndo, false};
        case CommandMoment::DealEnds:
            return {kInGame, kAnalyse, true};
        case CommandMoment::PlayAccepted:
            return {kUndo, {}, std::nullopt};
        case CommandMoment::UndoDone:
            return {{}, kUndo, std::nullopt};
        case CommandMoment::GameOver:
            return {kAnalyse, kInGame, std::nullopt};
    }
    return {{}, {}, std::nullopt};
}

void CommandState::Apply(CommandMoment moment) {
    const CommandSwitches switches = SwitchesAt(moment);
    for (GameCommand command : switches.on) {
        ActionOf(menus_, command)->setEnabled(true);
    }
    for (GameCommand command : switches.off) {
        ActionOf(menus_, command)->setEnabled(false);
    }
    if (switches.menusOn) {
        menus_.SetMenusEnabled(*switches.menusOn);
    }
}

}  // namespace zandrel

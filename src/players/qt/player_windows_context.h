#pragma once

#include <functional>
#include <string>

class QWidget;

namespace zandrel {

class Effects;
class PlayersFile;
class StorageProblemReporter;
class WindowMotion;
struct PlayerRecord;

// The other windows the player list opens from its menus, and the way out of
// the game; the main window hands these in.
struct PlayerListHooks {
    std::function<void()> showTopTen;
    // The quick start, the about window and the help open over the list, which
    // they are handed as their owner.
    std::function<void(QWidget& owner)> showQuickStart;
    std::function<void(QWidget& owner)> showAbout;
    std::function<void(QWidget& owner)> showHelpContents;
    std::function<void()> checkForUpdates;
    // Closes the main window, which ends the program by its closing rules.
    std::function<void()> exitGame;
    // Asks for a new player's name (single-byte set); empty means nothing to add.
    // Left empty, the add-player dialog asks.
    std::function<std::string()> askForNewName;
};

// What both player windows work on: the roster, the current player, and the
// seams for sounds, messages and window movements.
struct PlayerWindowsContext {
    PlayersFile& roster;
    PlayerRecord& player;
    Effects& effects;
    WindowMotion& motion;
    QWidget& mainWindow;
    // The run's warnings about a data folder that cannot be written; a deleted
    // player's failed saves are dropped from it. When none is handed in, the
    // player list warns through one of its own.
    StorageProblemReporter* storage = nullptr;
};

}  // namespace zandrel

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/file_result.h"
#include "players/player_record.h"
#include "rules/unfinished_game.h"

namespace zandrel {

// Each player's game in progress is kept in a file of its own beside the roster,
// named from the bytes of the player's name so that no name can reach outside
// the data folder.
std::filesystem::path UnfinishedGameFile(const std::filesystem::path& dataFolder,
                                         const std::string& playerName);

// Written beside the file, flushed and renamed over it.
FileResult KeepUnfinishedGame(const std::filesystem::path& file, const UnfinishedGame& game);

// The file removed once its game is over; no file there is no failure.
FileResult ForgetUnfinishedGame(const std::filesystem::path& file);

// What a later start found in a player's file.
struct FoundGame {
    std::optional<UnfinishedGame> game;
    // A file that could not be read or held no game of this player's: it is
    // renamed to `setAsideAs` and never read again, and the player is told.
    std::optional<std::filesystem::path> setAsideAs;
    std::string why;
};

FoundGame FindUnfinishedGame(const std::filesystem::path& file, const std::string& playerName);

// How the kept game stands against the roster, which may have gone one step
// further or not as far before the program ended.
enum class Reconciled {
    // The roster is as the game left it: play on.
    Resume,
    // The fee was not yet taken: take it once and play on.
    ChargeFeeThenResume,
    // The won game's final score has not reached the bankroll: credit it once.
    CreditWin,
    // The won game was credited already: nothing is left to do.
    AlreadyCredited,
    // The roster went another way (the player was deleted and added again, or
    // the file comes from elsewhere): the file is set aside untrusted.
    Foreign,
};

Reconciled Reconcile(const UnfinishedGame& game, const PlayerRecord& player,
                     std::int32_t finalScore);

}  // namespace zandrel

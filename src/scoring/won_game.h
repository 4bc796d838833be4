#pragma once

#include <cstdint>
#include <string>

namespace zandrel {

class PlayersFile;
class StorageProblemReporter;
struct GameTally;
struct PlayerRecord;
struct TopTenList;

// What a won game brought: its final score, and whether that score took a row of
// the top ten.
struct WonGame {
    std::int32_t finalScore = 0;
    bool enteredTopTen = false;
};

// Settles a won game the moment it is won, from the tally as the last play left
// it: the final score goes into the bankroll and, when it beats the tenth row,
// into the top ten. The scoreboard only counts up to these figures afterwards,
// so a game that ends early (killed, crashed, logged out) loses no win. The
// caller saves the record and the list; call once per won game.
WonGame SettleWonGame(const GameTally& tally, int cardsOnBoard, PlayerRecord& player,
                      TopTenList& list);

// Settles the won game and writes the bankroll and, when it changed, the top ten
// at once, through the run's reporter when there is one.
WonGame KeepWonGame(const GameTally& tally, int cardsOnBoard, PlayerRecord& player,
                    PlayersFile& roster, TopTenList& list, const std::string& dataFolder,
                    StorageProblemReporter* storage);

}  // namespace zandrel

/*
 * Works out the final score of a won game, credits it to the player and tries it on the top ten.
 * KeepWonGame does this in memory first and then saves.
 */
#include "scoring/won_game.h"

#include "players/player_record.h"
#include "players/player_saves.h"
#include "scoring/player_money.h"
#include "scoring/scoreboard_steps.h"
#include "scoring/top_ten.h"
#include "scoring/top_ten_saves.h"

namespace zandrel {

WonGame SettleWonGame(const GameTally& tally, int cardsOnBoard, PlayerRecord& player,
                      TopTenList& list) {
    WonGame won;
    won.finalScore = ScoreboardFiguresFor(tally, cardsOnBoard).finalScore;
    CreditFinalScore(player, won.finalScore);
    won.enteredTopTen = EnterTopTen(list, player.gblPlayerName, won.finalScore);
    return won;
}

WonGame KeepWonGame(const GameTally& tally, int cardsOnBoard, PlayerRecord& player,
                    PlayersFile& roster, TopTenList& list, const std::string& dataFolder,
                    StorageProblemReporter* storage) {
    const WonGame won = SettleWonGame(tally, cardsOnBoard, player, list);
    // The record is saved after every win because the score was credited, while the top ten is
    // written only when a row changed.
    SavePlayerThrough(storage, roster, player);
    if (won.enteredTopTen) {
        SaveTopTenThrough(storage, dataFolder, list);
    }
    return won;
}

}  // namespace zandrel

#pragma once

#include <QString>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/file_result.h"
#include "scoring/game_record.h"

class QSqlDatabase;
class QSqlError;

namespace zandrel {

class Effects;
class StorageProblemReporter;

// The players' finished games in an SQLite database beside the roster, one row a
// game, each game in a transaction of its own, the journal written ahead so a
// kill never leaves half a game. It never reads or writes the roster: whatever
// befalls the database, the players and their money are safe. A damaged file, or
// one this game did not make, is told and set aside under a name of its own, and
// a new history begins; a database another program holds is told, and the game
// goes on without it, entering the games it missed at a later save.
class GameHistoryDatabase {
  public:
    GameHistoryDatabase(std::filesystem::path file, StorageProblemReporter& storage,
                        Effects& effects);
    ~GameHistoryDatabase();
    GameHistoryDatabase(const GameHistoryDatabase&) = delete;
    GameHistoryDatabase& operator=(const GameHistoryDatabase&) = delete;

    // Enters a finished game. A game is known by whose it is, which of their games
    // it was, its deal and how it ended, so entering it again (a retried write, a
    // restart after a kill) leaves a single row.
    void Record(const GameRecord& game);

    // The player's games, oldest first; none when the database cannot be read,
    // which is told.
    std::vector<GameRecord> GamesOf(const std::string& player);

    const std::filesystem::path& file() const { return file_; }

  private:
    FileResult Write(const GameRecord& game);
    // Opens the database unless it is open, with the table made in a new one; a damaged
    // file found is set aside when `setAsideDamage`.
    FileResult Open(bool setAsideDamage = true);
    // Checks what the file holds and makes the table in a new one; `damaged` tells
    // a file to set aside from one merely out of reach.
    FileResult Prepare(QSqlDatabase& database, bool& damaged);
    // Moves a damaged or foreign database and its journal away, and tells so.
    FileResult SetAside();
    void Close();
    FileResult Failure(const QSqlError& error) const;
    // SQLite's own word for a file that is not a sound database of its kind.
    static bool IsDamage(const QSqlError& error);

    std::filesystem::path file_;
    StorageProblemReporter& storage_;
    Effects& effects_;
    QString connection_;
    bool open_ = false;
    // The writes left with the reporter to be made again, dropped when this ends.
    std::set<std::string> keptKeys_;
};

}  // namespace zandrel

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/disk_calls.h"
#include "common/file_result.h"
#include "common/random_source.h"
#include "players/player_record.h"
#include "players/record_key.h"

namespace zandrel {

// A line of the roster that holds no player as the game writes one (damaged, cut
// short, or never a record): never listed, loaded or matched by a name, and kept
// byte for byte by every rewrite.
struct SetAsideLine {
    std::size_t number;  // 1 for the file's first line
    std::string text;
};

// What the player list reads from the roster.
struct RosterReading {
    // The deciphered record of every line that holds a sound player, in file order.
    std::vector<std::string> records;
    std::vector<SetAsideLine> setAside;
};

// The roster file players.dat: one enciphered line per player, in the order the
// players were added. Every change reaches the disk through data.tmp beside it,
// so the roster is always whole: the old one or the new one, never a mix.
class PlayersFile {
  public:
    enum class Change { Save, Delete };

    PlayersFile(std::filesystem::path playersFile, RandomSource& random,
                std::string_view key = kRecordKey, DiskCalls& disk = SystemDiskCalls());

    // gblPlayersFile.
    const std::filesystem::path& path() const { return gblPlayersFile_; }

    // The sound players and the lines set aside; blank lines are neither. Empty
    // when the file is missing, unreadable or refused.
    RosterReading ReadRoster() const;

    // ReadRoster's records alone.
    std::vector<std::string> ReadPlainRecords() const;

    // The deciphered record of a line that holds a sound player: its name and
    // bankroll come out of pairs as enciphering writes them (see WrittenLength)
    // and pass HoldsSoundPlayer. Nothing for a line to set aside.
    std::optional<std::string> SoundRecord(std::string_view line) const;

    // Why the roster cannot be read (refused as too large or not a plain file,
    // or the system's reason); done when it can be, or when there is none yet.
    FileResult ReadProblem() const;

    // Whether a sound player's line carries exactly this name (case counts).
    bool HasPlayerNamed(std::string_view name) const;

    // Makes the first player of that name current. When the file holds no such
    // player (or cannot be read), no player is current afterwards and the
    // answer is false.
    bool LoadPlayer(std::string_view name, PlayerRecord& player) const;

    // Adds a new player (bankroll 1000, no games, every preference on) after the
    // last line and makes it current. The file is created when missing. A
    // failure (a name the roster cannot hold, a roster that cannot be read or
    // written) changes nothing and says why.
    FileResult AppendNewPlayer(std::string_view name, PlayerRecord& player);

    // Removes every sound player's line of that name; deleting the current player leaves no
    // player current.
    FileResult DeletePlayerRecords(std::string_view name, PlayerRecord& player);

    // Writes the current player's values over every sound player's line that
    // carries its name.
    // A record that no line gives back (see EncipherRecord) is refused with the
    // roster untouched.
    FileResult SavePlayerRecord(const PlayerRecord& player);

    // Rewrites the roster with every sound player's line of `name` enciphered
    // afresh from `current` (Save) or left out (Delete); all other lines, those
    // set aside among them, keep their bytes.
    // A missing or unreadable roster is left alone and the answer says why.
    FileResult RewritePlayersFile(std::string_view name, Change change,
                                  const PlayerRecord& current);

    // The file line of a record. Each call draws a new seed; a seed whose line
    // would not give the record back (the cipher folds codes 0 and 255 together
    // after certain values) is passed over. Empty when no seed gives it back
    // (a name with a code 0 read from a damaged line), so a save never writes a
    // line that would lose the player.
    std::string EncipherRecord(const PlayerRecord& record);

    // Mode "D" of any line, damaged or not, as the cipher reads it.
    std::string Decipher(std::string_view line) const;

  private:
    std::filesystem::path TemporaryFile() const;

    std::filesystem::path gblPlayersFile_;
    RandomSource& random_;
    std::string key_;
    DiskCalls& disk_;
};

}  // namespace zandrel

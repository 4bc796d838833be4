#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/effects.h"
#include "common/file_result.h"
#include "players/players_file.h"

namespace zandrel {

// The kinds of data the game writes by itself, each a loss of its own when the
// data folder will not take it.
enum class StoredData { PlayerRecord, TopTen, History };

// The player's warning that the data folder cannot keep the game's data
// (read-only, full, or a damaged file in the way), with the folder and the
// system's reason. Keep one for the whole run and hand every data-file write to
// it: the game goes on with what it holds in memory either way.
class StorageProblemReporter {
  public:
    explicit StorageProblemReporter(Effects& effects) : effects_(effects) {}

    // For the writes the game makes by itself (the bankroll, the preferences,
    // the top ten). The writes kept from earlier failures are made again first;
    // then `write` is made, and kept under `key` when it fails, until it goes
    // through at a later save or a newer write of the same key takes its place.
    // Each kind of data whose loss is going on is told of once: after its data
    // reaches the disk again, a new failure is told again. True when `write`
    // went through.
    bool Save(StoredData kind, const std::string& key, std::function<FileResult()> write);

    // For a write that cannot be made again later (the default top ten at
    // start-up): told as a loss of `kind`, nothing kept. True when done.
    bool Check(StoredData kind, const FileResult& result);

    // A kept write that must no longer be made (a deleted player's record).
    void Forget(const std::string& key);

    // For a change the player asked for and waits to see (adding or deleting a
    // player): every failure is told, starting with `whatFailed`, a sentence
    // such as "Ann could not be added to the players." The player's answer is
    // in front of them, so it leaves the warnings about the game's own data
    // untouched. True when done.
    bool CheckRequest(const FileResult& result, const std::string& whatFailed,
                      const std::string& title);

    // Tells the player which lines of the roster were set aside (see
    // SetAsideMessage), once a run for the same lines: the list is filled again
    // after every add and delete, and the same damage is no news.
    void TellSetAside(const std::filesystem::path& roster, const std::vector<SetAsideLine>& lines);

    // Whether the player has heard that this kind of data is being lost.
    bool told(StoredData kind) const { return told_[Index(kind)]; }

    // How many failed writes wait to be made again.
    std::size_t keptWrites() const { return kept_.size(); }

  private:
    struct KeptWrite {
        StoredData kind;
        std::function<FileResult()> write;
    };

    static std::size_t Index(StoredData kind) { return static_cast<std::size_t>(kind); }
    void RetryKeptWrites();
    // Records how a write of `kind` went and tells of a new loss.
    bool Note(StoredData kind, const FileResult& result);

    Effects& effects_;
    std::array<bool, 3> told_{};
    std::map<std::string, KeptWrite> kept_;
    std::set<std::vector<std::string>> toldSetAside_;
};

// Saves through the run's reporter; a window shown without one (on its own, in a
// test) writes once and keeps its failures to itself.
bool SaveThrough(StorageProblemReporter* storage, StoredData kind, const std::string& key,
                 const std::function<FileResult()>& write);

// The words of the warning: the folder, the reason and the file it concerns.
std::string StorageProblemText(const FileResult& failure);

// Tells that the roster could not be read, so its players are not listed, and
// that it is left as it is.
MessageRequest RosterNotReadMessage(const FileResult& failure);

// Tells that the top ten could not be read, so no high score is listed, and that
// it is left as it is: no won game's score is entered into it.
MessageRequest TopTenNotReadMessage(const FileResult& failure);

// Tells that the history database could not be read as one, that it now stands
// under `setAside` as it was and that a new history begins beside it.
MessageRequest HistorySetAsideMessage(const std::filesystem::path& database,
                                      const std::filesystem::path& setAside);

// Tells how many lines of the roster are set aside and where they stand, and
// that they are kept as they are. Past the first twenty, the line numbers end
// with an ellipsis.
MessageRequest SetAsideMessage(const std::filesystem::path& roster,
                               const std::vector<SetAsideLine>& lines);

}  // namespace zandrel

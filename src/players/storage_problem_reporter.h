#pragma once

#include <string>

#include "players/file_result.h"
#include "shell/effects.h"

namespace zandrel {

// The player's one warning that the data folder cannot keep the game's data
// (read-only, full, or a damaged file in the way), with the folder and the
// system's reason. Keep one for the whole run and hand every data-file write to
// it: the game goes on with what it holds in memory either way.
class StorageProblemReporter {
  public:
    explicit StorageProblemReporter(Effects& effects) : effects_(effects) {}

    // For the writes the game makes by itself (the bankroll, the preferences,
    // the top ten): the first failure of the run is told, later ones pass in
    // silence. True when the write went through.
    bool Check(const FileResult& result);

    // For a change the player asked for and waits to see (adding or deleting a
    // player): every failure is told, starting with `whatFailed`, a sentence
    // such as "Ann could not be added to the players." True when done.
    bool CheckRequest(const FileResult& result, const std::string& whatFailed,
                      const std::string& title);

    // Whether the player has heard of the problem in this run.
    bool told() const { return told_; }

  private:
    Effects& effects_;
    bool told_ = false;
};

// Hands `result` to the run's reporter; a window shown without one (on its own,
// in a test) keeps its failures to itself.
bool CheckStorage(StorageProblemReporter* storage, const FileResult& result);

// The words of the warning: the folder, the reason and the file it concerns.
std::string StorageProblemText(const FileResult& failure);

}  // namespace zandrel

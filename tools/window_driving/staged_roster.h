#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/desktop_launcher.h"

namespace zandrel {
class PlayersFile;
}

namespace zandrel::driving {

// Starts nothing and opens nothing: a tool needs no updater and no browser.
class NoDesktop : public DesktopLauncher {
  public:
    bool StartProgram(const std::string&, const std::vector<std::string>&,
                      const std::string&) override {
        return false;
    }
    bool OpenPage(const std::string&) override { return false; }
};

// A returning player: past the first start's offers, with the bankroll and games given.
void AddPlayer(PlayersFile& roster, const std::string& name, std::int32_t bankroll,
               std::int32_t games);

}  // namespace zandrel::driving

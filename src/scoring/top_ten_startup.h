#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "scoring/top_ten.h"
#include "shell/effects.h"

namespace zandrel {

// Days from a file's last change to the start of today, both on the local wall
// clock, so a change yesterday at noon is half a day old all day long.
double TopTenAgeInDays(const std::timespec& lastChanged, std::time_t now);

// The list is offered for clearing once its age rounds (halves to even) to 16 days.
bool TopTenWantsClearing(double ageInDays);

// The last change of the data folder's top-ten file, or nothing when it is missing.
std::optional<std::timespec> TopTenLastChanged(const std::string& dataFolder);

// At start-up: a missing file gets the default rows; a file left alone too long
// is offered for clearing; then the list is read. The answer is how the write
// of default rows went (done when none was needed), for the player to hear of
// a data folder that cannot be written; a list that cannot be read is not told.
FileResult CheckTopTenAtStartup(const std::string& dataFolder, TopTenList& list, Effects& effects,
                                std::time_t now);

}  // namespace zandrel

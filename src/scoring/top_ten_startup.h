#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "common/disk_calls.h"
#include "common/effects.h"
#include "scoring/top_ten.h"

namespace zandrel {

class StorageProblemReporter;

// Days from a file's last change to the start of today, both on the local wall
// clock, so a change yesterday at noon is half a day old all day long.
double TopTenAgeInDays(const std::timespec& lastChanged, std::time_t now);

// The list is offered for clearing once its age rounds (halves to even) to 16 days.
bool TopTenWantsClearing(double ageInDays);

// The last change of the data folder's top-ten file, or nothing when it is missing.
std::optional<std::timespec> TopTenLastChanged(const std::string& dataFolder);

// At start-up the list is read. A missing file gets the default rows (see
// CreateTopTenThrough: a folder that refuses them now gets them at a later save).
// A file that is there but cannot be read is told of with TopTenNotReadMessage
// and left alone: no clearing is offered and nothing is written over it. A file
// left alone too long is offered for clearing. Failed writes are told through
// `storage` (written once and kept to themselves without one). `disk` reads the
// file and makes the missing one.
void CheckTopTenAtStartup(const std::string& dataFolder, TopTenList& list, Effects& effects,
                          StorageProblemReporter* storage, std::time_t now,
                          DiskCalls& disk = SystemDiskCalls());

}  // namespace zandrel

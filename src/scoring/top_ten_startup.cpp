#include "scoring/top_ten_startup.h"

#include <sys/stat.h>

#include "common/rounding.h"
#include "common/translation.h"
#include "players/storage_problem_reporter.h"
#include "scoring/top_ten_saves.h"

namespace zandrel {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr long long kClearingAgeDays = 16;

// Seconds on the local wall clock, counted as if the local time were UTC, so
// that a daylight-saving change does not shorten or lengthen a day.
std::time_t LocalWallSeconds(std::tm local) {
    // Takes a copy because timegm adjusts the structure it is given.
    return timegm(&local);
}

}  // namespace

double TopTenAgeInDays(const std::timespec& lastChanged, std::time_t now) {
    std::tm today{};
    localtime_r(&now, &today);
    // Only the date of today counts, so the age is the same at any hour of the day. A file changed
    // earlier today has a negative age.
    today.tm_hour = 0;
    today.tm_min = 0;
    today.tm_sec = 0;
    std::tm changed{};
    localtime_r(&lastChanged.tv_sec, &changed);
    const double changedSeconds =
        static_cast<double>(LocalWallSeconds(changed)) + lastChanged.tv_nsec / 1e9;
    return (static_cast<double>(LocalWallSeconds(today)) - changedSeconds) / kSecondsPerDay;
}

bool TopTenWantsClearing(double ageInDays) {
    // An age of 15.5 days rounds to 16 and is offered for clearing, while 15.4 rounds to 15 and is
    // not.
    return RoundHalfEven(ageInDays) >= kClearingAgeDays;
}

std::optional<std::timespec> TopTenLastChanged(const std::string& dataFolder) {
    struct stat status {};
    if (::stat(TopTenFile(dataFolder).c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_mtim;
}

void CheckTopTenAtStartup(const std::string& dataFolder, TopTenList& list, Effects& effects,
                          StorageProblemReporter* storage, std::time_t now, DiskCalls& disk) {
    if (const FileResult read = LoadTopTen(dataFolder, list, disk); !read) {
        // No file at all is a first start; anything else under the name holds
        // somebody's high scores, or once did.
        if (read.error() == std::errc::no_such_file_or_directory) {
            CreateTopTenThrough(storage, dataFolder, list, disk);
        } else {
            effects.ShowMessage(TopTenNotReadMessage(read));
        }
        return;
    }
    const std::optional<std::timespec> lastChanged = TopTenLastChanged(dataFolder);
    if (!lastChanged || !TopTenWantsClearing(TopTenAgeInDays(*lastChanged, now))) {
        return;
    }
    const MessageRequest question =
        Question(Translate("zandrel::TopTenStartup",
                           "The Top Ten High Scores have not been added to in over 15 days.  "
                           "Would you like to clear them now?"),
                 Translate("zandrel::TopTenStartup", "Clear High Scores?"));
    if (effects.ShowMessage(question) == MessageAnswer::Yes) {
        ResetTopTenThrough(storage, dataFolder, list);
    }
}

}  // namespace zandrel

/*
 * Records requests to start programs or open pages, in order, and answers each with the result the
 * test has set, launching nothing.
 */
#include "support/recording_desktop.h"

namespace zandrel::testing {

bool RecordingDesktop::StartProgram(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const std::string& workingFolder) {
    // Noted even when the answer is failure, so attempts show too.
    starts_.push_back({program, arguments, workingFolder});
    return programsStart;
}

bool RecordingDesktop::OpenPage(const std::string& address) {
    pages_.push_back(address);
    return pagesOpen;
}

}  // namespace zandrel::testing

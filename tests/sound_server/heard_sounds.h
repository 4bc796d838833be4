#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monitor_recorder.h"
#include "private_pulse_server.h"
#include "shell/sound_library.h"

namespace zandrel::testing {

// A sound the game asked for, and when.
struct AskedSound {
    std::string fileName;
    harness::Clock::time_point at;
};

// One private sound server for the whole test program: the program's audio looks for
// a server once, the first time it plays.
class SoundServerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static harness::PrivatePulseServer& Server() { return *server_; }
    // The game's own sounds, made by the build beside the test program.
    static QString SoundsFolder();

  private:
    static inline std::unique_ptr<harness::PrivatePulseServer> server_;
};

// Checks that every sound asked for was heard whole (or until the next one cut it) as
// a burst of its own, in the order asked, each beginning within `lateness` of when it
// was asked for; and that nothing else was heard.
void ExpectEverySoundHeard(const harness::Recording& recording,
                           const std::vector<AskedSound>& asked, const SoundLibrary& sounds,
                           std::chrono::milliseconds lateness);

// Runs `listen`: the game heard through the server, with its checks. On a virtual machine
// a processor is now and then taken away for longer than the stream's buffer, and the
// sound breaks however well it is fed; a run whose checks fail while the machine stood
// still that long proves nothing about the game, and is run again, three runs at most.
// The failures of the last run are the test's.
void ListenThroughMachineStalls(const std::function<void()>& listen);

}  // namespace zandrel::testing

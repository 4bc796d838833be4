/*
 * Checks which local socket path, if there is one, follows from the sound server's environment
 * variables. Each row supplies a small map in place of the real environment, and a lookup function
 * hands its entries to SoundServerSocket. The result must be the expected path, or nullopt where
 * no local socket can be named.
 */
#include "shell/sound_server_address.h"

#include <gtest/gtest.h>

#include <map>

namespace zandrel {
namespace {

struct AddressCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::optional<std::string> socket;
};

class SoundServerSocketTable : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SoundServerSocketTable, IsFoundWhereTheServersClientLibraryLooks) {
    const AddressCase& c = GetParam();
    const auto lookup = [&c](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        if (found == c.environment.end()) {
            return std::nullopt;
        }
        // A variable set to "" comes back as an empty string, not nullopt, so skipping it is left
        // to SoundServerSocket.
        return found->second;
    };
    EXPECT_EQ(SoundServerSocket(lookup), c.socket);
}

// PULSE_SERVER and PULSE_RUNTIME_PATH each win over XDG_RUNTIME_DIR. The two folders get different
// endings: /tmp/p becomes /tmp/p/native, but /run/user/1000 becomes /run/user/1000/pulse/native.
const AddressCase kCases[] = {
    {"TheDesktopsRuntimeFolder",
     {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
     "/run/user/1000/pulse/native"},
    {"TheServersOwnRuntimeFolder",
     {{"PULSE_RUNTIME_PATH", "/tmp/p"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     "/tmp/p/native"},
    {"ANamedLocalSocket",
     {{"PULSE_SERVER", "unix:/tmp/s/native"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
     "/tmp/s/native"},
    {"ABarePath", {{"PULSE_SERVER", "/tmp/s/native"}}, "/tmp/s/native"},
    {"AServerOverTheNetwork", {{"PULSE_SERVER", "tcp:192.168.1.2:4713"}}, std::nullopt},
    {"AListOfServers", {{"PULSE_SERVER", "unix:/tmp/a tcp:host"}}, std::nullopt},
    {"AServerForOneMachineOnly", {{"PULSE_SERVER", "{machine-id}unix:/tmp/a"}}, std::nullopt},
    {"ARelativePath", {{"PULSE_SERVER", "unix:native"}}, std::nullopt},
    {"EmptyVariablesAreNotSet",
     {{"PULSE_SERVER", ""}, {"PULSE_RUNTIME_PATH", ""}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
     "/run/user/7/pulse/native"},
    {"NoRuntimeFolderAtAll", {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, SoundServerSocketTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel

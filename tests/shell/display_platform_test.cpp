/*
 * Runs ChooseDisplayPlatform over a table of invented sessions. The lookup reads the case's own
 * map, so the real environment of the machine has no say in the result. In the table "xcb" is the
 * answer just once, where both display names are set and the player has chosen no platform; the
 * other cases expect no choice at all.
 */
#include "shell/display_platform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zandrel {
namespace {

struct PlatformCase {
    const char* session;
    std::map<std::string, std::string> environment;
    std::optional<std::string> expected;
};

class DisplayPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(DisplayPlatformTest, ChoosesXWhereTheGameCanPlaceItsWindows) {
    const PlatformCase& c = GetParam();
    // Gives null for a name the map lacks, as getenv does, but an empty string for one set to
    // nothing, so the two cases stay distinct.
    const auto lookup = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(ChooseDisplayPlatform(lookup), c.expected) << c.session;
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayPlatformTest,
    ::testing::Values(
        PlatformCase{"X11", {{"DISPLAY", ":0"}}, std::nullopt},
        PlatformCase{
            "Wayland with XWayland", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "xcb"},
        PlatformCase{"Wayland alone", {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
        PlatformCase{
            "the player's own choice",
            {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "wayland"}},
            std::nullopt},
        PlatformCase{"an empty display name",
                     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}},
                     std::nullopt},
        PlatformCase{"no display", {}, std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace zandrel

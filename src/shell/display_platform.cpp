/*
 * Picks a Qt platform name from environment variables, where an empty value counts as unset. Both
 * display variables must be set for "xcb", so with DISPLAY alone the choice stays with Qt.
 */
#include "shell/display_platform.h"

namespace zandrel {

namespace {

bool IsSet(const std::function<const char*(const char*)>& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> ChooseDisplayPlatform(
    const std::function<const char*(const char*)>& environment) {
    if (IsSet(environment, "QT_QPA_PLATFORM")) {
        return std::nullopt;
    }
    if (IsSet(environment, "WAYLAND_DISPLAY") && IsSet(environment, "DISPLAY")) {
        return "xcb";
    }
    return std::nullopt;
}

}  // namespace zandrel

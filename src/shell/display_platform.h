#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zandrel {

// The windowing platform the game asks Qt for, read from the environment: the
// player's own QT_QPA_PLATFORM always wins; on a Wayland session that also offers
// X (XWayland), X, where the game can place and slide its own windows; otherwise
// nothing, and Qt picks as it would. A compositor that offers only Wayland gets a
// native window.
std::optional<std::string> ChooseDisplayPlatform(
    const std::function<const char*(const char*)>& environment);

// Said in place of Qt's advice to reinstall when no display can be opened.
inline constexpr const char* kNoDisplayMessage =
    "Zandrel needs a graphical desktop (X11 or Wayland) to run, and none was found. "
    "Start it from a desktop session.";

}  // namespace zandrel

#pragma once

#include <string>

namespace zandrel {

// The help pages are HTML files in this folder of the program folder.
inline constexpr const char* kHelpFolderName = "help";

// Topics the game opens the help at.
inline constexpr int kHelpContentsTopic = 1;
inline constexpr int kHelpTipsTopic = 90;

// The page of a topic, relative to the help folder; the contents for a topic the
// help does not know, so asking for help always leads somewhere.
std::string HelpTopicPage(int topic);

}  // namespace zandrel

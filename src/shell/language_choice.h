#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zandrel {

// The languages the desktop asks for, most wanted first, each as "ll" or "ll_CC" without its
// encoding or modifier: LANGUAGE's list, then the locale of LC_ALL, LC_MESSAGES or LANG
// (the first that is set). As with every desktop program, LANGUAGE counts only where the
// locale is not plain "C" or "POSIX".
std::vector<std::string> DesktopLanguages(
    const std::function<const char*(const char*)>& environment);

// The first wanted language that has a translation: "de_AT" takes "de" where no "de_AT" is
// shipped. Empty for English, the game's own language, which is also what English asks for.
std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& shipped);

}  // namespace zandrel

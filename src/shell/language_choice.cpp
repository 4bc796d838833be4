/*
 * Reads the desktop's locale variables through the lookup it is given, reduces them to an ordered
 * list of distinct language names, and picks from such a list the first one that the shipped
 * translations or built-in English can serve.
 */
#include "shell/language_choice.h"

#include <algorithm>
#include <sstream>

namespace zandrel {
namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
std::string WithoutEncoding(const std::string& locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

// Empty counts as plain, so an unset locale and the gaps in "de::fr" ask for nothing.
bool IsPlainLocale(const std::string& locale) {
    const std::string name = WithoutEncoding(locale);
    return name.empty() || name == "C" || name == "POSIX";
}

// Unset and empty look alike to callers; a std::string must not be built from null.
std::string Variable(const std::function<const char*(const char*)>& environment, const char* name) {
    const char* value = environment(name);
    return value == nullptr ? std::string() : std::string(value);
}

void AddWanted(std::vector<std::string>& wanted, const std::string& locale) {
    const std::string name = WithoutEncoding(locale);
    if (!IsPlainLocale(name) && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
        wanted.push_back(name);
    }
}

}  // namespace

std::vector<std::string> DesktopLanguages(
    const std::function<const char*(const char*)>& environment) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(environment, name);
        // LC_ALL=C stops the search here, so LANG=de_DE is not consulted and the result is empty.
        if (!locale.empty()) {
            break;
        }
    }
    std::vector<std::string> wanted;
    if (IsPlainLocale(locale)) {
        return wanted;
    }
    std::istringstream list(Variable(environment, "LANGUAGE"));
    for (std::string entry; std::getline(list, entry, ':');) {
        AddWanted(wanted, entry);
    }
    AddWanted(wanted, locale);
    return wanted;
}

std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& shipped) {
    for (const std::string& language : wanted) {
        const std::string base = language.substr(0, language.find('_'));
        // Plain "en" ends the search before later entries: {"en", "de"} gives English even where
        // "de" is shipped.
        if (base == "en" && language == base) {
            return {};
        }
        for (const std::string& candidate : {language, base}) {
            if (std::find(shipped.begin(), shipped.end(), candidate) != shipped.end()) {
                return candidate;
            }
        }
        // Reached by regional English such as "en_GB" once neither it nor "en" is found in
        // `shipped`; later languages are not tried.
        if (base == "en") {
            return {};
        }
    }
    return {};
}

}  // namespace zandrel

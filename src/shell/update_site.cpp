/*
 * Builds the addresses and the argument text for an update check out of the site's settings, the
 * program's identity and its folder. The parts are simply joined, so each folder must bring its
 * own closing '/'. Only ReleaseHistoryAddress looks at the disk, and only FileAddress escapes what
 * it is given.
 */
#include "shell/update_site.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "update_site_setting.h"

namespace zandrel {

UpdateSite BuiltInUpdateSite() {
    return {ZANDREL_UPDATE_CODE, ZANDREL_UPDATE_INFO_FOLDER, ZANDREL_RELEASE_HISTORY_PAGE};
}

std::string ReleaseHistoryAddress(const UpdateSite& site, const std::string& appFolder,
                                  const std::string& language) {
    if (!site.historyPage.empty()) {
        return site.historyPage;
    }
    // A language names a folder of the help and nothing more: letters and '_' only.
    const bool plainName =
        !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
            // The cast matters where char is signed: a negative value other than EOF is undefined
            // for isalpha.
            return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
        });
    const std::string translated = appFolder + "help/" + language + "/history.htm";
    std::error_code error;
    // The name is tested first, so "../x" never reaches the disk. With the error code, a failed
    // lookup counts as no translation instead of throwing.
    if (plainName && std::filesystem::is_regular_file(translated, error)) {
        return FileAddress(translated);
    }
    return FileAddress(appFolder + "help/history.htm");
}

std::string FileAddress(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += c;
        } else {
            // High half first: a blank (0x20) becomes "%20", and a two-byte UTF-8 letter such as
            // C3 A9 becomes "%C3%A9".
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

std::string MajorVersion(const std::string& versionText) {
    // Without a '.', find gives npos and substr keeps the whole text: "7.2.1" and "7" both give
    // "7".
    return versionText.substr(0, versionText.find('.'));
}

std::string UpdateInfoAddress(const UpdateSite& site, const std::string& versionText) {
    return site.infoFolder + "update/v" + MajorVersion(versionText) + ".rtf";
}

std::string UpdaterParameterText(const UpdateSite& site, const ProgramIdentity& program) {
    const std::string separator = " | ";
    return site.code + separator + UpdateInfoAddress(site, program.versionText) + separator +
           program.versionText + separator + program.productName;
}

}  // namespace zandrel

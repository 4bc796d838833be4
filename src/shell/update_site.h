#pragma once

#include <string>

namespace zandrel {

// Where the update check looks, fixed when the program is built.
struct UpdateSite {
    // The twelve digits by which the updater knows that this program started it.
    std::string code;
    // The folder on the maker's site that holds the update notes, ending with '/'.
    std::string infoFolder;
    // The release-history page on the maker's site, ending with "history.htm";
    // empty for the page installed with the help.
    std::string historyPage;
};

// The running program as the update check names it.
struct ProgramIdentity {
    std::string productName;
    std::string versionText;  // major.minor.revision
};

UpdateSite BuiltInUpdateSite();

// The release history the check opens: the site's page, or the one installed with
// the help in the program folder (`appFolder` ends with '/') as a file address, in
// the help's folder of `language` ("de") where that has one, else in English.
std::string ReleaseHistoryAddress(const UpdateSite& site, const std::string& appFolder,
                                  const std::string& language);

// A file address for an absolute path, every byte but letters, digits and -._~/
// percent-encoded.
std::string FileAddress(const std::string& path);

// The major number of a version text: everything before its first '.'.
std::string MajorVersion(const std::string& versionText);

// The update notes of the running major version: the folder + "update/v<major>.rtf".
std::string UpdateInfoAddress(const UpdateSite& site, const std::string& versionText);

// What the updater is handed as its one argument: the code, the update notes'
// address, the version and the product name, separated by " | ".
std::string UpdaterParameterText(const UpdateSite& site, const ProgramIdentity& program);

}  // namespace zandrel

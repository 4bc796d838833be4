#include "shell/update_site.h"

#include "update_site_setting.h"

namespace zandrel {

UpdateSite BuiltInUpdateSite() {
    return {ZANDREL_UPDATE_CODE, ZANDREL_UPDATE_INFO_FOLDER, ZANDREL_RELEASE_HISTORY_PAGE};
}

std::string MajorVersion(const std::string& versionText) {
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

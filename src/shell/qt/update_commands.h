#pragma once

#include <QLocale>
#include <QString>
#include <functional>

#include "shell/qt/program_language.h"
#include "shell/update_check.h"
#include "shell/update_site.h"

namespace zandrel {

class DesktopLauncher;
class Effects;

// What the update commands are handed by the main window.
struct UpdateCommandsContext {
    Effects& effects;
    DesktopLauncher& desktop;
    ProgramIdentity program;
    QString appFolder;    // where the updater lives; ends with '/'
    QString dataFolder;   // where the first start is remembered; ends with '/'
    QString programFile;  // the running program, whose date tells its age
    // Saves the player's record and ends the program by its normal way out, so
    // the updater can replace it.
    std::function<void()> endProgram;
    UpdateSite site = BuiltInUpdateSite();
    // Dates and day counts are written as the computer's locale writes them.
    QLocale locale = QLocale::system();
    // The player's language, whose release history is opened.
    QString language = ProgramLanguage();
};

// The three "Check for Updates" commands and the offer at the first start on a
// computer, ending the program when the check says it must make way.
class UpdateCommands {
  public:
    explicit UpdateCommands(UpdateCommandsContext context);

    void CheckForUpdates();

    // At the first start on this computer only: when the program file is old,
    // offers a check. False when the program has been ended.
    bool OfferAtFirstStart();

  private:
    UpdateCheck MakeCheck();
    bool Finish(AfterUpdateCheck after);

    UpdateCommandsContext context_;
};

}  // namespace zandrel

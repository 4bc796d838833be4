/*
 * Runs the update check, on request or at a first start, and turns its answer into carrying on or
 * ending the program. Both paths build a fresh UpdateCheck from the stored context and pass its
 * result to Finish, which alone calls endProgram.
 */
#include "shell/qt/update_commands.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <utility>

#include "shell/first_start.h"

namespace zandrel {

namespace {

CivilDate CivilDateOf(QDate date) {
    return {date.year(), date.month(), date.day()};
}

}  // namespace

// The context holds effects and desktop by reference, so both must outlive this object.
UpdateCommands::UpdateCommands(UpdateCommandsContext context) : context_(std::move(context)) {}

UpdateCheck UpdateCommands::MakeCheck() {
    return UpdateCheck(context_.site, context_.program, context_.appFolder.toStdString(),
                       context_.effects, context_.desktop, context_.language.toStdString());
}

void UpdateCommands::CheckForUpdates() {
    Finish(MakeCheck().CheckForUpdates());
}

bool UpdateCommands::OfferAtFirstStart() {
    if (!ClaimFirstStart(context_.dataFolder.toStdString())) {
        return true;
    }
    const QDateTime built = QFileInfo(context_.programFile).lastModified();
    // A missing program file has no valid date: no offer is made and the program goes on.
    if (!built.isValid()) {
        return true;
    }
    // Local time, to match currentDate(): a file written at 23:30 UTC on 4 May counts as 5 May at
    // UTC+2.
    const QDate builtOn = built.toLocalTime().date();
    StalenessFacts facts;
    facts.programFileDate = CivilDateOf(builtOn);
    facts.today = CivilDateOf(QDate::currentDate());
    facts.shortDate = context_.locale.toString(builtOn, QLocale::ShortFormat).toStdString();
    facts.thousandsSeparator = context_.locale.groupSeparator().toStdString();
    return Finish(MakeCheck().UpdateStalenessPrompt(facts));
}

bool UpdateCommands::Finish(AfterUpdateCheck after) {
    if (after == AfterUpdateCheck::EndProgram) {
        context_.endProgram();
        return false;
    }
    return true;
}

}  // namespace zandrel

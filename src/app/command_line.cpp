/*
 * Turns the arguments into a request and answers it before the application proper starts.
 * ReadCommandLine prints nothing and ends nothing: it fills in the texts, the exit status and the
 * deal. AnswerCommandLine writes the texts out and hands the other two to its caller, where an
 * empty status means play on.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "players/folders.h"
#include "shell/qt/program_language.h"

namespace zandrel {

namespace {

constexpr int kUsageError = 2;

}  // namespace

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Solitaire played with poker hands."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption deal(
        QStringLiteral("deal"),
        //: --deal's line in the help; N stands for the number the player gives.
        QCoreApplication::translate("CommandLine",
                                    "Deal N (1 to 999999999) as the chosen player's first game."),
        QCoreApplication::translate("CommandLine", "N"));
    parser.addOption(deal);

    CommandLineRequest request;
    const QString program = arguments.value(0, QStringLiteral("zandrel"));
    // Both values go into one arg call, so a %1 inside the player's own text is not taken for a
    // placeholder.
    const auto refuse = [&](const QString& why) {
        request.exitStatus = kUsageError;
        //: A refused command line: %1 is the program, %2 what was wrong with it.
        request.standardError =
            QCoreApplication::translate("CommandLine", "%1: %2\nTry '%1 --help' for more.\n")
                .arg(program, why);
        return request;
    };
    // parse reports a failure and leaves the printing and exiting to the caller, unlike process.
    // It comes first, so --help beside an unknown option is refused.
    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    // Help wins over --version, and both are answered before stray arguments or the deal number
    // are looked at.
    if (parser.isSet(help)) {
        request.exitStatus = 0;
        request.standardOutput = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.exitStatus = 0;
        request.standardOutput = QCoreApplication::applicationName() + QLatin1Char(' ') +
                                 QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return request;
    }
    if (!parser.positionalArguments().isEmpty()) {
        //: %1 is the argument that was given.
        return refuse(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().first()));
    }
    if (parser.isSet(deal)) {
        // When the option is repeated the last value counts: --deal 5 --deal 7 gives 7.
        const QString text = parser.value(deal);
        request.firstDeal = ParseDealNumber(text.toStdString());
        if (!request.firstDeal) {
            //: %1 is what was given after --deal.
            return refuse(QCoreApplication::translate(
                              "CommandLine",
                              "'%1' is no deal number: give a whole number from 1 to 999999999.")
                              .arg(text));
        }
    }
    // The exit status is still empty here, with or without a deal.
    return request;
}

std::optional<int> AnswerCommandLine(int argc, char** argv, const QString& version,
                                     std::optional<DealNumber>& firstDeal) {
    // With the program's name alone there is nothing to read, and firstDeal is left as the caller
    // set it.
    if (argc < 2) {
        return std::nullopt;
    }
    // Read before any window, so that --help and --version answer without a display.
    QCoreApplication reader(argc, argv);
    // The name and version must be set before ReadCommandLine, which puts them in the --version
    // text.
    QCoreApplication::setApplicationName(QStringLiteral("Zandrel"));
    QCoreApplication::setApplicationVersion(version);
    // The language is loaded first because ReadCommandLine translates its texts as it builds them.
    // Finding the folder needs the application object above, which is gone again when this
    // function returns.
    LoadProgramLanguage(QString::fromStdString(
        ChooseAppFolder(QCoreApplication::applicationDirPath().toStdString())));
    const CommandLineRequest request = ReadCommandLine(QCoreApplication::arguments());
    // Both texts are empty when the game is to be played, so nothing is printed then.
    std::fputs(request.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(request.standardError.toLocal8Bit().constData(), stderr);
    firstDeal = request.firstDeal;
    return request.exitStatus;
}

}  // namespace zandrel

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "board/deal_number.h"

namespace zandrel {

// What the command line asks for: to print a text and end with a status, or
// to play, with the chosen player's first deal when one was named.
struct CommandLineRequest {
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
    std::optional<DealNumber> firstDeal;
};

// Reads the arguments as desktop programs do: --help and --version print and
// end with 0; --deal N chooses the first deal; an unknown option, a value that
// is no deal number or a stray argument is told and ends with 2. `arguments`
// starts with the program's own name.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// The program's command line answered before the application starts: the
// status to end with at once, or nothing to play on, with `firstDeal` set when
// the line chose one.
std::optional<int> AnswerCommandLine(int argc, char** argv, const QString& version,
                                     std::optional<DealNumber>& firstDeal);

}  // namespace zandrel

#pragma once

#include <QString>

#include "board/deal_number.h"

namespace zandrel {

// The main window's caption once a deal is on the board: the program's name with
// the deal's number after it, where a player looks to share or replay a deal.
QString DealCaption(const QString& programName, DealNumber number);

}  // namespace zandrel

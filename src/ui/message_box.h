#pragma once

#include <QString>
#include <string>

#include "common/effects.h"

class QWidget;

namespace zandrel {

// Message texts break lines with carriage returns; a message box breaks them with
// line feeds.
QString MessageBoxText(const std::string& text);

// Shows the request as a modal message box over `parent` (none: over no window) and
// returns the button chosen. Closing the box without a button counts as Cancel where
// there is one, as No on a Yes/No box, and as OK on an OK box.
MessageAnswer ShowMessageBox(QWidget* parent, const MessageRequest& request);

}  // namespace zandrel

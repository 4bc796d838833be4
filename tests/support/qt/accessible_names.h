#pragma once

#include <string>
#include <vector>

class QWidget;

namespace zandrel::testing {

// The buttons and panels shown in `window` that assistive technology would find
// without a name, by object name.
std::vector<std::string> ControlsWithoutAccessibleName(QWidget& window);

}  // namespace zandrel::testing

#pragma once

#include <QStringList>

class QWidget;

namespace zandrel::testing {

// The buttons and panels inside `window` (the window itself included) that
// assistive technology would find without a name, by object name.
QStringList ControlsWithoutAccessibleName(QWidget& window);

}  // namespace zandrel::testing

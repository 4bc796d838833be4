#pragma once

#include <QIcon>

namespace zandrel {

// The program's icon for its windows, from the pictures the build drew at each
// of the desktop's icon sizes and placed in the program's resources; an empty
// icon when the program was built without them.
QIcon ProgramIcon(const QString& iconName);

}  // namespace zandrel

#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace zandrel::driving {

// Runs `then` once `window` lies whole on its screen and has stood still there for half a
// second: it has come in. Nothing waits here, so the window's own movements go on.
void WhenSettled(const QWidget& window, const std::function<void()>& then);

// Runs `act` on the modal window called `name` once it shows; the title and any other
// window before it are left to run their course.
void WhenModalShows(const QString& name, const std::function<void(QWidget&)>& act);

// Runs `act` on the first message box that shows.
void WhenMessageShows(const std::function<void(QMessageBox&)>& act);

}  // namespace zandrel::driving

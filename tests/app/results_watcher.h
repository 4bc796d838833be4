#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

namespace zandrel::testing {

// The visible top-level window of that name, if any.
QWidget* ShownWindow(const char* name);

// Watches the windows that end a won game: reads and closes the top ten when it
// opens, and presses a scoreboard button once its count is over.
class ResultsWatcher {
  public:
    ResultsWatcher(const char* button, QWidget& mainWindow);

    bool scoreboardSeen = false;
    bool mainEnabledDuringCount = true;
    bool pressed = false;
    QString finalScoreShown;
    // Set once the top ten has opened: the row it lit, and its first row.
    std::optional<std::optional<int>> topTenHighlight;
    QString topTenFirstRow;
    // Runs on the scoreboard once its count is over, just before the button is pressed.
    std::function<void(QWidget& scoreboard)> onCounted;

  private:
    QTimer poll_;
};

}  // namespace zandrel::testing

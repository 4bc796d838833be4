#pragma once

#include <QString>

class QWidget;

namespace zandrel {

// The main window's last place, size and state (maximised, full screen), kept
// for the next start in a file of the program's own beside the player files.
class WindowSettings {
  public:
    // With no data folder nothing is read or written.
    explicit WindowSettings(QString dataFolder);

    // Gives the window its kept place; false at a first start, when none is kept.
    bool Restore(QWidget& window) const;
    void Save(const QWidget& window) const;

  private:
    QString path_;
};

}  // namespace zandrel

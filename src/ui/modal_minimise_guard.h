#pragma once

#include <QObject>

namespace zandrel {

// While a window that blocks the game is up, none of the program's windows stays
// minimised: some window managers offer minimising a dialog (or the window it
// blocks) even when told the window has no such button, and with no panel to
// bring it back the game would be gone behind an empty screen.
class ModalMinimiseGuard : public QObject {
    Q_OBJECT
  public:
    explicit ModalMinimiseGuard(QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zandrel

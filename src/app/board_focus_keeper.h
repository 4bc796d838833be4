#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace zandrel {

// Gives the keyboard back to the board whenever the main window is the player's
// again: a menu closed, a dialog or a message gone. Left to itself, the focus
// stays on the menu bar, where the arrow keys and Space do nothing and nothing is
// said.
class BoardFocusKeeper : public QObject {
    Q_OBJECT
  public:
    BoardFocusKeeper(QWidget& window, QMenuBar& menus, QWidget& board);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Once the events now waiting have run: a menu may be opening its neighbour,
    // or a command may have opened a window of its own.
    void ReturnSoon();
    void Return();

    QPointer<QWidget> window_;
    QPointer<QWidget> board_;
};

}  // namespace zandrel

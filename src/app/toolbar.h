#pragma once

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QWidget;

namespace zandrel {

class Button3D;
class GameMenus;
class Panel3D;

// c_Title: the strip across the top with the eight toolbar buttons, the name
// of the button under the pointer and the sound box. Each button is bound to the
// menus' action for its command, and is on exactly while that action is.
class Toolbar : public QObject {
    Q_OBJECT
  public:
    // `gameInProgress` tells button 6's caption and command: it restarts a game
    // on the board and starts one otherwise.
    Toolbar(QWidget& parent, const GameMenus& menus, std::function<bool()> gameInProgress);

    void HideButtons();
    // Shows the buttons left to right, letting each one paint before the next.
    void ShowButtonsOneByOne(const std::function<void()>& pump);

    void ShowCaption(int index);
    void HideCaption();

    // The buttons from the right edge of a window `windowWidthTwips` wide.
    void LayOut(int windowWidthTwips);
    int Height() const;

    Panel3D* c_Title = nullptr;
    std::array<Button3D*, 8> Command3D2{};
    Panel3D* pnlToolbarCaption = nullptr;
    QCheckBox* chkSound = nullptr;

  private:
    std::function<bool()> gameInProgress_;
    // Button 6's command: Restart Game during a game, New Game otherwise. Never off.
    QAction* newOrRestart_ = nullptr;
};

}  // namespace zandrel

#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace zandrel {

// frmMain's menu bar: the Game, View and Help menus with their items and shortcuts.
// Each item is the program's one action for its command: the toolbar's buttons and
// the shortcuts trigger the same action, so they are on and off together.
class GameMenus {
  public:
    explicit GameMenus(QMenuBar& bar);

    // All three menus at once: they close while a deal is laid out.
    void SetMenusEnabled(bool enabled);

    QMenu* MenuGame = nullptr;
    QMenu* MenuView = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* MenuFileNewGame = nullptr;
    QAction* MenuFileChooseDeal = nullptr;
    QAction* MenuFileAnalyseDeal = nullptr;
    QAction* MenuFileRestart = nullptr;
    QAction* MenuFilePauseGame = nullptr;
    QAction* MenuFileUndo = nullptr;
    QAction* MenuFileRefreshScreen = nullptr;
    QAction* MenuFileUseHandPopups = nullptr;
    QAction* MenuFileLiveStatus = nullptr;
    QAction* MenuFileExit = nullptr;
    QAction* MenuViewGameStats = nullptr;
    QAction* MenuViewHint = nullptr;
    QAction* MenuViewPlayerList = nullptr;
    QAction* MenuViewTopTenScores = nullptr;
    QAction* MenuViewHistory = nullptr;
    QAction* MenuHelpContents = nullptr;
    QAction* MenuHelpOverview = nullptr;
    QAction* MenuCheckForUpdates = nullptr;
    QAction* MenuHelpAbout = nullptr;
};

}  // namespace zandrel

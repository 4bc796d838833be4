#include "app/game_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace zandrel {

namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& key = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    return action;
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& text) {
    QMenu* menu = bar.addMenu(text);
    menu->setObjectName(name);
    return menu;
}

}  // namespace

GameMenus::GameMenus(QMenuBar& bar) {
    MenuGame = AddMenu(bar, "MenuGame", "&Game");
    MenuFileNewGame = AddItem(MenuGame, "MenuFileNewGame", "&New Game");
    MenuFileChooseDeal = AddItem(MenuGame, "MenuFileChooseDeal",
                                 QCoreApplication::translate("GameMenus", "Choose &Deal..."));
    MenuFileAnalyseDeal = AddItem(MenuGame, "MenuFileAnalyseDeal",
                                  QCoreApplication::translate("GameMenus", "&Analyse Deal..."));
    MenuFileAnalyseDeal->setEnabled(false);
    MenuGame->addSeparator();
    MenuFileRestart = AddItem(MenuGame, "MenuFileRestart", "&Restart Game");
    MenuFilePauseGame =
        AddItem(MenuGame, "MenuFilePauseGame", "&Pause Game", QKeySequence("Ctrl+P"));
    MenuFileUndo = AddItem(MenuGame, "MenuFileUndo", "&Undo Last Move", QKeySequence("Ctrl+Z"));
    MenuFileRefreshScreen =
        AddItem(MenuGame, "MenuFileRefreshScreen", "R&efresh Screen", QKeySequence("F12"));
    MenuGame->addSeparator();
    MenuFileUseHandPopups =
        AddItem(MenuGame, "MenuFileUseHandPopups", "Use Hand Definition Pop-ups");
    MenuFileUseHandPopups->setCheckable(true);
    MenuFileUseHandPopups->setChecked(true);
    MenuGame->addSeparator();
    MenuFileExit = AddItem(MenuGame, "MenuFileExit", "E&xit");

    MenuView = AddMenu(bar, "MenuView", "&View");
    MenuViewGameStats =
        AddItem(MenuView, "MenuViewGameStats", "Current Game &Stats", QKeySequence("Ctrl+S"));
    MenuView->addSeparator();
    MenuViewHint = AddItem(MenuView, "MenuViewHint", "&Hint", QKeySequence("Ctrl+H"));
    MenuView->addSeparator();
    MenuViewPlayerList = AddItem(MenuView, "MenuViewPlayerList", "&Player List");
    MenuViewTopTenScores = AddItem(MenuView, "MenuViewTopTenScores", "&Top Ten Scores");

    MenuHelp = AddMenu(bar, "MenuHelp", "&Help");
    MenuHelpContents = AddItem(MenuHelp, "MenuHelpContents", "&Contents", QKeySequence("F1"));
    MenuHelpOverview = AddItem(MenuHelp, "MenuHelpOverview", "Overview/&Quick Start");
    MenuHelp->addSeparator();
    MenuCheckForUpdates = AddItem(MenuHelp, "MenuCheckForUpdates", "Check For &Updates");
    MenuHelpAbout = AddItem(MenuHelp, "MenuHelpAbout", "&About");
}

void GameMenus::SetMenusEnabled(bool enabled) {
    for (QMenu* menu : {MenuGame, MenuView, MenuHelp}) {
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
    }
}

void GameMenus::SetInGameCommandsEnabled(bool enabled) {
    for (QAction* action : {MenuFileRestart, MenuFileUndo, MenuFilePauseGame, MenuFileRefreshScreen,
                            MenuViewGameStats, MenuViewHint}) {
        action->setEnabled(enabled);
    }
    MenuFileAnalyseDeal->setEnabled(!enabled);
}

}  // namespace zandrel

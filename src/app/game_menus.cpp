/*
 * Builds the whole menu bar in the constructor and leaves each menu and action in a public pointer
 * for other code to connect and switch. Nothing is connected here. Qt's parent objects own
 * everything: the bar owns the menus and each menu its actions, so the pointers are good only as
 * long as the bar lives.
 */
#include "app/game_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace zandrel {

namespace {

// The text arrives already translated, because Qt's extraction tool needs the literal inside the
// translate call; passing a bare key to this helper would drop it from the catalogs. Without a key
// the sequence is empty and the item has no shortcut.
QAction* AddItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& key = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    return action;
}

// The menu belongs to the bar. Its object name, like those of the items, matches the member that
// holds it, so findChild can reach it by the same word.
QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& text) {
    QMenu* menu = bar.addMenu(text);
    menu->setObjectName(name);
    return menu;
}

}  // namespace

// Each menu is a translation context of its own, so that its access keys are kept apart.
GameMenus::GameMenus(QMenuBar& bar) {
    // An ampersand marks the access key, and the letters must differ within one menu. A new item
    // in this one has to avoid N, D, A, R, P, U, E and X.
    MenuGame = AddMenu(bar, "MenuGame", QCoreApplication::translate("zandrel::MenuBar", "&Game"));
    MenuFileNewGame = AddItem(MenuGame, "MenuFileNewGame",
                              QCoreApplication::translate("zandrel::GameMenu", "&New Game"));
    MenuFileChooseDeal =
        AddItem(MenuGame, "MenuFileChooseDeal",
                QCoreApplication::translate("zandrel::GameMenu", "Choose &Deal..."));
    MenuFileAnalyseDeal =
        AddItem(MenuGame, "MenuFileAnalyseDeal",
                QCoreApplication::translate("zandrel::GameMenu", "&Analyse Deal..."));
    // Starts switched off, unlike the other items, until other code enables it.
    MenuFileAnalyseDeal->setEnabled(false);
    MenuGame->addSeparator();
    MenuFileRestart = AddItem(MenuGame, "MenuFileRestart",
                              QCoreApplication::translate("zandrel::GameMenu", "&Restart Game"));
    MenuFilePauseGame = AddItem(MenuGame, "MenuFilePauseGame",
                                QCoreApplication::translate("zandrel::GameMenu", "&Pause Game"),
                                QKeySequence("Ctrl+P"));
    MenuFileUndo = AddItem(MenuGame, "MenuFileUndo",
                           QCoreApplication::translate("zandrel::GameMenu", "&Undo Last Move"),
                           QKeySequence("Ctrl+Z"));
    // The access key is the e, since Restart Game already has the R.
    MenuFileRefreshScreen = AddItem(
        MenuGame, "MenuFileRefreshScreen",
        QCoreApplication::translate("zandrel::GameMenu", "R&efresh Screen"), QKeySequence("F12"));
    MenuGame->addSeparator();
    MenuFileUseHandPopups =
        AddItem(MenuGame, "MenuFileUseHandPopups",
                QCoreApplication::translate("zandrel::GameMenu", "Use Hand Definition Pop-ups"));
    MenuFileUseHandPopups->setCheckable(true);
    // Ticked while the menu is being built, before any slot can be connected, so this default
    // triggers no handler. The same holds for the next checkable item.
    MenuFileUseHandPopups->setChecked(true);
    MenuFileLiveStatus = AddItem(
        MenuGame, "MenuFileLiveStatus",
        QCoreApplication::translate("zandrel::GameMenu", "Tell Whether the Deal Can Still Be Won"));
    MenuFileLiveStatus->setCheckable(true);
    MenuFileLiveStatus->setChecked(true);
    MenuGame->addSeparator();
    MenuFileExit = AddItem(MenuGame, "MenuFileExit",
                           QCoreApplication::translate("zandrel::GameMenu", "E&xit"));

    MenuView = AddMenu(bar, "MenuView", QCoreApplication::translate("zandrel::MenuBar", "&View"));
    MenuViewGameStats =
        AddItem(MenuView, "MenuViewGameStats",
                QCoreApplication::translate("zandrel::ViewMenu", "Current Game &Stats"),
                QKeySequence("Ctrl+S"));
    MenuView->addSeparator();
    MenuViewHint =
        AddItem(MenuView, "MenuViewHint", QCoreApplication::translate("zandrel::ViewMenu", "&Hint"),
                QKeySequence("Ctrl+H"));
    MenuView->addSeparator();
    MenuViewPlayerList = AddItem(MenuView, "MenuViewPlayerList",
                                 QCoreApplication::translate("zandrel::ViewMenu", "&Player List"));
    MenuViewTopTenScores =
        AddItem(MenuView, "MenuViewTopTenScores",
                QCoreApplication::translate("zandrel::ViewMenu", "&Top Ten Scores"));
    MenuViewHistory =
        AddItem(MenuView, "MenuViewHistory",
                QCoreApplication::translate("zandrel::ViewMenu", "H&istory of Your Games..."),
                QKeySequence("Ctrl+I"));

    // The access keys here are C, Q, U and A; U and A also occur in the Game menu, which is no
    // clash because each menu matches its own letters.
    MenuHelp = AddMenu(bar, "MenuHelp", QCoreApplication::translate("zandrel::MenuBar", "&Help"));
    MenuHelpContents =
        AddItem(MenuHelp, "MenuHelpContents",
                QCoreApplication::translate("zandrel::HelpMenu", "&Contents"), QKeySequence("F1"));
    MenuHelpOverview =
        AddItem(MenuHelp, "MenuHelpOverview",
                QCoreApplication::translate("zandrel::HelpMenu", "Overview/&Quick Start"));
    MenuHelp->addSeparator();
    MenuCheckForUpdates =
        AddItem(MenuHelp, "MenuCheckForUpdates",
                QCoreApplication::translate("zandrel::HelpMenu", "Check For &Updates"));
    MenuHelpAbout = AddItem(MenuHelp, "MenuHelpAbout",
                            QCoreApplication::translate("zandrel::HelpMenu", "&About"));
}

// Switches each menu together with its title in the bar. The items' own enabled states are not
// touched, so an item that was off by itself, as Analyse Deal is at first, is still off when the
// menus come back.
void GameMenus::SetMenusEnabled(bool enabled) {
    for (QMenu* menu : {MenuGame, MenuView, MenuHelp}) {
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
    }
}

}  // namespace zandrel

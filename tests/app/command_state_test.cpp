/*
 * Walks one CommandState through the moments of two games and compares what is off afterwards with
 * a table. Apply changes the menus, and the helpers of the fixture read the result back as sets of
 * button numbers and item names, so that a failure prints exactly which commands differ. Rows
 * build on one another: a moment may leave a command as it found it, so the order of the table
 * matters as much as its contents.
 */
#include "app/command_state.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <set>
#include <string>

#include "app/game_menus.h"
#include "app/toolbar.h"
#include "ui/button_3d.h"

namespace zandrel {
namespace {

// What a player finds on after a moment: the toolbar buttons by number, the menu
// items that are off, and whether the three menus open at all.
struct Step {
    const char* name;
    CommandMoment moment;
    std::set<int> buttonsOff;
    std::set<std::string> itemsOff;
    bool menusOn;
};

// Off from the end of a game until the next deal ends. MenuFileAnalyseDeal is not among them, as
// it stays on for just that stretch. The set must be defined above kGames, whose rows copy it
// while the program starts, in the order of definition.
const std::set<std::string> kInGameItems = {"MenuFileRestart",   "MenuFileUndo",
                                            "MenuFilePauseGame", "MenuFileRefreshScreen",
                                            "MenuViewGameStats", "MenuViewHint"};

// A start-up, two games with a play taken back in the first, and what each moment
// leaves on and off. Buttons 0, 1, 5 and 6 are never off; the analysis of a deal
// waits for its game to end.
const Step kGames[] = {
    {"StartUp",
     CommandMoment::StartUp,
     {2, 3, 4},
     {"MenuFileAnalyseDeal", "MenuFileUndo", "MenuViewGameStats", "MenuViewHint"},
     true},
    {"Shuffle",
     CommandMoment::Shuffle,
     {2, 3, 4},
     {"MenuFileAnalyseDeal", "MenuFileUndo", "MenuViewGameStats", "MenuViewHint"},
     false},
    {"DealStarts",
     CommandMoment::DealStarts,
     {2, 3, 4},
     {"MenuFileAnalyseDeal", "MenuFileUndo", "MenuViewGameStats", "MenuViewHint"},
     false},
    {"DealEnds", CommandMoment::DealEnds, {}, {"MenuFileAnalyseDeal"}, true},
    {"PlayAccepted", CommandMoment::PlayAccepted, {}, {"MenuFileAnalyseDeal"}, true},
    {"UndoDone", CommandMoment::UndoDone, {2}, {"MenuFileAnalyseDeal", "MenuFileUndo"}, true},
    {"PlayAcceptedAgain", CommandMoment::PlayAccepted, {}, {"MenuFileAnalyseDeal"}, true},
    {"GameOver", CommandMoment::GameOver, {2, 3, 4, 7}, kInGameItems, true},
    {"FinalScoreboard", CommandMoment::GameOver, {2, 3, 4, 7}, kInGameItems, true},
    {"NextShuffle", CommandMoment::Shuffle, {2, 3, 4, 7}, kInGameItems, false},
    {"NextDealStarts", CommandMoment::DealStarts, {2, 3, 4, 7}, kInGameItems, false},
    {"NextDealEnds", CommandMoment::DealEnds, {}, {"MenuFileAnalyseDeal"}, true},
    {"NextGameOver", CommandMoment::GameOver, {2, 3, 4, 7}, kInGameItems, true},
};

class CommandStateTest : public ::testing::Test {
  protected:
    std::set<int> ButtonsOff() const {
        std::set<int> off;
        for (int i = 0; i < 8; ++i) {
            if (!toolbar.Command3D2[i]->isEnabled()) {
                off.insert(i);
            }
        }
        return off;
    }

    std::set<std::string> ItemsOff() const {
        std::set<std::string> off;
        // An item's own state is read, not that of its menu: the Shuffle row expects the same four
        // items off as StartUp, though its menus are shut.
        for (QMenu* menu : {menus.MenuGame, menus.MenuView, menus.MenuHelp}) {
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator() && !item->isEnabled()) {
                    off.insert(item->objectName().toStdString());
                }
            }
        }
        return off;
    }

    bool MenusOn() const {
        bool allOn = true;
        for (QMenu* menu : {menus.MenuGame, menus.MenuView, menus.MenuHelp}) {
            // Only a non-fatal check can stand here, because a fatal one returns without a value
            // and this method has to give one back.
            EXPECT_EQ(menu->isEnabled(), menu->menuAction()->isEnabled())
                << "a menu and its title agree";
            allOn = allOn && menu->isEnabled();
        }
        return allOn;
    }

    // The order of these members is the order they are built in, and each needs those before it.
    // The state is given the menus and not the toolbar, so the button checks also show that the
    // buttons follow the menu items.
    QWidget window;
    QMenuBar bar{&window};
    GameMenus menus{bar};
    Toolbar toolbar{window, menus, [] { return true; }};
    CommandState state{menus};
};

TEST_F(CommandStateTest, EachMomentLeavesTheCommandsOfTheTable) {
    // The state is not reset between rows: NextShuffle expects button 7 off only because GameOver
    // turned it off, while the first Shuffle expects it on.
    for (const Step& step : kGames) {
        SCOPED_TRACE(step.name);
        state.Apply(step.moment);
        EXPECT_EQ(ButtonsOff(), step.buttonsOff);
        EXPECT_EQ(ItemsOff(), step.itemsOff);
        EXPECT_EQ(MenusOn(), step.menusOn);
    }
}

// Taking a play back and playing again touch Undo alone, whatever else is off.
TEST_F(CommandStateTest, UndoMomentsTouchUndoAlone) {
    state.Apply(CommandMoment::GameOver);
    // A play after the end of a game is out of turn on purpose: with nearly everything off, a
    // moment that turned on more than Undo and its button 2 would show.
    state.Apply(CommandMoment::PlayAccepted);
    // The inner parentheses keep the macro from taking the commas between the braces for its own.
    EXPECT_EQ(ItemsOff(), (std::set<std::string>{"MenuFileRestart", "MenuFilePauseGame",
                                                 "MenuFileRefreshScreen", "MenuViewGameStats",
                                                 "MenuViewHint"}));
    EXPECT_EQ(ButtonsOff(), (std::set<int>{3, 4, 7}));
    state.Apply(CommandMoment::UndoDone);
    EXPECT_EQ(ItemsOff(), kInGameItems);
    EXPECT_EQ(ButtonsOff(), (std::set<int>{2, 3, 4, 7}));
}

}  // namespace
}  // namespace zandrel

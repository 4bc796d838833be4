#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "board/card_library/deck_lock.h"
#include "board/deal_number.h"
#include "players/player_record.h"
#include "players/qt/player_windows_context.h"
#include "scoring/qt/top_ten_window.h"
#include "scoring/top_ten.h"
#include "ui/window_motion.h"

class QLabel;

namespace zandrel {

class BoardSurface;
class CardFaces;
class CommandState;
class DesktopLauncher;
class Effects;
class GameHistoryDatabase;
class FullScreenCommand;
class GameMenus;
class GameTable;
class HelpSystem;
class PlayerPreferences;
class LiveWinStatus;
class PlayersFile;
class RandomSource;
class StatusBar;
class Toolbar;
class UpdateCommands;
struct Board;
struct GameTally;

// What the main window is handed from outside: the effects and the chance it
// works through, the two folders, how the program ends, and the way out to the
// desktop with the program's own file for the update check.
struct MainWindowServices {
    Effects& effects;
    RandomSource& random;
    QString appFolder;   // sounds, help and the updater; ends with '/'
    QString dataFolder;  // the roster, the top ten and the lock; ends with '/'
    std::function<void()> endProgram;
    DesktopLauncher& desktop;
    QString programFile;  // the running program, whose date tells its age
    // The deal the command line chose for the player's first new game.
    std::optional<DealNumber> firstDeal = std::nullopt;
};

// frmMain: the window around the game table, with its menu bar, toolbar strip
// and status bar; it starts the program up, runs the commands and decides
// when the program ends.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr int kWindowWidthTwips = 12000;
    static constexpr int kWindowHeightTwips = 9000;

    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up order, ending with the first deal. False when the program
    // must end instead: another copy holds the card library, the update offer
    // made way for a newer version, or no player was chosen.
    bool Load();
    void LayoutMainWindow();

    void RunPlayerList();
    // "Check for Updates" from any window: hands over to the updater, or shows the
    // release history; ends the program, the player's record saved, when it must
    // make way for a newer version.
    void CheckForUpdates();
    // Ends the program when the system or the desktop session asks it to, the
    // game in progress kept for the next start.
    void EndSession();
    // The quick start from the Help menu, or for a player who seems stuck (then
    // without the question of showing it at start-up).
    void RunQuickStart(bool hideDoNotShow);
    void RunAbout();
    // The top ten from the View menu and toolbar button 0.
    void RunTopTen();
    // The current player's finished games, from the View menu; a deal picked there
    // is offered through Choose Deal.
    void RunHistory();

    GameTable& table() { return *table_; }
    Board& board();
    GameTally& tally();
    PlayerRecord& player() { return player_; }
    BoardSurface& surface() { return *surface_; }
    bool Busy() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildControls();
    void ConnectCommands();
    void ConnectCommand(QAction* action, std::function<void()> command);
    void ChooseScreenSize();
    // Lays the status bar and the gold strips along the table's edges.
    void LayOutTableEdges();
    // On a small screen of high density the table keeps its designed layout, scaled
    // down into the window, when its text stays as large as a screen of ratio 1
    // shows it; on other small screens it is laid out for the room there is.
    bool DesignedTableScaledDown() const;
    // The size the table is laid out for: the client area of the window at the size
    // the window opens at on this screen, less the menu bar.
    QSize TableLayoutSize() const;
    // Ends the program through the closing rules even in the middle of a sequence.
    void CloseFromGame();
    // Writes the current player's money and preferences back to the roster.
    void SavePlayerRecord();
    // The title animation, with the game table held busy so nothing starts under it.
    void ShowTitle();
    // Saves the current player's record and ends the program by its normal way out.
    void EndProgramForUpdate();
    PlayerWindowsContext PlayerWindows();
    PlayerListHooks PlayerHooks();
    void BuildPreferences();
    void BuildLiveStatus();
    void ConnectHelpCommands();
    void ShowQuickStart(QWidget& owner, bool hideDoNotShow);
    void ShowAbout(QWidget& owner);
    // The top ten as the current player sees it now.
    TopTenContext TopTenView();
    QMargins FrameMargins() const;
    QRect FittedGeometry() const;
    void FitToScreen();
    // Fits the window again once the window manager's frame is known, as long as
    // no deal lies on the board to be laid out anew.
    void FollowFrame();

    MainWindowServices services_;
    WindowMotion motion_;
    DeckLock deckLock_;
    std::unique_ptr<CardFaces> faces_;
    std::unique_ptr<UpdateCommands> updates_;

    PlayerRecord player_;
    std::unique_ptr<PlayersFile> roster_;
    TopTenList topTen_;
    // Declared before the windows that hand their writes to it.
    StorageProblemReporter storage_{services_.effects};
    std::unique_ptr<GameHistoryDatabase> history_;

    BoardSurface* surface_ = nullptr;
    std::unique_ptr<GameMenus> menus_;
    std::unique_ptr<CommandState> commands_;
    Toolbar* toolbar_ = nullptr;
    std::unique_ptr<StatusBar> status_;
    std::array<QLabel*, 2> lblFilledStatus{};
    GameTable* table_ = nullptr;
    std::unique_ptr<HelpSystem> help_;
    FullScreenCommand* fullScreen_ = nullptr;
    PlayerPreferences* preferences_ = nullptr;
    LiveWinStatus* liveStatus_ = nullptr;

    bool closingFromGame_ = false;
    QMargins fittedFrame_;
    // The window came back to where the player last left it, not to where it opens first.
    bool placeRestored_ = false;
};

}  // namespace zandrel

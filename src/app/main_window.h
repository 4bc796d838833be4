#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>
#include <memory>

#include "board/board.h"
#include "board/card_library/deck_lock.h"
#include "board/removal.h"
#include "players/player_record.h"
#include "players/qt/player_windows_context.h"
#include "scoring/top_ten.h"
#include "rules/play_state.h"
#include "rules/undo_snapshot.h"
#include "scoring/game_tally.h"
#include "shell/qt/window_motion.h"

class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QMenu;
class QTimer;

namespace zandrel {

class BoardSurface;
class Button3D;
class CardFaces;
class Effects;
class Panel3D;
class PlayersFile;
class RandomSource;

// What the main window is handed from outside: the effects and the chance it
// works through, the two folders, and how the program ends.
struct MainWindowServices {
    Effects& effects;
    RandomSource& random;
    QString appFolder;   // sounds and help; ends with '/'
    QString dataFolder;  // the roster, the top ten and the lock; ends with '/'
    std::function<void()> endProgram;
};

// frmMain: the board with its menu bar, toolbar strip, nine hand panels and
// status bar, and the sequences that deal a game onto it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWindowWidthTwips = 12000;
    static constexpr int kWindowHeightTwips = 9000;

    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up order, ending with the first deal. False when another copy
    // holds the card library: the player has been told and the program must end.
    bool Load();

    void StartNewDeal();
    void DealBoard();
    // Clears the board to its background and draws every card and mark again.
    void RepaintWholeWindow();
    void LayoutMainWindow();

    void EnableToolButton(int index);
    void DisableToolButton(int index);

    // The player's mouse on the board: a press asks which card lies under the
    // pointer; a release marks, unmarks or plays.
    void HandleRelease(Qt::MouseButton button);
    void CountFailedPlay();
    void CheckForEndOfGame();

    // True while a play, a deal or another sequence is running: further plays,
    // clicks and commands are ignored until it ends, so nothing is scored twice.
    bool Busy() const { return busy_ > 0; }
    int FailedPlayCount() const { return failedPlayCount_; }

    // Commands, as the menus and the toolbar run them.
    void RunHint();
    void RunUndo();
    void RunGameStats(bool paused);
    void RunPlayerList();
    void RunNewGame();
    void RunRestart();
    // One second of the game clock.
    void TimerTick();

    Board& board() { return board_; }
    GameTally& tally() { return tally_; }
    PlayerRecord& player() { return player_; }
    BoardSurface& surface() { return *surface_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void CaptionHandPanels();
    void ChooseScreenSize();
    void HoldWindowSize();
    void SetInGameCommandsEnabled(bool enabled);
    void SetMenusEnabled(bool enabled);
    void ShowScore();
    void ShowPlayerStatus();
    void ChargeEntryFee();
    void RunShuffleAnimation();
    void DealCardsOntoBoard();
    void RippleHandPanels();
    void ShowToolbarCaption(int index);
    void HideToolbarCaption();
    void PumpEvents();
    bool SoundOn() const { return player_.gblSoundOn; }
    int WindowWidthTwips() const;
    int ScreenWidthTwips() const;
    // Writes the current player's money and preferences back to the roster.
    void SavePlayerRecord();
    PlayerWindowsContext PlayerWindows();
    PlayerListHooks PlayerHooks();

    void ConnectPlay();
    void ConnectCommand(QAction* action, void (MainWindow::*command)());
    void MarkCard(CardId card);
    void UnmarkCard(CardId card);
    // False when the judge refused the marked cards as a hand.
    bool PlayMarkedCards();
    void ShowRemovalOnScreen(const CardRemoval& removal);
    void SlideColumnsLeft(const ColumnClosing& closing);
    void TidyBoardAfterPlay();
    void ResetHandPanel(int k);
    void FlashHandPanel(int k);
    void ShowScoreNeededReached();
    void ApplyTimerStartRule();
    // How the main window opens its other windows: the board covered, a click,
    // the clock stopped while the window is up.
    void OpenGameWindow(QDialog& window);
    void PlayWinSequence();
    void RunCardCascade();
    QRect ColumnArea(int column) const;
    QColor EraseColor() const;

    class BusyScope {
    public:
        explicit BusyScope(MainWindow& window) : window_(window) { ++window_.busy_; }
        ~BusyScope() { --window_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        MainWindow& window_;
    };

    MainWindowServices services_;
    WindowMotion motion_;
    DeckLock deckLock_;
    std::unique_ptr<CardFaces> faces_;
    QPixmap markPicture_;

    Board board_;
    GameTally tally_;
    PlayerRecord player_;
    std::unique_ptr<PlayersFile> roster_;
    TopTenList topTen_;

    BoardSurface* surface_ = nullptr;
    Panel3D* c_Title = nullptr;
    std::array<Button3D*, 8> Command3D2{};
    Panel3D* pnlToolbarCaption = nullptr;
    QCheckBox* chkSound = nullptr;
    Panel3D* lblTimer = nullptr;
    std::array<Panel3D*, 9> lblHand{};
    Panel3D* Panel3D1 = nullptr;
    Panel3D* c_PlayerStatus = nullptr;
    Panel3D* c_score = nullptr;
    QWidget* pic_covercards = nullptr;
    QWidget* pic_ClearCards = nullptr;
    Panel3D* pnlHandDefinition = nullptr;
    std::array<QLabel*, 2> lblFilledStatus{};
    QTimer* Timer1 = nullptr;

    QMenu* MenuGame = nullptr;
    QMenu* MenuView = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* MenuFileNewGame = nullptr;
    QAction* MenuFileRestart = nullptr;
    QAction* MenuFilePauseGame = nullptr;
    QAction* MenuFileUndo = nullptr;
    QAction* MenuFileRefreshScreen = nullptr;
    QAction* MenuFileUseHandPopups = nullptr;
    QAction* MenuFileExit = nullptr;
    QAction* MenuViewGameStats = nullptr;
    QAction* MenuViewHint = nullptr;
    QAction* MenuViewPlayerList = nullptr;
    QAction* MenuViewTopTenScores = nullptr;
    QAction* MenuHelpContents = nullptr;
    QAction* MenuHelpOverview = nullptr;
    QAction* MenuCheckForUpdates = nullptr;
    QAction* MenuHelpAbout = nullptr;

    bool holdingSize_ = false;

    PlayState play_;
    UndoSnapshot undo_;
    CardId PressedCard = kNoCard;
    int failedPlayCount_ = 0;
    std::array<QPixmap, Board::kSlots> pic_save{};
    bool gblNewDealRequested = false;
    int busy_ = 0;
};

}  // namespace zandrel

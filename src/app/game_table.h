#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/kept_inputs.h"
#include "board/removal.h"
#include "players/storage_problem_reporter.h"
#include "rules/play_state.h"
#include "rules/undo_snapshot.h"
#include "scoring/game_tally.h"
#include "scoring/won_game.h"

class QDialog;
class QTimer;
class QWidget;

namespace zandrel {

class Announcer;
class BoardSurface;
class CommandState;
class DealAgainLine;
class Effects;
class HandDefinitionPanel;
class KeyboardPlay;
class Panel3D;
class PlayersFile;
class RandomSource;
class StatusBar;
class Toolbar;
class WindowMotion;
class PlayInProgress;
struct Judgement;
struct PlayReport;
struct PlayerRecord;
struct TopTenList;

// What the table is handed by the main window: the seams it works through, the
// window it lives on, the current player, the commands its sequences switch on
// and off, and the toolbar and status bar it shows and hides.
struct GameTableContext {
    Effects& effects;
    RandomSource& random;
    WindowMotion& motion;
    QWidget& window;
    BoardSurface& surface;
    CommandState& commands;
    Toolbar& toolbar;
    StatusBar& status;
    PlayerRecord& player;
    // Where a won game's money and top-ten row are kept.
    PlayersFile& roster;
    TopTenList& topTen;
    std::string dataFolder;
    // The run's one warning about a data folder that cannot be written.
    StorageProblemReporter& storage;
    // Writes the current player's money and preferences back to the roster.
    std::function<void()> savePlayerRecord;
    // Ends the program through the main window's own closing rules.
    std::function<void()> closeWindow;
    // Opens the quick start for a player who seems stuck, without the question
    // of showing it at start-up.
    std::function<void()> openQuickStartAfterFailures;
};

// The board and its play sequences: the deal, marking and playing cards,
// removal and column closing, hints, undo, the game clock and the end of a
// game. Every sequence pumps events, so each runs under the busy guard: while
// one runs, further clicks, keys and commands change nothing.
class GameTable : public QObject {
    Q_OBJECT
  public:
    explicit GameTable(GameTableContext context);
    ~GameTable() override;

    void StartNewDeal();
    void DealBoard();
    // Clears the board to its background and draws every card and mark again.
    void RepaintWholeWindow();
    // The hand panels, the timer and the cover, for a board between the toolbar
    // and the status bar.
    void LayOut(int windowWidthTwips);
    // Card size and row spacing for the screen; a small screen packs the rows
    // closer and lifts the hand definitions. LayOut closes the rows further where
    // even that leaves the column stack no room.
    void UseScreenSize(bool smallScreen);

    // The player's mouse on the board: a press asks which card lies under the
    // pointer; a release marks, unmarks or plays.
    void HandlePress(QPoint at);
    void HandleRelease(Qt::MouseButton button);
    void CountFailedPlay();
    void CheckForEndOfGame();

    void RunHint();
    void RunUndo();
    void RunGameStats(bool paused);
    void RunNewGame();
    void RunRestart();
    // "Choose Deal...": the deal of a number the player types, paid like any new
    // deal; a game in progress is forfeited only when the player agrees.
    void RunChooseDeal();
    // "Analyse Deal...": once a game is over, how it compares with the best line
    // the solver finds for the deal, which the player may watch played.
    void RunAnalyseDeal();
    // Lays `start` on the board and plays the line on it with the game's own
    // marks, removals, sounds and flashes, at a pace a player can follow, until
    // the line ends or `stopRequested` answers true. No game is in progress while
    // it runs, no money moves and nothing is saved; the finished game's tally is
    // put back at the end.
    void ShowLine(const Board& start, const std::vector<Judgement>& line,
                  const std::function<bool()>& stopRequested);
    // How the main window opens its other windows: the board covered, a click,
    // the clock stopped while the window is up.
    void OpenGameWindow(QDialog& window);
    // The navy cover that hides the cards while a window or a question is up.
    void CoverBoard();
    void UncoverBoard();

    // One second of the game clock.
    void TimerTick();
    // The timer panel's caption for a bonus, "NONE" once it has run out.
    static QString TimerBonusCaption(int bonus);
    // The clock runs only while a game is on, a card has left the board and no
    // window opened from the main window is up. A running clock is left alone,
    // so a play never throws away the part of a second already counted.
    void ApplyTimerStartRule();
    void StopClock();

    bool Busy() const { return busy_ > 0; }
    bool AnyDealLaid() const { return dealsLaid_ > 0; }
    int FailedPlayCount() const { return failedPlayCount_; }

    Board& board() { return board_; }
    KeyboardPlay& keyboard() { return *keyboard_; }
    Announcer& announcer() { return *announcer_; }
    GameTally& tally() { return tally_; }
    BoardSurface& surface() { return context_.surface; }

    // Holds the table busy for as long as it lives. The outermost guard shows
    // the busy pointer over the window; when it ends, the clicks and keys that
    // came in meanwhile are applied, in order.
    class BusyScope {
      public:
        explicit BusyScope(GameTable& table);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        GameTable& table_;
    };

  signals:
    // A deal is on the board: a fresh one, a numbered one or the same one again.
    void dealLaid(DealNumber number);
    // A play or an undo has changed the cards on the board.
    void positionChanged();

  private:
    void BuildControls();
    // Asks before a game in progress is given up; true when no game is left in
    // progress (none was, or the player gave it up).
    bool ForfeitGameInProgress();
    // The deal on the board as it was laid, before any play.
    Board DealAsLaid() const;
    // One play of a shown line: marked, judged, taken off and tidied up.
    void ShowPlay(const Judgement& play, const std::function<bool()>& stopRequested);
    void ConnectPlay();
    // The arrow keys, Space and Enter on the board, through the mouse's paths.
    void ConnectKeyboard();
    // The ring laid over a marked card, at the surface's density.
    const QPixmap& MarkPicture();
    bool SoundOn() const;
    void PumpEvents();
    void ShowScore();
    void ChargeEntryFee();
    void RunShuffleAnimation();
    void DealCardsOntoBoard();
    void RippleHandPanels();
    void MarkCard(CardId card);
    void UnmarkCard(CardId card);
    void RefuseSixthCard();
    // A refused play shown and said as well as heard: the marked cards flash on
    // the board and the reason the rules gave is announced.
    void ShowRefusal(const char* reason);
    // What an accepted play made, the columns it closed and where the frame went.
    QString PlayAnnouncement(int handLabel, const PlayReport& report, CardId framedBefore) const;
    // Each hand panel says whether its hand was made and how often.
    void DescribeHandPanels();
    // False when the judge refused the marked cards as a hand.
    bool PlayMarkedCards();
    // An accepted play begun: the royal flush's ding, the tally, the score shown.
    PlayInProgress BeginPlay(const Judgement& judgement);
    // A refusal heard: the note on jokers where it belongs, the error sound and a
    // failed action counted.
    void RefusePlay();
    // The step after every evaluation: the note on jokers for a joker among three
    // or more cards, its reading time charged to the clock.
    void AfterPlayEvaluation();
    // The played cards leave the board one by one as the player watches.
    void RemoveMarkedCards(PlayInProgress& play, bool pumpAfterEach);
    void ShowRemovalOnScreen(const CardRemoval& removal);
    void SlideColumnsLeft(const ColumnClosing& closing);
    // The emptied columns close up, the board is shown again and the hand's panel flashes.
    void TidyBoardAfterPlay(PlayInProgress& play);
    void ResetHandPanel(int k);
    void FlashHandPanel(int k);
    void ShowScoreNeededReached();
    void EndLostGame();
    void PlayWinSequence();
    // Credits a won game's final score and enters its top-ten row, both saved
    // at once, before anything is shown of the win.
    WonGame SettleWin();
    // The final scoreboard of a won game; a New Deal chosen there is remembered.
    void ShowFinalScoreboard(const WonGame& won);
    void RunCardCascade();
    // The line that says how to deal again shows on the board of a game that is
    // over, and nowhere else.
    void ShowDealAgainWhenOver();
    // Undo on after an accepted play, off once it is taken back.
    void SetUndoEnabled(bool enabled);
    // A click or key that came while a sequence ran, stamped with the deal it was aimed at.
    void Keep(KeptInput input);
    void SequenceEnded();
    void ApplyKept(const KeptInput& input);
    QRect ColumnArea(int column) const;
    QColor EraseColor() const;
    int WindowWidthTwips() const;
    int ScreenWidthTwips() const;

    GameTableContext context_;

    Board board_;
    GameTally tally_;
    PlayState play_;
    UndoSnapshot undo_;

    QPixmap markPicture_;
    KeyboardPlay* keyboard_ = nullptr;
    Announcer* announcer_ = nullptr;
    // What the play just made says, until it is announced.
    QString playLine_;
    std::array<QPixmap, Board::kSlots> pic_save{};
    Panel3D* lblTimer = nullptr;
    std::array<Panel3D*, 9> lblHand{};
    QWidget* pic_covercards = nullptr;
    QWidget* pic_ClearCards = nullptr;
    HandDefinitionPanel* pnlHandDefinition = nullptr;
    DealAgainLine* lblDealAgain = nullptr;
    QTimer* Timer1 = nullptr;

    CardId PressedCard = kNoCard;
    QPoint pressedAt_;
    int failedPlayCount_ = 0;
    bool gblNewDealRequested = false;
    // The number the next fresh deal is shuffled from, when the player chose one.
    std::optional<DealNumber> chosenDeal_;
    // What the last finished game scored without the timer bonus, for its analysis.
    std::optional<std::int32_t> finishedScore_;
    int busy_ = 0;
    int gameWindowsOpen_ = 0;
    // Counts deals, so that a click that waited through a sequence is dropped
    // when a new deal has laid other cards where it landed.
    int dealsLaid_ = 0;
    bool smallScreen_ = false;
    KeptInputs kept_;
    // A card was marked or unmarked since the last play was judged: only then
    // may a kept play be made.
    bool marksChangedSincePlay_ = false;
};

}  // namespace zandrel

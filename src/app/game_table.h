#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/kept_inputs.h"
#include "common/sound_aware_effects.h"
#include "players/storage_problem_reporter.h"
#include "rules/unfinished_game.h"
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
class DealSequence;
class EndOfGameSequence;
class Effects;
class GameHistoryDatabase;
class HandDefinitionPanel;
class HandPanelRow;
class KeyboardPlay;
class Panel3D;
class PlayersFile;
class PlaySequence;
class RandomSource;
class StatusBar;
class Toolbar;
class WindowMotion;
struct Judgement;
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
    // Where every finished game is entered.
    GameHistoryDatabase& history;
};

// The board, the tally and the busy guard, and the sequences that run on them.
// The deal, marking and playing cards (with undo) and the end of a game are
// classes of their own, and so is the row of hand panels; the table runs the
// hint, the clock, the commands, the cover over the board, the kept inputs and
// the replay of an analysed line. Every sequence pumps events, so each runs
// under the busy guard: while one runs, further clicks, keys and commands change
// nothing.
class GameTable : public QObject {
    Q_OBJECT
  public:
    explicit GameTable(GameTableContext context);
    ~GameTable() override;

    void StartNewDeal();
    void DealBoard();
    // Lays out again the current player's game that an earlier run left
    // unfinished, paying a fee it had not yet paid and crediting a win it had not
    // yet credited. False when no game goes on from it: a new deal is then due.
    bool ResumeUnfinishedGame();
    // The number the next fresh deal is shuffled from.
    void ChooseNextDeal(DealNumber number);
    // The next shuffling message is skipped from its start: the player skipped
    // the show just before it.
    void HurryNextShuffle();
    // The game as it is now kept for the next start, unless a sequence is under
    // way: then the file already holds it as its last completed step left it.
    void KeepGameBeforeEnd();
    // Writes the game in progress beside the roster, or removes the file once
    // the game is over. Called only between completed steps: the end of the
    // outermost busy guard, the fee just before it is charged, a win just before
    // it is credited.
    void KeepUnfinishedGame(GameStage stage = GameStage::InPlay);
    // A line said at once, whatever has the focus (the sound switched, say).
    void Announce(const QString& line);
    // Said as a card is marked or unmarked: what it did and how many are marked.
    void RemarkMarks(bool marked);
    // What the S key reads after the score: the status bar's other news, such as
    // whether the deal can still be won; empty for none.
    void SetScoreKeyNews(std::function<QString()> news) { scoreKeyNews_ = std::move(news); }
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
    // Ends the game when no play is left, saying `playLine` with the ending;
    // false, with nothing said, while a play is left.
    bool CheckForEndOfGame(const QString& playLine);

    void RunHint();
    void RunUndo();
    void RunGameStats(bool paused);
    void RunNewGame();
    void RunRestart();
    // "Choose Deal...": the deal of a number the player types, paid like any new
    // deal; a game in progress is forfeited only when the player agrees.
    // `offered` stands in the box instead of the deal on the board.
    void RunChooseDeal(std::optional<DealNumber> offered = std::nullopt);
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
    bool AnyDealLaid() const;
    int FailedPlayCount() const;

    Board& board() { return board_; }
    KeyboardPlay& keyboard() { return *keyboard_; }
    Announcer& announcer() { return *announcer_; }
    GameTally& tally() { return tally_; }
    BoardSurface& surface() { return context_.surface; }

    // What the table's sequences share: the seams, the panels, the score and
    // clock on show, and the kept inputs.
    GameTableContext& context() { return context_; }
    HandPanelRow& hands() { return *hands_; }
    // The seam's effects, knowing whether the player's sound is on.
    SoundAwareEffects& sounds() { return sounds_; }
    static void PumpEvents();
    // The status bar's score and the hand panels' descriptions, from the tally.
    void ShowScore();
    void HideDealAgain();
    // The line that says how to deal again shows on the board of a game that is
    // over, and nowhere else.
    void ShowDealAgainWhenOver();
    // Clicks and keys kept for a board that is about to be dealt anew mean nothing.
    void ForgetKeptInputs();
    void HideClock();
    // The timer panel shown with the whole bonus, the clock stopped until a card leaves.
    void ShowFullClock();
    int WindowWidthTwips() const;
    // A click or key that came while a sequence ran, stamped with the deal it was aimed at.
    void Keep(KeptInput input);
    // Undo on after an accepted play, off once it is taken back.
    void SetUndoEnabled(bool enabled);
    // The commands of a deal about to be laid: no play yet to take back.
    void ApplyDealStarts();
    // The ring laid over a marked card, at the surface's density.
    const QPixmap& MarkPicture();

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

    // Enters the game just ended into the player's history: `won` once its win is
    // credited, none for a lost game.
    void RecordFinishedGame(const std::optional<WonGame>& won);

  signals:
    // A deal is on the board: a fresh one, a numbered one or the same one again.
    void dealLaid(DealNumber number);
    // A play or an undo has changed the cards on the board.
    void positionChanged();

  private:
    void BuildControls();
    void ForgetKeptGame(const std::filesystem::path& file);
    void LayOutResumedGame(UnfinishedGame& game);
    void TellGameSetAside(const std::filesystem::path& file);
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
    // S reads the game score, the bankroll, the timer bonus and the score key's
    // news, M the marked cards and C the framed card's column: true when the key
    // was one of them.
    bool ReadAloud(int key);
    QString ColumnReading() const;
    void SequenceEnded();
    void ApplyKept(const KeptInput& input);

    GameTableContext context_;
    std::function<QString()> scoreKeyNews_;
    SoundAwareEffects sounds_;
    std::unique_ptr<DealSequence> deal_;
    std::unique_ptr<PlaySequence> play_;
    std::unique_ptr<EndOfGameSequence> end_;

    Board board_;
    GameTally tally_;

    QPixmap markPicture_;
    KeyboardPlay* keyboard_ = nullptr;
    Announcer* announcer_ = nullptr;
    Panel3D* lblTimer = nullptr;
    HandPanelRow* hands_ = nullptr;
    QWidget* pic_covercards = nullptr;
    QWidget* pic_ClearCards = nullptr;
    HandDefinitionPanel* pnlHandDefinition = nullptr;
    DealAgainLine* lblDealAgain = nullptr;
    QTimer* Timer1 = nullptr;

    int busy_ = 0;
    int gameWindowsOpen_ = 0;
    bool smallScreen_ = false;
    KeptInputs kept_;
    bool undoAvailable_ = false;
    // The text of the game last written, so that a step that changed nothing
    // is not written again.
    std::string keptGame_;
};

}  // namespace zandrel

#pragma once

#include <QAccessible>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/sound_aware_effects.h"
#include "players/storage_problem_reporter.h"
#include "scoring/scoreboard_steps.h"
#include "ui/button_closed_dialog.h"

class QLabel;

namespace zandrel {

class Announcer;
class Button3D;
class Effects;
class Panel3D;
class PlayersFile;
class WindowMotion;
struct GameTally;
struct PlayerRecord;
struct TopTenList;

// What the scoreboard reads and changes: the won game's tally and the cards it
// left, the player who won it (the win already credited and saved, see
// SettleWonGame), the roster that keeps the player's money, the top ten and its
// folder, and the seams for sounds, waits and window movements.
struct ScoreboardContext {
    GameTally& tally;
    int cardsOnBoard;
    PlayerRecord& player;
    PlayersFile& roster;
    TopTenList& topTen;
    std::string dataFolder;
    Effects& effects;
    WindowMotion& motion;
    QWidget& mainWindow;
    // The run's one warning about a data folder that cannot be written.
    StorageProblemReporter* storage = nullptr;
    // The win took a row of the top ten, which the count ends by showing.
    bool enteredTopTen = false;
};

// The main window's part in the scoreboard's steps.
struct ScoreboardHost {
    // Undo, game statistics, hint and pause have nothing to work on any more.
    std::function<void()> disableGameToolButtons;
    // Shows the player's status line, with the money just changed.
    std::function<void()> showPlayerStatus;
    std::function<void()> enableMainWindow;
    std::function<void()> clearBoardSurface;
    std::function<void()> repaintMainWindow;
    // Deals the same cards again (the fee is already charged).
    std::function<void()> dealSameCards;
    // Closes the main window by its ordinary closing rules, which end the program.
    std::function<void()> closeMainWindow;
};

// frmScoreboard: closes a won game. It counts up the hands, the game score and the
// three bonuses line by line with sounds and pauses, shows the bankroll with the
// final score in it, offers its four buttons, and shows the top ten when the
// score took a row there. It closes only through the buttons.
class frmScoreboard : public ButtonClosedDialog {
    Q_OBJECT
  public:
    enum class Choice { None, NewDeal, SameDeal, CloseWindow, ExitGame };

    // Loading: placed over the main window, background painted, title set, every
    // line at rest and the buttons hidden.
    frmScoreboard(const ScoreboardContext& context, ScoreboardHost host);
    ~frmScoreboard() override;

    Choice choice() const { return choice_; }

    // The count-up, run once when the window first becomes active; a later
    // activation (the top ten closing over it) finds the buttons up and does nothing.
    void Activate();

    void HighlightScoreRow(int row);
    void DimScoreRow(int row);

    // The hand rows as one table for assistive technology.
    QAccessibleInterface* ScoreTableItem();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void BuildHandRows();
    void BuildTotalLines();
    void BuildButtons();
    void PaintBackground(qreal devicePixelRatio);

    void PlayOrWait(const char* sound);
    void Wait(float seconds);
    void ShowBonusCaptions();
    void SweepRows();
    void CountHandRows();
    void CountGameScore();
    void CountDifferentHands();
    void CountCardsRemoved();
    void CountTimerBonus();
    void ShowFinalScore();
    void PayClearedCardsBonus();
    void ShowAndSavePlayer();
    void OfferButtons();
    // Once counted: each line named by its words and amount, without the dots
    // drawn between, and the whole of it said at once.
    void ReadFiguresAloud();
    void ShowTopTenEntry();

    void SetBonusLine(std::array<QLabel*, 2>& labels, const std::string& text);
    void SetRowColors(int row, std::uint32_t back, std::uint32_t text);

    // Only once the count is over, and one button at a time.
    bool TakesClicks() const;
    void LeaveUpwards();
    void LeaveForANewDeal();
    void CloseWith(Choice choice);
    void OnNewDeal();
    void OnSameDeal();
    void OnClose();
    void OnExit();

    ScoreboardContext context_;
    SoundAwareEffects sounds_;
    ScoreboardHost host_;
    ScoreboardFigures figures_;
    Choice choice_ = Choice::None;
    bool counting_ = false;
    // A slide pumps events; a click that arrives meanwhile must not start another.
    bool moving_ = false;
    QPixmap background_;

    std::array<Panel3D*, kHandKinds> Panel3D1{};
    std::array<Panel3D*, 3 * kHandKinds> Panel3D3{};
    QAccessible::Id scoreTableId_ = 0;
    std::array<QLabel*, 2> lblGameScore{};
    std::array<QLabel*, 2> lblBonuses{};
    std::array<QLabel*, 2> lblDifferentHandsBonus{};
    std::array<QLabel*, 2> lblCardsRemovedBonus{};
    std::array<QLabel*, 2> lblTimerBonus{};
    QLabel* lblFinalScore = nullptr;
    Panel3D* pnlGameScore = nullptr;
    Panel3D* pnlDifferentHandsBonus = nullptr;
    Panel3D* pnlCardsRemovedBonus = nullptr;
    Panel3D* pnlTimerBonus = nullptr;
    Panel3D* pnlFinalScore = nullptr;
    Announcer* announcer_ = nullptr;
    QWidget* lblFormShadow = nullptr;
    Button3D* btnNewDeal = nullptr;
    Button3D* btnSameDeal = nullptr;
    Button3D* btnClose = nullptr;
    Button3D* btnExit = nullptr;
};

}  // namespace zandrel

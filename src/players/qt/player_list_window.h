#pragma once

#include <QPixmap>
#include <string>

#include "common/effects.h"
#include "common/sound_aware_effects.h"
#include "players/qt/player_windows_context.h"
#include "players/storage_problem_reporter.h"
#include "ui/button_closed_dialog.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace zandrel {

class Button3D;

// frmPlayerList: where a player is chosen, added or deleted. At start-up it can
// only be left by choosing a player or by leaving the game; opened from the main
// window during play it only shows the players and offers "Close Window".
class frmPlayerList : public ButtonClosedDialog {
    Q_OBJECT
  public:
    // Loading: titles, background, placed over the main window, list filled. An
    // empty roster goes straight to adding a player.
    frmPlayerList(const PlayerWindowsContext& context, PlayerListHooks hooks, bool gameInProgress);

    // The main window's player-list command shows the button; at start-up it stays hidden.
    void ShowCloseButton();

    // The steps taken each time the window becomes active.
    void Activate();

    // Double click or Enter on the list.
    void ChoosePlayer();
    void AddPlayer();
    void DeletePlayer();
    void CloseWindow();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // A row as a screen reader reads it: "Ann, Bankroll: $1,000, Average Score: $0".
    static QString SpokenEntry(const std::string& entry);
    // Tells assistive technology that the highlighted row has the focus.
    void TellHighlightedRow();
    void BuildControls();
    void BuildMenus();
    void FillList();
    void SelectPlayer();
    // Slides the window out towards `direction` and closes it as accepted.
    void Leave(const QString& direction);
    void SelectEntryNamed(const std::string& name);
    std::string HighlightedEntry() const;
    void Say(const std::string& text, const std::string& title, MessageIcon icon);
    void PlayClick();
    StorageProblemReporter& Storage();

    PlayerWindowsContext context_;
    SoundAwareEffects sounds_;
    PlayerListHooks hooks_;
    bool gameInProgress_;
    bool activatedOnce_ = false;
    // The window's movements pump events: a command given while it slides in or out
    // would act on a window that is not there yet, or is already leaving.
    bool moving_ = false;

    QLabel* lblSelectInstructions_ = nullptr;
    QListWidget* lstNames_ = nullptr;
    Button3D* btnClose_ = nullptr;
    QAction* menuFileAddPlayer_ = nullptr;
    QAction* menuFileDeletePlayer_ = nullptr;
    QPixmap background_;
    StorageProblemReporter ownStorage_;
};

}  // namespace zandrel

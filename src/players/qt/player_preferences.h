#pragma once

#include <QObject>
#include <functional>

#include "common/effects.h"
#include "common/sound_aware_effects.h"

class QAction;
class QCheckBox;

namespace zandrel {

struct PlayerRecord;

struct PreferenceHooks {
    // Writes the current player's record back to the roster.
    std::function<void()> savePlayerRecord;
    // Opens the quick-start instructions.
    std::function<void()> openQuickStart;
    // True while a sequence runs on the board: a change made then is taken at
    // once, and its click plays without holding the sequence up.
    std::function<bool()> busy;
};

// The current player's three preferences on the main window: the sound box, the
// check mark of the hand pop-ups item and the quick start at the start of a game.
// A change made on the window is the player's at once and is saved with the record.
class PlayerPreferences : public QObject {
    Q_OBJECT
  public:
    PlayerPreferences(QCheckBox& chkSound, QAction& MenuFileUseHandPopups, PlayerRecord& player,
                      Effects& effects, PreferenceHooks hooks);

    // After the first deal and after a change of player: the box and the check mark
    // show the player's choices, and a player who wants the quick start gets it half
    // a second later. Setting the box to a new state runs its own handling.
    void ApplyPlayerPreferences();

  private:
    void SoundBoxChanged(bool checked);
    void HandPopupsClicked(bool checked);
    SoundMode ClickMode() const;
    void Save();

    QCheckBox& chkSound_;
    QAction& MenuFileUseHandPopups_;
    PlayerRecord& player_;
    Effects& effects_;
    SoundAwareEffects sounds_;
    PreferenceHooks hooks_;
};

}  // namespace zandrel

#include "players/qt/player_preferences.h"

#include <QAction>
#include <QCheckBox>

#include "players/player_record.h"
#include "shell/effects.h"

namespace zandrel {

PlayerPreferences::PlayerPreferences(QCheckBox& chkSound, QAction& MenuFileUseHandPopups,
                                     PlayerRecord& player, Effects& effects, PreferenceHooks hooks)
    : QObject(&chkSound),
      chkSound_(chkSound),
      MenuFileUseHandPopups_(MenuFileUseHandPopups),
      player_(player),
      effects_(effects),
      hooks_(std::move(hooks)) {
    MenuFileUseHandPopups_.setCheckable(true);
    // The box's own handling runs on every change of its state, whether the player
    // clicked it or the preferences were applied; the menu item only on a click.
    connect(&chkSound_, &QCheckBox::toggled, this, &PlayerPreferences::SoundBoxChanged);
    connect(&MenuFileUseHandPopups_, &QAction::triggered, this,
            &PlayerPreferences::HandPopupsClicked);
}

void PlayerPreferences::ApplyPlayerPreferences() {
    chkSound_.setChecked(player_.gblSoundOn);
    chkSound_.show();
    MenuFileUseHandPopups_.setChecked(player_.gblHandPopups);
    if (player_.gblShowInstructions) {
        effects_.WaitSeconds(0.5f);
        if (hooks_.openQuickStart) {
            hooks_.openQuickStart();
        }
    }
}

void PlayerPreferences::SoundBoxChanged(bool checked) {
    if (checked) {
        player_.gblSoundOn = true;
        effects_.PlaySoundEffect("Clickbg.wav", SoundMode::ToEnd);
    } else {
        player_.gblSoundOn = false;
    }
    Save();
}

void PlayerPreferences::HandPopupsClicked(bool checked) {
    player_.gblHandPopups = checked;
    if (player_.gblSoundOn) {
        effects_.PlaySoundEffect("Clickbg.wav", SoundMode::ToEnd);
    }
    Save();
}

void PlayerPreferences::Save() {
    if (hooks_.savePlayerRecord) {
        hooks_.savePlayerRecord();
    }
}

}  // namespace zandrel

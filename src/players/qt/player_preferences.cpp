#include "players/qt/player_preferences.h"

#include <QAction>
#include <QCheckBox>

#include "common/effects.h"
#include "players/player_record.h"

namespace zandrel {

PlayerPreferences::PlayerPreferences(QCheckBox& chkSound, QAction& MenuFileUseHandPopups,
                                     PlayerRecord& player, Effects& effects, PreferenceHooks hooks)
    : QObject(&chkSound),
      chkSound_(chkSound),
      MenuFileUseHandPopups_(MenuFileUseHandPopups),
      player_(player),
      effects_(effects),
      sounds_(effects_, [this] { return player_.gblSoundOn; }),
      hooks_(std::move(hooks)) {
    MenuFileUseHandPopups_.setCheckable(true);
    connect(&chkSound_, &QCheckBox::clicked, this, &PlayerPreferences::SoundBoxChanged);
    connect(&MenuFileUseHandPopups_, &QAction::triggered, this,
            &PlayerPreferences::HandPopupsClicked);
}

void PlayerPreferences::ApplyPlayerPreferences() {
    // Setting the box runs its own handling, but only when its state changes.
    if (chkSound_.isChecked() != player_.gblSoundOn) {
        chkSound_.setChecked(player_.gblSoundOn);
        SoundBoxChanged(player_.gblSoundOn);
    }
    chkSound_.show();
    MenuFileUseHandPopups_.setChecked(player_.gblHandPopups);
    if (player_.gblShowInstructions) {
        effects_.WaitSeconds(0.5f);
        if (hooks_.openQuickStart) {
            hooks_.openQuickStart();
        }
    }
}

// Taken at once, also in the middle of a deal or a play, so a player can silence
// a noisy deal: the sounds still to come follow the box. Its click then plays
// beside the sequence, not in its way.
void PlayerPreferences::SoundBoxChanged(bool checked) {
    if (checked) {
        player_.gblSoundOn = true;
        effects_.PlaySoundEffect("Clickbg.wav", ClickMode());
    } else {
        player_.gblSoundOn = false;
    }
    Save();
}

void PlayerPreferences::HandPopupsClicked(bool checked) {
    player_.gblHandPopups = checked;
    sounds_.PlayIfSoundOn("Clickbg.wav", ClickMode());
    Save();
}

SoundMode PlayerPreferences::ClickMode() const {
    return hooks_.busy && hooks_.busy() ? SoundMode::Background : SoundMode::ToEnd;
}

void PlayerPreferences::Save() {
    if (hooks_.savePlayerRecord) {
        hooks_.savePlayerRecord();
    }
}

}  // namespace zandrel

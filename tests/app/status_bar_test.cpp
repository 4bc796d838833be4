#include "app/status_bar.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "players/player_record.h"
#include "ui/panel_3d.h"

namespace zandrel {
namespace {

// Names are kept in the roster's single-byte set; the status line shows their
// letters, not the bytes read as UTF-8.
TEST(StatusBarTest, ANameBeyondAsciiIsShownAsItsLetters) {
    QWidget window;
    StatusBar bar(window);
    PlayerRecord player;
    player.gblPlayerName = "Jos\xE9 \x80";
    player.gblBankroll = 2500;
    player.gblGamesPlayed = 2;
    bar.ShowPlayerStatus(player);
    EXPECT_EQ(bar.c_PlayerStatus->caption(),
              QString::fromUtf8("Player: Jos\u00E9 \u20AC     Bankroll: $2,500     Average "
                                "Score: $1,250"));
}

}  // namespace
}  // namespace zandrel

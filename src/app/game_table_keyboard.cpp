/*
 * Builds the keyboard player with the hooks it needs to act on the table, so key plays and clicks
 * take the mouse's own path, and repaints the window when the pixel ratio changes.
 */
#include "app/game_table.h"
#include "app/play_sequence.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"

namespace zandrel {

void GameTable::ConnectKeyboard() {
    keyboard_ = new KeyboardPlay(
        context_.surface, board_,
        KeyboardPlayHooks{
            [this] { return Busy(); }, [this](const KeptInput& input) { Keep(input); },
            [this](CardId card) {
                // A left click on the middle of what shows of the card.
                const CardArea area = VisibleCardArea(board_, card);
                // An area at (100, 40), 71 wide and 20 high, gives the point (135, 50).
                play_->Click(card, QPoint(area.x + area.width / 2, area.y + area.height / 2));
            },
            [this] { HandleRelease(Qt::RightButton); },
            [this](int key) { return ReadAloud(key); }});
    connect(&context_.surface, &BoardSurface::pixelRatioChanged, this,
            &GameTable::RepaintWholeWindow);
}

}  // namespace zandrel

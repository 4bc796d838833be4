#include <QTimer>

#include "app/deal_sequence.h"
#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/play_sequence.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "players/player_record.h"
#include "rules/qt/hand_definition_panel.h"

namespace zandrel {

void GameTable::ConnectPlay() {
    connect(&context_.surface, &BoardSurface::mousePressed, this,
            [this](Qt::MouseButton, QPoint at) { HandlePress(at); });
    connect(&context_.surface, &BoardSurface::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { HandleRelease(button); });
    connect(hands_, &HandPanelRow::playRequested, this, [this] { HandleRelease(Qt::RightButton); });
    connect(hands_, &HandPanelRow::pointerOver, this, [this](int k) {
        pnlHandDefinition->ShowHandDefinition(k, context_.player.gblHandPopups);
    });
    // However the pointer leaves the panel (down off the window, onto a
    // dialog), the definition goes with it.
    connect(hands_, &HandPanelRow::pointerLeft, pnlHandDefinition, &QWidget::hide);
    connect(&context_.surface, &BoardSurface::mouseMoved, pnlHandDefinition, &QWidget::hide);
    connect(Timer1, &QTimer::timeout, this, &GameTable::TimerTick);
}

void GameTable::HandlePress(QPoint at) {
    play_->Press(at);
}

void GameTable::HandleRelease(Qt::MouseButton button) {
    play_->Release(button);
}

int GameTable::FailedPlayCount() const {
    return play_->FailedPlayCount();
}

void GameTable::Keep(KeptInput input) {
    input.deal = deal_->DealsLaid();
    // Space keeps to the card it framed only when nothing waits before it:
    // kept arrow keys would have moved the frame first.
    if (input.kind == KeptInput::Kind::ClickFramed && !kept_.empty()) {
        input.card = kNoCard;
    }
    kept_.Keep(input);
}

// Applies the kept clicks and keys one at a time, each a sequence of its own:
// what comes in while one runs is kept behind the rest, so the order holds.
void GameTable::SequenceEnded() {
    while (!Busy()) {
        const CardId framed = keyboard_->focus().shown() ? keyboard_->focus().card() : kNoCard;
        const std::optional<KeptInput> next =
            kept_.Next(board_, deal_->DealsLaid(), framed, play_->MarksChangedSincePlay());
        if (!next) {
            return;
        }
        ApplyKept(*next);
    }
}

void GameTable::ApplyKept(const KeptInput& input) {
    switch (input.kind) {
        case KeptInput::Kind::Click:
            play_->Click(input.card, QPoint(input.x, input.y));
            break;
        case KeptInput::Kind::Play:
            HandleRelease(Qt::RightButton);
            break;
        case KeptInput::Kind::Step:
        case KeptInput::Kind::ClickFramed:
            keyboard_->Apply(input);
            break;
    }
}

}  // namespace zandrel

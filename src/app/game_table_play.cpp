#include <QTimer>

#include "app/game_table.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "board/qt/mark_picture.h"
#include "board/selection.h"
#include "players/player_record.h"
#include "rules/after_play.h"
#include "rules/classify.h"
#include "rules/qt/hand_definition_panel.h"
#include "rules/rules_context.h"
#include "rules/touch_rule.h"
#include "scoring/hand_kind.h"
#include "shell/effects.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel {

namespace {
// The area saved under a mark is a little larger than the mark itself.
constexpr int kSavedWidth = 49;
constexpr int kSavedHeight = 25;
}  // namespace

void GameTable::ConnectPlay() {
    connect(&context_.surface, &BoardSurface::mousePressed, this,
            [this](Qt::MouseButton, QPoint at) { HandlePress(at); });
    connect(&context_.surface, &BoardSurface::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { HandleRelease(button); });
    for (Panel3D* panel : lblHand) {
        connect(panel, &Panel3D::mouseReleased, this, [this](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton) {
                HandleRelease(Qt::RightButton);
            }
        });
    }
    for (int k = 0; k < kHandKinds; ++k) {
        connect(lblHand[k], &Panel3D::mouseMoved, this, [this, k] {
            pnlHandDefinition->ShowHandDefinition(k, context_.player.gblHandPopups);
        });
    }
    connect(&context_.surface, &BoardSurface::mouseMoved, pnlHandDefinition, &QWidget::hide);
    connect(Timer1, &QTimer::timeout, this, &GameTable::TimerTick);
}

void GameTable::HandlePress(QPoint at) {
    pressedAt_ = at;
    PressedCard = board_.cards.InitDrag(at.x(), at.y());
}

void GameTable::HandleRelease(Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return;
    }
    if (Busy()) {
        // A quick player marks the next card while the last play is still
        // leaving the board: keep that click for when the play is over.
        if (playRunning_ && button == Qt::LeftButton && PressedCard != kNoCard) {
            deferredClicks_.push_back({PressedCard, pressedAt_, dealsLaid_});
        }
        return;
    }
    BusyScope busy(*this);
    playRunning_ = true;
    bool judged = true;
    if (button == Qt::RightButton) {
        PressedCard = kNoCard;
        judged = PlayMarkedCards();
    } else if (board_.gblGameInProgress) {
        if (PressedCard == kNoCard) {
            judged = PlayMarkedCards();
        } else if (board_.cards.GetUser2(PressedCard) == -1) {
            UnmarkCard(PressedCard);
        } else if (board_.gblSelectedCount == Board::kSlots) {
            RefuseSixthCard();
        } else {
            MarkCard(PressedCard);
        }
    }
    if (judged && CheckScoreNeeded(tally_)) {
        ShowScoreNeededReached();
    }
    playRunning_ = false;
}

// Runs the clicks kept during a play, each only if its card still lies under
// the point that was clicked: a card the play moved or removed is not the card
// the player aimed at.
void GameTable::SequenceEnded() {
    std::vector<DeferredClick> clicks;
    clicks.swap(deferredClicks_);
    for (const DeferredClick& click : clicks) {
        if (click.deal != dealsLaid_ || !board_.gblGameInProgress ||
            board_.cards.InitDrag(click.at.x(), click.at.y()) != click.card) {
            continue;
        }
        PressedCard = click.card;
        HandleRelease(Qt::LeftButton);
    }
}

void GameTable::RefuseSixthCard() {
    // The five marks stay.
    RulesContext context{context_.effects, SoundOn(), [this] { CountFailedPlay(); }};
    context.PlaySound("Error.wav");
    CountFailedPlay();
    AfterPlayEvaluation(play_, tally_, context);
}

void GameTable::MarkCard(CardId card) {
    failedPlayCount_ = 0;
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Bloop2.wav", SoundMode::ToEnd);
    }
    const int slot = zandrel::MarkCard(board_, card);
    const QPoint at(board_.cards.GetCardX(card) + kMarkOffsetX,
                    board_.cards.GetCardY(card) + kMarkOffsetY);
    pic_save[slot] = context_.surface.Grab(QRect(at, QSize(kSavedWidth, kSavedHeight)));
    context_.surface.DrawPicture(markPicture_, at);
}

void GameTable::UnmarkCard(CardId card) {
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Bloop.wav", SoundMode::ToEnd);
    }
    const int slot = zandrel::UnmarkCard(board_, card);
    context_.surface.DrawPicture(pic_save[slot],
                                 QPoint(board_.cards.GetCardX(card) + kMarkOffsetX,
                                        board_.cards.GetCardY(card) + kMarkOffsetY));
}

bool GameTable::PlayMarkedCards() {
    const RulesContext context{context_.effects, SoundOn(), [this] { CountFailedPlay(); }};
    CheckMarkedCardsTouch(board_, play_, tally_, context);
    if (play_.gblPlayValid == 0) {
        return true;
    }
    const UndoTally setAside = SetAsideTally(tally_, board_);
    ClassifyMarkedCards(board_, tally_, play_, context);
    ShowScore();
    if (play_.gblPlayValid == 0) {
        // The judge has counted this refusal once already; a refused hand counts twice.
        CountFailedPlay();
        return false;
    }
    undo_.tally = setAside;
    SaveUndoBoard(board_, undo_);
    SetUndoEnabled(true);
    RemoveMarkedCards(board_, [this](const CardRemoval& removal) { ShowRemovalOnScreen(removal); });
    TidyBoardAfterPlay();
    CheckForEndOfGame();
    ApplyTimerStartRule();
    return true;
}

void GameTable::CountFailedPlay() {
    if (failedPlayCount_ == 2) {
        if (context_.openQuickStartAfterFailures) {
            context_.openQuickStartAfterFailures();
        }
        failedPlayCount_ = 0;
    } else {
        failedPlayCount_ += 1;
    }
}

void GameTable::ShowScoreNeededReached() {
    context_.status.ShowScoreReached(true);
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("scor1.wav", SoundMode::ToEnd);
        context_.effects.WaitSeconds(1.0f);
    }
}

}  // namespace zandrel

#include <QTimer>

#include "app/game_table.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "board/qt/mark_picture.h"
#include "board/selection.h"
#include "players/player_record.h"
#include "rules/after_play.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/qt/hand_definition_panel.h"
#include "rules/refusal_reason.h"
#include "scoring/hand_kind.h"
#include "shell/effects.h"
#include "ui/announcer.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/window_text.h"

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
        // However the pointer leaves the panel (down off the window, onto a
        // dialog), the definition goes with it.
        connect(lblHand[k], &Panel3D::mouseLeft, pnlHandDefinition, &QWidget::hide);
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
        // A quick player marks the next cards and plays them while the last play
        // is still leaving the board: keep it all for when the play is over.
        KeptInput input;
        if (button == Qt::LeftButton && PressedCard != kNoCard) {
            input.kind = KeptInput::Kind::Click;
            input.card = PressedCard;
            input.x = pressedAt_.x();
            input.y = pressedAt_.y();
        }
        Keep(input);
        return;
    }
    BusyScope busy(*this);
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
}

void GameTable::Keep(KeptInput input) {
    input.deal = dealsLaid_;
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
            kept_.Next(board_, dealsLaid_, framed, marksChangedSincePlay_);
        if (!next) {
            return;
        }
        ApplyKept(*next);
    }
}

void GameTable::ApplyKept(const KeptInput& input) {
    switch (input.kind) {
        case KeptInput::Kind::Click:
            pressedAt_ = QPoint(input.x, input.y);
            PressedCard = input.card;
            HandleRelease(Qt::LeftButton);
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

void GameTable::RefuseSixthCard() {
    // The five marks stay.
    RefusePlay();
    ShowRefusal(kSixthCardReason);
}

void GameTable::MarkCard(CardId card) {
    failedPlayCount_ = 0;
    marksChangedSincePlay_ = true;
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Bloop2.wav", SoundMode::ToEnd);
    }
    const int slot = zandrel::MarkCard(board_, card);
    const QPoint at(board_.cards.GetCardX(card) + kMarkOffsetX,
                    board_.cards.GetCardY(card) + kMarkOffsetY);
    pic_save[slot] = context_.surface.Grab(QRect(at, QSize(kSavedWidth, kSavedHeight)));
    context_.surface.DrawPicture(MarkPicture(), at);
    context_.surface.TellBoardChanged();
}

void GameTable::UnmarkCard(CardId card) {
    marksChangedSincePlay_ = true;
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Bloop.wav", SoundMode::ToEnd);
    }
    const int slot = zandrel::UnmarkCard(board_, card);
    context_.surface.DrawPicture(pic_save[slot],
                                 QPoint(board_.cards.GetCardX(card) + kMarkOffsetX,
                                        board_.cards.GetCardY(card) + kMarkOffsetY));
    context_.surface.TellBoardChanged();
}

bool GameTable::PlayMarkedCards() {
    marksChangedSincePlay_ = false;
    const Judgement judgement = Judge(board_, board_.Selection);
    TakeJudgement(play_, judgement);
    if (judgement.touching == 0) {
        // Too little marked to judge leaves nothing to say.
        if (judgement.refusal) {
            RefusePlay();
            ShowRefusal(RefusalReason(*judgement.refusal));
        }
        return true;
    }
    const UndoTally setAside = SetAsideTally(tally_, board_);
    if (play_.gblPlayValid == 0) {
        RefusePlay();
        ShowScore();
        // A refused hand counts twice: once as the rules refuse it, once here.
        CountFailedPlay();
        ShowRefusal(RefusalReason(*judgement.refusal));
        return false;
    }
    PlayInProgress play = BeginPlay(judgement);
    undo_.tally = setAside;
    SaveUndoBoard(board_, undo_);
    SetUndoEnabled(true);
    const int handLabel = play_.LastHandLabel;
    const CardId framedBefore = keyboard_->focus().shown() ? keyboard_->focus().card() : kNoCard;
    RemoveMarkedCards(play, false);
    TidyBoardAfterPlay(play);
    // Said once: with the end of the game when this play ends it.
    playLine_ = PlayAnnouncement(handLabel, play.report(), framedBefore);
    CheckForEndOfGame();
    if (!playLine_.isEmpty()) {
        announcer_->Announce(playLine_);
        playLine_.clear();
    }
    ApplyTimerStartRule();
    emit positionChanged();
    return true;
}

PlayInProgress GameTable::BeginPlay(const Judgement& judgement) {
    if (judgement.kind == HandKind::RoyalFlush && SoundOn()) {
        context_.effects.PlaySoundEffect("ding.wav", SoundMode::ToEnd);
    }
    PlayInProgress play(board_, tally_, judgement);
    AfterPlayEvaluation();
    ShowScore();
    return play;
}

void GameTable::RefusePlay() {
    AfterPlayEvaluation();
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Error.wav", SoundMode::ToEnd);
    }
    CountFailedPlay();
}

void GameTable::AfterPlayEvaluation() {
    if (play_.gblPlayResult == PlayResult::JokerInLargeSet) {
        context_.effects.ShowMessage(AboutJokersMessage());
        ChargeJokerNote(tally_);
    }
    play_.gblPlayResult.reset();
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
    announcer_->Announce(tr("The game score has reached the %1 entry fee.")
                             .arg(MoneyText(ScoringConstants::gblEntryFee)));
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("scor1.wav", SoundMode::ToEnd);
        context_.effects.WaitSeconds(1.0f);
    }
}

}  // namespace zandrel

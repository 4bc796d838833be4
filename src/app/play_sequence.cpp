#include "app/play_sequence.h"

#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "board/qt/mark_picture.h"
#include "board/selection.h"
#include "common/effects.h"
#include "rules/after_play.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/refusal_reason.h"
#include "scoring/hand_kind.h"
#include "ui/announcer.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {
// The area saved under a mark is a little larger than the mark itself.
constexpr int kSavedWidth = 49;
constexpr int kSavedHeight = 25;
}  // namespace

PlaySequence::PlaySequence(GameTable& table)
    : table_(table), context_(table.context()), board_(table.board()) {}

void PlaySequence::Press(QPoint at) {
    pressedAt_ = at;
    PressedCard = board_.cards.InitDrag(at.x(), at.y());
}

void PlaySequence::Click(CardId card, QPoint at) {
    pressedAt_ = at;
    PressedCard = card;
    Release(Qt::LeftButton);
}

void PlaySequence::Release(Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return;
    }
    if (table_.Busy()) {
        // A quick player marks the next cards and plays them while the last play
        // is still leaving the board: keep it all for when the play is over.
        KeptInput input;
        if (button == Qt::LeftButton && PressedCard != kNoCard) {
            input.kind = KeptInput::Kind::Click;
            input.card = PressedCard;
            input.x = pressedAt_.x();
            input.y = pressedAt_.y();
        }
        table_.Keep(input);
        return;
    }
    GameTable::BusyScope busy(table_);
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
    if (judged && CheckScoreNeeded(table_.tally())) {
        ShowScoreNeededReached();
    }
    if (!playLine_.isEmpty()) {
        table_.announcer().Announce(playLine_);
        playLine_.clear();
    }
}

void PlaySequence::RefuseSixthCard() {
    // The five marks stay. The reason is said before the count can open the
    // quick start, which a screen reader would read first.
    ShowRefusal(kSixthCardReason);
    RefusePlay();
}

void PlaySequence::MarkCard(CardId card) {
    failedPlayCount_ = 0;
    marksChangedSincePlay_ = true;
    table_.sounds().PlayIfSoundOn("Bloop2.wav");
    RingCard(card);
    context_.surface.TellBoardChanged();
    table_.RemarkMarks(true);
}

void PlaySequence::RingCard(CardId card) {
    const int slot = zandrel::MarkCard(board_, card);
    const QPoint at(board_.cards.GetCardX(card) + kMarkOffsetX,
                    board_.cards.GetCardY(card) + kMarkOffsetY);
    pic_save[slot] = context_.surface.Grab(QRect(at, QSize(kSavedWidth, kSavedHeight)));
    context_.surface.DrawPicture(table_.MarkPicture(), at);
}

KeptPlays PlaySequence::Kept() const {
    return KeptPlays{undo_, static_cast<std::int16_t>(play_.LastHandLabel), failedPlayCount_};
}

void PlaySequence::TakeBack(const KeptPlays& kept,
                            const std::array<CardId, Board::kSlots>& marked) {
    undo_ = kept.undo;
    play_ = PlayState{};
    play_.LastHandLabel = kept.lastHandLabel;
    failedPlayCount_ = kept.failedPlays;
    marksChangedSincePlay_ = false;
    for (const CardId card : marked) {
        if (card != kNoCard) {
            RingCard(card);
        }
    }
    context_.surface.TellBoardChanged();
}

void PlaySequence::UnmarkCard(CardId card) {
    marksChangedSincePlay_ = true;
    table_.sounds().PlayIfSoundOn("Bloop.wav");
    const int slot = zandrel::UnmarkCard(board_, card);
    context_.surface.DrawPicture(pic_save[slot],
                                 QPoint(board_.cards.GetCardX(card) + kMarkOffsetX,
                                        board_.cards.GetCardY(card) + kMarkOffsetY));
    context_.surface.TellBoardChanged();
    table_.RemarkMarks(false);
}

bool PlaySequence::PlayMarkedCards() {
    marksChangedSincePlay_ = false;
    const Judgement judgement = Judge(board_, board_.Selection);
    TakeJudgement(play_, judgement);
    if (judgement.touching == 0) {
        // Too little marked to judge leaves nothing to say.
        if (judgement.refusal) {
            ShowRefusal(RefusalReason(*judgement.refusal));
            RefusePlay();
        }
        return true;
    }
    const UndoTally setAside = SetAsideTally(table_.tally(), board_);
    if (play_.gblPlayValid == 0) {
        ShowRefusal(RefusalReason(*judgement.refusal));
        RefusePlay();
        table_.ShowScore();
        // A refused hand counts twice: once as the rules refuse it, once here.
        CountFailedPlay();
        return false;
    }
    PlayInProgress play = BeginPlay(judgement);
    undo_.tally = setAside;
    SaveUndoBoard(board_, undo_);
    table_.SetUndoEnabled(true);
    const int handLabel = play_.LastHandLabel;
    undoableHand_ = handLabel;
    const KeyboardFocus& focus = table_.keyboard().focus();
    const CardId framedBefore = focus.shown() ? focus.card() : kNoCard;
    RemoveMarkedCards(play, false);
    TidyBoardAfterPlay(play);
    // Said once: with the end of the game when this play ends it, with the entry
    // fee when it reaches it, else once the play is over.
    playLine_ = PlayAnnouncement(handLabel, play.report(), framedBefore);
    if (table_.CheckForEndOfGame(playLine_)) {
        playLine_.clear();
    }
    table_.ApplyTimerStartRule();
    emit table_.positionChanged();
    return true;
}

bool PlaySequence::PlayShownMarks() {
    const Judgement judgement = Judge(board_, board_.Selection);
    TakeJudgement(play_, judgement);
    if (play_.gblPlayValid == 0) {
        return false;
    }
    PlayInProgress played = BeginPlay(judgement);
    RemoveMarkedCards(played, true);
    TidyBoardAfterPlay(played);
    return true;
}

PlayInProgress PlaySequence::BeginPlay(const Judgement& judgement) {
    if (judgement.kind == HandKind::RoyalFlush) {
        table_.sounds().PlayIfSoundOn("ding.wav");
    }
    PlayInProgress play(board_, table_.tally(), judgement);
    AfterPlayEvaluation();
    table_.ShowScore();
    return play;
}

void PlaySequence::RefusePlay() {
    AfterPlayEvaluation();
    table_.sounds().PlayIfSoundOn("Error.wav");
    CountFailedPlay();
}

void PlaySequence::AfterPlayEvaluation() {
    if (play_.gblPlayResult == PlayResult::JokerInLargeSet) {
        context_.effects.ShowMessage(AboutJokersMessage());
        ChargeJokerNote(table_.tally());
    }
    play_.gblPlayResult.reset();
}

void PlaySequence::CountFailedPlay() {
    if (failedPlayCount_ == 2) {
        if (context_.openQuickStartAfterFailures) {
            context_.openQuickStartAfterFailures();
        }
        failedPlayCount_ = 0;
    } else {
        failedPlayCount_ += 1;
    }
}

void PlaySequence::ShowScoreNeededReached() {
    context_.status.ShowScoreReached(true);
    // One line with the play's, which a second line would cut short.
    const QString reached = tr("The game score has reached the %1 entry fee.")
                                .arg(MoneyText(ScoringConstants::gblEntryFee));
    table_.announcer().Announce(playLine_.isEmpty() ? reached
                                                    : playLine_ + QLatin1Char(' ') + reached);
    playLine_.clear();
    // The pause is the sound's own: a silent game goes straight on.
    SoundAwareEffects& sounds = table_.sounds();
    if (sounds.SoundOn()) {
        sounds.PlaySoundEffect("scor1.wav", SoundMode::ToEnd);
        sounds.WaitSeconds(1.0f);
    }
}

}  // namespace zandrel

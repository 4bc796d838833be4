#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

#include "board/board.h"
#include "rules/play_state.h"
#include "rules/undo_snapshot.h"

namespace zandrel {

class GameTable;
class PlayInProgress;
struct CardRemoval;
struct ColumnClosing;
struct GameTableContext;
struct PlayReport;

// What a kept game holds of the plays, to go on from them in another run.
struct KeptPlays {
    UndoSnapshot undo;
    std::int16_t lastHandLabel = -1;
    std::int32_t failedPlays = 0;
};

// The player's marks and plays on the board: a card marked or unmarked with its
// ring, the marked cards judged, a refusal shown and said, an accepted play's
// cards taken off one by one and its columns closed, the hand's panel flashed,
// the play announced, and the one level of undo that takes it back.
class PlaySequence {
    // Said in the game table's words: the catalogs file these texts under it.
    Q_DECLARE_TR_FUNCTIONS(zandrel::GameTable)
  public:
    explicit PlaySequence(GameTable& table);

    // A press asks which card lies under the pointer; a release marks, unmarks
    // or plays, or is kept while another sequence runs.
    void Press(QPoint at);
    void Release(Qt::MouseButton button);
    // A left click on `card` at `at`, as a kept click or the keyboard makes it.
    void Click(CardId card, QPoint at);
    void MarkCard(CardId card);
    // A play of a shown line, on cards already marked: judged, its cards taken
    // off with the window painting after each, the board tidied. False when the
    // rules refuse it.
    bool PlayShownMarks();
    // Takes the last accepted play back: the columns dealt again in place, the
    // tally and the hand panels as they were.
    void Undo();

    int FailedPlayCount() const { return failedPlayCount_; }
    // A card was marked or unmarked since the last play was judged: only then
    // may a kept play be made.
    bool MarksChangedSincePlay() const { return marksChangedSincePlay_; }
    void ForgetMarksChanged() { marksChangedSincePlay_ = false; }

    // What a kept game holds of the plays so far.
    KeptPlays Kept() const;
    // A kept game's plays taken back on its board, laid out and drawn again:
    // each card of `marked` (by slot, kNoCard where none) gets its ring over the
    // picture it hides, silently, and nothing has changed since a play.
    void TakeBack(const KeptPlays& kept, const std::array<CardId, Board::kSlots>& marked);

  private:
    // The card marked and its ring drawn over the picture it hides.
    void RingCard(CardId card);
    void UnmarkCard(CardId card);
    void RefuseSixthCard();
    // A refused play shown and said as well as heard: the marked cards flash on
    // the board and the reason the rules gave is announced.
    void ShowRefusal(const char* reason);
    // What an accepted play made, the columns it closed and where the frame went.
    QString PlayAnnouncement(int handLabel, const PlayReport& report, CardId framedBefore) const;
    // False when the judge refused the marked cards as a hand.
    bool PlayMarkedCards();
    // An accepted play begun: the royal flush's ding, the tally, the score shown.
    PlayInProgress BeginPlay(const Judgement& judgement);
    // A refusal heard: the note on jokers where it belongs, the error sound and a
    // failed action counted.
    void RefusePlay();
    // The step after every evaluation: the note on jokers for a joker among three
    // or more cards, its reading time charged to the clock.
    void AfterPlayEvaluation();
    void CountFailedPlay();
    void ShowScoreNeededReached();
    // The play undone, its hand and the score it leaves.
    void AnnounceUndo();
    // The played cards leave the board one by one as the player watches.
    void RemoveMarkedCards(PlayInProgress& play, bool pumpAfterEach);
    void ShowRemovalOnScreen(const CardRemoval& removal);
    void SlideColumnsLeft(const ColumnClosing& closing);
    // The emptied columns close up, the board is shown again and the hand's panel flashes.
    void TidyBoardAfterPlay(PlayInProgress& play);
    // A column's whole area, from the top of row 1 to the foot of a full column's bottom card.
    QRect ColumnArea(int column) const;
    static QColor EraseColor();

    GameTable& table_;
    GameTableContext& context_;
    Board& board_;

    PlayState play_;
    UndoSnapshot undo_;
    // What lay under each mark's ring, put back when the card is unmarked.
    std::array<QPixmap, Board::kSlots> pic_save{};
    CardId PressedCard = kNoCard;
    QPoint pressedAt_;
    int failedPlayCount_ = 0;
    bool marksChangedSincePlay_ = false;
    // What the play just made says, until it is announced: alone, with the end of the
    // game, or with the entry fee reached.
    QString playLine_;
    // The hand of the play Undo would take back.
    int undoableHand_ = -1;
};

}  // namespace zandrel

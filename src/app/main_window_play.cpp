/*
 * Turns mouse and menu input into moves on the board. A press records a card, and the release
 * marks it, unmarks it or plays the marked cards. A play passes the touch check and then the
 * classification before the undo state is saved and the cards are removed. Every command is
 * dropped while the window is busy, and the count of failed plays is shared by marking and
 * judging.
 */
#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include "app/main_window.h"
#include "board/qt/board_surface.h"
#include "board/qt/mark_picture.h"
#include "board/selection.h"
#include "rules/after_play.h"
#include "rules/classify.h"
#include "rules/rules_context.h"
#include "rules/touch_rule.h"
#include "rules/undo_snapshot.h"
#include "scoring/money.h"
#include "shell/effects.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel {

namespace {
// The area saved under a mark is a little larger than the mark itself.
constexpr int kSavedWidth = 49;
constexpr int kSavedHeight = 25;
}  // namespace

// Call this once: a second call would connect everything again, and each click or command would
// then run twice.
void MainWindow::ConnectPlay() {
    connect(surface_, &BoardSurface::mousePressed, this, [this](Qt::MouseButton, QPoint at) {
        // A press only remembers what InitDrag finds at that point. HandleRelease acts on it, so
        // where the button comes up makes no difference.
        PressedCard = board_.cards.InitDrag(at.x(), at.y());
    });
    connect(surface_, &BoardSurface::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { HandleRelease(button); });
    // A right click on a hand panel plays the marked cards just as it does on the board. The left
    // button is left out, since it would act on a card remembered from an earlier press.
    for (Panel3D* panel : lblHand) {
        connect(panel, &Panel3D::mouseReleased, this, [this](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton) {
                HandleRelease(Qt::RightButton);
            }
        });
    }
    connect(Timer1, &QTimer::timeout, this, &MainWindow::TimerTick);
    ConnectCommand(MenuViewHint, &MainWindow::RunHint);
    ConnectCommand(MenuFileUndo, &MainWindow::RunUndo);
    ConnectCommand(MenuViewPlayerList, &MainWindow::RunPlayerList);
    ConnectCommand(MenuFileNewGame, &MainWindow::RunNewGame);
    ConnectCommand(MenuFileRestart, &MainWindow::RunRestart);
    // These two pass an argument, which ConnectCommand cannot do, so they repeat its busy check.
    connect(MenuViewGameStats, &QAction::triggered, this, [this] {
        if (!Busy()) {
            RunGameStats(false);
        }
    });
    connect(MenuFilePauseGame, &QAction::triggered, this, [this] {
        if (!Busy()) {
            RunGameStats(true);
        }
    });
}

void MainWindow::ConnectCommand(QAction* action, void (MainWindow::*command)()) {
    connect(action, &QAction::triggered, this, [this, command] {
        // Tested when the action fires, not when it is connected.
        if (!Busy()) {
            (this->*command)();
        }
    });
}

void MainWindow::HandleRelease(Qt::MouseButton button) {
    if (Busy() || (button != Qt::LeftButton && button != Qt::RightButton)) {
        return;
    }
    BusyScope busy(*this);
    // Turns false only when the classification refuses the hand, which skips the score check
    // below. Marking or unmarking a card leaves it true.
    bool judged = true;
    if (button == Qt::RightButton) {
        PressedCard = kNoCard;
        judged = PlayMarkedCards();
    } else if (board_.gblGameInProgress) {
        // A left click that hit no card plays the marked cards, like the right button.
        if (PressedCard == kNoCard) {
            judged = PlayMarkedCards();
        } else if (board_.cards.GetUser2(PressedCard) == -1) {
            UnmarkCard(PressedCard);
        } else if (board_.gblSelectedCount == Board::kSlots) {
            // A sixth card: refused, the five marks stay.
            RulesContext context{services_.effects, SoundOn(), [this] { CountFailedPlay(); }};
            context.PlaySound("Error.wav");
            CountFailedPlay();
            AfterPlayEvaluation(play_, tally_, context);
        } else {
            MarkCard(PressedCard);
        }
    }
    if (judged && CheckScoreNeeded(tally_)) {
        ShowScoreNeededReached();
    }
}

void MainWindow::MarkCard(CardId card) {
    // Marking another card starts the count of failed plays afresh.
    failedPlayCount_ = 0;
    if (SoundOn()) {
        services_.effects.PlaySoundEffect("Bloop2.wav", SoundMode::ToEnd);
    }
    // The qualified name picks the free function, which records the mark on the board and returns
    // its slot; the bare name would be this method.
    const int slot = zandrel::MarkCard(board_, card);
    const QPoint at(board_.cards.GetCardX(card) + kMarkOffsetX, board_.cards.GetCardY(card) + kMarkOffsetY);
    // Saved before the mark is drawn, or UnmarkCard would put the mark back instead of the card
    // beneath it.
    pic_save[slot] = surface_->Grab(QRect(at, QSize(kSavedWidth, kSavedHeight)));
    surface_->DrawPicture(markPicture_, at);
}

void MainWindow::UnmarkCard(CardId card) {
    if (SoundOn()) {
        services_.effects.PlaySoundEffect("Bloop.wav", SoundMode::ToEnd);
    }
    const int slot = zandrel::UnmarkCard(board_, card);
    surface_->DrawPicture(pic_save[slot], QPoint(board_.cards.GetCardX(card) + kMarkOffsetX,
                                                 board_.cards.GetCardY(card) + kMarkOffsetY));
}

// Returns false only when the classification refuses the hand. A failed touch check returns true,
// as does a hand that is played.
bool MainWindow::PlayMarkedCards() {
    const RulesContext context{services_.effects, SoundOn(), [this] { CountFailedPlay(); }};
    CheckMarkedCardsTouch(board_, play_, tally_, context);
    if (play_.gblPlayValid == 0) {
        return true;
    }
    // Taken before the classification so that undo gets the figures from before this hand. It
    // reaches undo_ only once the hand is accepted, so a refused hand leaves the earlier undo
    // usable.
    const UndoTally setAside = SetAsideTally(tally_, board_);
    ClassifyMarkedCards(board_, tally_, play_, context);
    ShowScore();
    c_score->repaint();
    if (play_.gblPlayValid == 0) {
        // The judge has counted this refusal once already; a refused hand counts twice.
        CountFailedPlay();
        return false;
    }
    undo_.tally = setAside;
    // The board must be saved before RemoveMarkedCards takes the cards off it.
    SaveUndoBoard(board_, undo_);
    MenuFileUndo->setEnabled(true);
    EnableToolButton(2);
    RemoveMarkedCards(board_, [this](const CardRemoval& removal) { ShowRemovalOnScreen(removal); });
    TidyBoardAfterPlay();
    CheckForEndOfGame();
    // The first hand brings the board below a full deal, which is what lets the clock start.
    ApplyTimerStartRule();
    return true;
}

// Cycles through 0, 1, 2 and back to 0. A hand refused by the classification counts twice: from 0
// it goes to 2, and the next one goes from 2 through 0 to 1.
void MainWindow::CountFailedPlay() {
    if (failedPlayCount_ == 2) {
        failedPlayCount_ = 0;
    } else {
        failedPlayCount_ += 1;
    }
}

void MainWindow::ShowScoreNeededReached() {
    c_score->setForeColor(BgrColor(palette::kGreen));
    if (SoundOn()) {
        services_.effects.PlaySoundEffect("scor1.wav", SoundMode::ToEnd);
        services_.effects.WaitSeconds(1.0f);
    }
}

}  // namespace zandrel

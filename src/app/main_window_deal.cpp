/*
 * Starts a deal, from the shuffling message to the finished board. StartNewDeal shows the message
 * and animation, charges the entry fee and calls DealBoard, which can also be called alone to lay
 * the same cards again. DealBoard resets the tally and the board, prepares the deck, places the
 * cards and then brings the controls back. gblSameDeal chooses between the saved deck and a fresh
 * shuffle.
 */
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include "app/main_window.h"
#include "board/deal.h"
#include "board/qt/board_surface.h"
#include "rules/qt/message_window.h"
#include "scoring/money.h"
#include "shell/effects.h"
#include "shell/random_source.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel {

namespace {

QString Money(long long amount) { return QString::fromStdString(FormatMoney(amount)); }

QString TimerBonusText(int bonus) { return "  Timer Bonus: " + Money(bonus) + "  "; }

}  // namespace

void MainWindow::StartNewDeal() {
    surface_->ClearToBackground();
    for (Panel3D* panel : lblHand) {
        panel->hide();
    }

    MessageWindow message(*this, motion_);
    message.SetAccentColor(BgrColor(palette::kGreen));
    message.SetFirstLine("Shuffling the Cards.");
    message.SetSecondLine("  Deducting " + Money(ScoringConstants::gblEntryFee) + " from your bankroll...");
    message.ShowAndSlideIn();

    RunShuffleAnimation();

    services_.effects.WaitSeconds(2.5f);
    if (SoundOn()) {
        services_.effects.PlaySoundEffect("message2.wav", SoundMode::ToEnd);
    }
    motion_.ShrinkWindow(message, "UP");
    services_.effects.WaitSeconds(0.01f);

    // Must be cleared before DealBoard, which would otherwise replay the saved deck instead of
    // shuffling.
    board_.gblSameDeal = false;
    ShowScore();
    c_score->show();
    tally_.gblScoreNeededReached = false;
    ChargeEntryFee();
    DealBoard();
}

// A fan of random pictures zigzags across the board twice while the message is up.
void MainWindow::RunShuffleAnimation() {
    // Each band draws 3 * 2 * 10 = 60 pictures. The height swings 50 down and 50 back up in each
    // round, while x grows by 12 a picture and ends 720 right of its start.
    for (int band : {0, 360}) {
        int x = 0;
        int y = band;
        if (WindowWidthTwips() < 11000) {
            x = -10;
            y = band - 50;
        }
        for (int round = 0; round < 3; ++round) {
            for (int step : {5, -5}) {
                for (int i = 0; i < 10; ++i) {
                    PumpEvents();
                    // For Rnd from 0 to just under 1 this gives 1 to 100; 0.5 gives 51.
                    const int picture = static_cast<int>(services_.random.Rnd() * 100) + 1;
                    y += step;
                    x += 12;
                    surface_->DrawCard(picture, x, y);
                }
                services_.effects.WaitSeconds(0.1f);
            }
        }
    }
}

void MainWindow::DealBoard() {
    // The menus stay off until the cards lie on the board, so no command can be chosen from them
    // halfway through a deal.
    SetMenusEnabled(false);
    lblTimer->hide();
    for (Button3D* button : Command3D2) {
        button->hide();
    }

    // The tally is reset before ShowScore so that the caption shows the new game's score, not the
    // last one's.
    ResetGameTally(tally_);
    ShowScore();
    c_score->setForeColor(BgrColor(palette::kRed));
    ShowPlayerStatus();

    for (Panel3D* panel : lblHand) {
        panel->setBackColor(BgrColor(palette::kHandResting));
    }

    DisableToolButton(2);
    MenuFileUndo->setEnabled(false);
    ResetBoardForDeal(board_);

    surface_->ClearToBackground();
    PrepareDeck(board_);
    PumpEvents();
    // The flag is read only now, so the resets above must leave it alone. A replay skips
    // CenterBoard and does not work out the board's position again here.
    if (board_.gblSameDeal) {
        ReplaySavedDeck(board_);
    } else {
        ShuffleDeck(board_, services_.random);
        CenterBoard(board_, c_Title->height(), Panel3D1->height(), lblHand[0]->height());
    }

    DealCardsOntoBoard();
    FinishDeal(board_);

    for (int index : {2, 3, 4, 7}) {
        EnableToolButton(index);
    }
    SetInGameCommandsEnabled(true);
    SetMenusEnabled(true);

    lblTimer->setCaption(TimerBonusText(ScoringConstants::gblTimerBonusStart));
    lblTimer->show();
    Timer1->stop();

    for (Button3D* button : Command3D2) {
        button->show();
        PumpEvents();
    }
    RippleHandPanels();

    // Zeroed after the clock has stopped and the panels have rippled, so seconds counted during
    // the deal do not reduce the bonus.
    tally_.gblElapsedSeconds = 0;
    if (SoundOn()) {
        services_.effects.PlaySoundEffect("ding.wav", SoundMode::Background);
    }
}

void MainWindow::DealCardsOntoBoard() {
    board_.gblCardsOnBoard = 0;
    for (int position = 1; position <= board_.gblNumCols * board_.gblNumRows; ++position) {
        PumpEvents();
        const DealtCard dealt = PlaceDealtCard(board_, position);
        // A position without a card is passed over entirely, with no drawing, sound or pause.
        if (dealt.card == kNoCard) {
            continue;
        }
        surface_->DrawCard(dealt.card, dealt.x, dealt.y);
        if (dealt.pauseAfter) {
            if (SoundOn()) {
                services_.effects.PlaySoundEffect("deal.wav", SoundMode::ToEnd);
            } else {
                services_.effects.WaitSeconds(0.05f);
            }
        }
    }
}

// Three passes over the panels: show them at rest, light them yellow, put them back to rest. Each
// step waits 0.025 seconds, so ten panels would take a quarter of a second a pass.
void MainWindow::RippleHandPanels() {
    const auto step = [this](Panel3D* panel, std::uint32_t color) {
        panel->setBackColor(BgrColor(color));
        services_.effects.WaitSeconds(0.025f);
    };
    for (Panel3D* panel : lblHand) {
        panel->show();
        step(panel, palette::kHandResting);
    }
    for (Panel3D* panel : lblHand) {
        step(panel, palette::kYellow);
    }
    for (Panel3D* panel : lblHand) {
        step(panel, palette::kHandResting);
    }
}

// Switches whole menus and leaves the state of the single commands alone; SetInGameCommandsEnabled
// sets those.
void MainWindow::SetMenusEnabled(bool enabled) {
    MenuGame->setEnabled(enabled);
    MenuGame->menuAction()->setEnabled(enabled);
    MenuView->setEnabled(enabled);
    MenuView->menuAction()->setEnabled(enabled);
    MenuHelp->setEnabled(enabled);
    MenuHelp->menuAction()->setEnabled(enabled);
}

void MainWindow::SetInGameCommandsEnabled(bool enabled) {
    for (QAction* action : {MenuFileRestart, MenuFileUndo, MenuFilePauseGame, MenuFileRefreshScreen,
                            MenuViewGameStats, MenuViewHint}) {
        action->setEnabled(enabled);
    }
}

void MainWindow::ShowScore() {
    c_score->setCaption("Game:  " + Money(tally_.gblGameScore));
}

}  // namespace zandrel

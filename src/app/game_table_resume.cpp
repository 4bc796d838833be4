/*
 * Keeps an unfinished game in a file of the player's and brings it back later. KeepUnfinishedGame
 * gathers the board, tally, undo and play state, and saves them only when their encoded text
 * differs from keptGame_, the text last handed over. ResumeUnfinishedGame reads the file and
 * reconciles it with the player record, then drops it, sets it aside, deals the deal already paid
 * for, or lets LayOutResumedGame put the board back. Its answer is true only when a game was dealt
 * or laid out.
 */
#include <QTimer>
#include <ctime>

#include "app/command_state.h"
#include "app/deal_sequence.h"
#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/play_sequence.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "board/deal.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "board/selection.h"
#include "common/effects.h"
#include "players/player_record.h"
#include "rules/unfinished_game_file.h"
#include "scoring/game_record.h"
#include "scoring/player_money.h"
#include "scoring/qt/game_history_database.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel {

namespace {

// Keeping and forgetting a game use the same key for the same player name.
std::string KeptGameKey(const std::string& playerName) {
    return "unfinished game of " + playerName;
}

// Every card and every undo place moved by the same distance, for a window laid
// out elsewhere than the one the game was kept from.
void ShiftBoard(Board& board, UndoSnapshot& undo, int dx, int dy) {
    // With a board kept at left 100 and now at left 140, dx is 40 and a card at x 250 goes to 290.
    for (CardId k = 1; k <= kHighestCardId; ++k) {
        if (board.cards.IsOnTable(k)) {
            board.cards.SetCardX(k, board.cards.GetCardX(k) + dx);
            board.cards.SetCardY(k, board.cards.GetCardY(k) + dy);
        }
    }
    // Undo places are held apart from the cards' own, so they need the same shift, or an undo
    // would put cards back where the old window had them.
    for (const auto& column : undo.gblUndoGrid) {
        for (const std::int16_t stored : column) {
            if (stored != 0) {
                undo.gblUndoX[stored] = static_cast<std::int16_t>(undo.gblUndoX[stored] + dx);
                undo.gblUndoY[stored] = static_cast<std::int16_t>(undo.gblUndoY[stored] + dy);
            }
        }
    }
}

}  // namespace

void GameTable::KeepUnfinishedGame(GameStage stage) {
    const std::string& name = context_.player.gblPlayerName;
    if (name.empty() || context_.dataFolder.empty()) {
        return;
    }
    const std::filesystem::path file = UnfinishedGameFile(context_.dataFolder, name);
    // Only the in-play stage drops the file when no game is running. A fee can be paid before the
    // deal, when there is no game in progress yet, and that file has to be written.
    if (stage == GameStage::InPlay && !board_.gblGameInProgress) {
        std::error_code ignored;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
            ForgetKeptGame(file);
        }
        return;
    }
    UnfinishedGame game;
    game.playerName = name;
    game.stage = stage;
    PlayerRecord player = context_.player;
    // The fee is taken from a copy, so the file holds the figures as they stand after payment
    // while the live record is left alone.
    if (stage == GameStage::FeePaid) {
        zandrel::ChargeEntryFee(player);
    }
    game.gamesPlayed = player.gblGamesPlayed;
    game.bankroll = player.gblBankroll;
    // Zero stands for no chosen deal, and the resume tests for it before choosing.
    game.chosenDeal = deal_->Chosen().value_or(0);
    game.board = board_;
    game.tally = tally_;
    const KeptPlays plays = play_->Kept();
    game.undo = plays.undo;
    game.undoAvailable = undoAvailable_;
    game.lastHandLabel = plays.lastHandLabel;
    game.failedPlays = plays.failedPlays;
    std::string text = EncodeUnfinishedGame(game);
    // A step that changed nothing (a command that only looked) costs no write.
    if (text == keptGame_) {
        return;
    }
    keptGame_ = std::move(text);
    // The file path and game are captured by value, so the save doesn't lean on this function's
    // locals.
    SaveThrough(&context_.storage, StoredData::PlayerRecord, KeptGameKey(name),
                [file, game] { return zandrel::KeepUnfinishedGame(file, game); });
}

void GameTable::KeepGameBeforeEnd() {
    // In the middle of a sequence the board may be half changed, so the game kept before it
    // stands.
    if (!Busy()) {
        KeepUnfinishedGame();
    }
}

void GameTable::ForgetKeptGame(const std::filesystem::path& file) {
    // With the remembered text cleared, the next game is written even if it encodes to the same
    // text as the one forgotten.
    keptGame_.clear();
    SaveThrough(&context_.storage, StoredData::PlayerRecord,
                KeptGameKey(context_.player.gblPlayerName),
                [file] { return ForgetUnfinishedGame(file); });
}

bool GameTable::ResumeUnfinishedGame() {
    const std::string& name = context_.player.gblPlayerName;
    if (name.empty() || context_.dataFolder.empty()) {
        return false;
    }
    // Held until whichever return ends the resume, so the table counts as busy throughout.
    BusyScope busy(*this);
    keptGame_.clear();
    const std::filesystem::path file = UnfinishedGameFile(context_.dataFolder, name);
    FoundGame found = FindUnfinishedGame(file, name);
    if (found.setAsideAs) {
        TellGameSetAside(*found.setAsideAs);
    }
    if (!found.game) {
        return false;
    }
    UnfinishedGame& game = *found.game;
    switch (Reconcile(game, context_.player, FinalScore(game.tally, game.board.gblCardsOnBoard))) {
        case Reconciled::Foreign: {
            const std::filesystem::path aside = file.string() + ".foreign";
            std::error_code ignored;
            std::filesystem::rename(file, aside, ignored);
            TellGameSetAside(aside);
            return false;
        }
        case Reconciled::CreditWin: {
            // The win is credited to the player first, then recorded in the history, and only then
            // does the fall through to the next case drop the file, so the same win isn't met
            // again at the next resume.
            const WonGame won = KeepWonGame(game.tally, game.board.gblCardsOnBoard, context_.player,
                                            context_.roster, context_.topTen, context_.dataFolder,
                                            &context_.storage);
            context_.history.Record(RecordOfFinishedGame(
                context_.player, game.board.dealNumber, game.tally, game.board.gblCardsOnBoard, won,
                static_cast<std::int64_t>(std::time(nullptr))));
            context_.status.ShowPlayerStatus(context_.player);
        }
            [[fallthrough]];
        case Reconciled::AlreadyCredited:
            ForgetKeptGame(file);
            return false;
        // The kept game counts on a fee that the live record has yet to pay, so it is charged and
        // saved before play goes on.
        case Reconciled::ChargeFeeThenResume:
            zandrel::ChargeEntryFee(context_.player);
            context_.savePlayerRecord();
            break;
        case Reconciled::Resume:
            break;
    }
    context_.status.ShowPlayerStatus(context_.player);
    if (game.stage == GameStage::FeePaid) {
        // Paid for and not yet dealt: the deal it paid for, free.
        if (game.chosenDeal != 0) {
            deal_->Choose(game.chosenDeal);
        }
        board_.gblSameDeal = false;
        context_.status.Reveal();
        DealBoard();
        return true;
    }
    LayOutResumedGame(game);
    return true;
}

void GameTable::LayOutResumedGame(UnfinishedGame& game) {
    Board& board = game.board;
    board.gblClientWidth = board_.gblClientWidth;
    board.gblClientHeight = board_.gblClientHeight;
    // The kept corner is read before CenterBoard moves it, as the shift is the difference between
    // the two.
    const int keptLeft = board.gblBoardLeft;
    const int keptTop = board.gblBoardTop;
    CenterBoard(board, context_.toolbar.Height(), context_.status.Height(), hands_->LaidHeight());
    ShiftBoard(board, game.undo, board.gblBoardLeft - keptLeft, board.gblBoardTop - keptTop);
    // The marks are laid again one by one once the cards are drawn, each over
    // the picture it hides, as a click lays them.
    std::array<CardId, Board::kSlots> marked{};
    // Each marked card is noted under its slot before it is unmarked, so the marks can return in
    // the same slots. Card ids start at 1, which leaves 0 for an empty slot.
    for (CardId k = 1; k <= kHighestCardId; ++k) {
        if (board.cards.GetUser2(k) == -1) {
            marked[board.gblSelectionSlot[k]] = k;
            zandrel::UnmarkCard(board, k);
        }
    }

    // Kept input is stamped with the count of deals laid, so raising the count parts this board
    // from clicks and keys meant for the one before.
    deal_->CountDealLaid();
    ForgetKeptInputs();
    board_ = board;
    tally_ = game.tally;
    // The frame may be on a card of the board just replaced.
    keyboard_->Reset();

    ApplyDealStarts();
    context_.commands.Apply(CommandMoment::DealEnds);
    SetUndoEnabled(game.undoAvailable);
    context_.status.Reveal();
    ShowScore();
    context_.status.ShowScoreReached(tally_.gblScoreNeededReached);
    context_.status.ShowPlayerStatus(context_.player);
    hands_->ShowLit(tally_);
    lblTimer->setCaption(TimerBonusCaption(TimerBonus(tally_)));
    lblTimer->show();
    context_.toolbar.ShowButtonsOneByOne([] {});
    RepaintWholeWindow();
    // The undo places were shifted with the board above, so they already fit this window.
    play_->TakeBack(KeptPlays{game.undo, game.lastHandLabel, game.failedPlays}, marked);
    emit dealLaid(board_.dealNumber);
    // The clock starts only if the rule allows it: a game kept with its full deal still on the
    // board comes back with the clock stopped.
    ApplyTimerStartRule();
}

void GameTable::TellGameSetAside(const std::filesystem::path& file) {
    //: %1 is the file the kept game was read from, now renamed.
    const QString text = tr("The game you left unfinished could not be read back, so a new game "
                            "is dealt. Its file is kept as %1.")
                             .arg(QString::fromStdString(file.string()));
    context_.effects.ShowMessage(Notice(text.toStdString(), "Zandrel"));
}

}  // namespace zandrel

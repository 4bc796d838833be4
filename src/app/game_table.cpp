/*
 * Owns the table's state and controls and ties together the sequences that deal, play and end a
 * game. Those sequences hold a reference to this object and reach the board, tally, hands and
 * sounds through it, while calls such as StartNewDeal and DealBoard are passed on to the sequence
 * that does the work. BusyScope counts how many sequences are running inside one another and does
 * the closing work when the outermost ends. UseScreenSize has to come before LayOut, which
 * computes the rows from the card size it sets.
 */
#include "app/game_table.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/command_state.h"
#include "app/deal_again_line.h"
#include "app/deal_sequence.h"
#include "app/end_of_game_sequence.h"
#include "app/hand_panel_row.h"
#include "app/play_sequence.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "board/qt/mark_picture.h"
#include "board/row_fit.h"
#include "players/player_record.h"
#include "rules/qt/hand_definition_panel.h"
#include "ui/announcer.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/scaled_controls.h"
#include "ui/twips.h"

namespace zandrel {

GameTable::GameTable(GameTableContext context)
    : QObject(&context.window),
      context_(std::move(context)),
      sounds_(context_.effects, [&player = context_.player] { return player.gblSoundOn; }) {
    // The controls come first, since the sequences and the connections made after them work on
    // these objects.
    BuildControls();
    deal_ = std::make_unique<DealSequence>(*this);
    play_ = std::make_unique<PlaySequence>(*this);
    end_ = std::make_unique<EndOfGameSequence>(*this);
    ConnectPlay();
    ConnectKeyboard();
}

// Defaulted here because std::unique_ptr needs the complete sequence types to delete them, and
// this file includes their headers.
GameTable::~GameTable() = default;

// Most controls are children of the surface, which deletes them, so plain pointers are enough. The
// timer, cover and clearing strip start hidden.
void GameTable::BuildControls() {
    BoardSurface& surface = context_.surface;

    lblTimer = new Panel3D(&surface, "lblTimer");
    lblTimer->resize(TwipsToPixels(2415), TwipsToPixels(360));
    lblTimer->setBackColor(QColor(16, 32, 96));
    lblTimer->setForeColor(QColor(255, 230, 120));
    lblTimer->setBevelOuter(Panel3D::Bevel::Inset);
    lblTimer->setAccessibleName(tr("Timer bonus"));
    lblTimer->setCaption(TimerBonusCaption(ScoringConstants::gblTimerBonusStart));
    lblTimer->hide();

    hands_ = new HandPanelRow(surface, context_.window.font(), context_.effects);

    pic_covercards = new QWidget(&surface);
    pic_covercards->setObjectName("pic_covercards");
    // A plain child widget paints its Window colour only with this on; without it the cover would
    // not hide the cards.
    pic_covercards->setAutoFillBackground(true);
    QPalette navy = pic_covercards->palette();
    navy.setColor(QPalette::Window, BgrColor(palette::kNavy));
    pic_covercards->setPalette(navy);
    pic_covercards->hide();

    pic_ClearCards = new QWidget(&surface);
    pic_ClearCards->setObjectName("pic_ClearCards");
    QPalette darkNavy = pic_ClearCards->palette();
    darkNavy.setColor(QPalette::Window, BgrColor(palette::kDarkNavy));
    pic_ClearCards->setPalette(darkNavy);
    pic_ClearCards->setAutoFillBackground(true);
    // The height is a placeholder until LayOut knows the row offset.
    pic_ClearCards->resize(TwipsToPixels(1095), 1);
    pic_ClearCards->hide();

    pnlHandDefinition = new HandDefinitionPanel(&surface);
    lblDealAgain = new DealAgainLine(surface);
    surface.controls().PlacesItself(*lblDealAgain);

    announcer_ = new Announcer(context_.window);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
}

void GameTable::LayOut(int windowWidthTwips) {
    BoardSurface& surface = context_.surface;
    const int titleHeight = context_.toolbar.Height();
    const int statusTop = context_.status.Top();
    const int statusHeight = context_.status.Height();

    const QSize table = surface.layoutSize();
    pic_covercards->setGeometry(0, titleHeight, table.width(), statusTop - titleHeight);

    board_.gblClientWidth = table.width();
    board_.gblClientHeight = table.height();
    board_.gblNumCols = 8;
    board_.gblNumRows = 7;
    // Needs the client size, the row count and the card height, so those are set beforehand.
    board_.gblRowOffset = FittingRowOffset(
        smallScreen_ ? kSmallScreenRowOffset : kRowOffset,
        ColumnStackRoom(table.height(), titleHeight, statusHeight, hands_->Height()),
        board_.gblCardHeight, board_.gblNumRows);
    // Tall enough for a full column: with an offset of 20 and cards 96 high, 6 x 20 + 96 + 5 = 221
    // pixels.
    pic_ClearCards->resize(pic_ClearCards->width(), (board_.gblNumRows - 1) * board_.gblRowOffset +
                                                        board_.gblCardHeight + 5);
    board_.gblSelectedCount = 0;

    hands_->LayOut(windowWidthTwips, table.width(), table.height(), statusHeight);

    const int timerTop = (titleHeight - lblTimer->height()) / 2;
    // Centred on the title in a wide window: a title of 800 and a timer of 160 put it at 320. At
    // 10999 twips or less it sits 2 pixels from the left edge.
    lblTimer->move(windowWidthTwips > 10999
                       ? context_.toolbar.c_Title->width() / 2 - lblTimer->width() / 2
                       : 2,
                   timerTop);
    lblTimer->raise();
}

void GameTable::UseScreenSize(bool smallScreen) {
    board_.gblCardWidth = CardTable::kCardWidth;
    board_.gblCardHeight = CardTable::kCardHeight;
    smallScreen_ = smallScreen;
    if (smallScreen) {
        pnlHandDefinition->move(pnlHandDefinition->x(), TwipsToPixels(150));
    }
}

// The keyboard mark and the deal-again line are brought up to date after the drawing, and the
// board change is told last, when the picture is complete.
void GameTable::RepaintWholeWindow() {
    BoardSurface& surface = context_.surface;
    // With no game the cleared surface shows only its background, which needs no
    // picture of its own.
    if (board_.gblGameInProgress) {
        surface.DrawWholeBoard(board_, MarkPicture());
    } else {
        surface.ClearToBackground();
    }
    keyboard_->Follow();
    ShowDealAgainWhenOver();
    surface.TellBoardChanged();
}

// Drawn when first needed, and again after a move to a screen of another density.
const QPixmap& GameTable::MarkPicture() {
    const qreal ratio = context_.surface.PictureRatio();
    // The null test covers the first use; the ratio test is a fuzzy one because screen densities
    // are fractions such as 1.25.
    if (markPicture_.isNull() || !qFuzzyCompare(markPicture_.devicePixelRatio(), ratio)) {
        markPicture_ = MakeMarkPicture(ratio);
    }
    return markPicture_;
}

// Hidden before the first deal as well, when no game is in progress but there is nothing to deal
// again.
void GameTable::ShowDealAgainWhenOver() {
    lblDealAgain->setVisible(!board_.gblGameInProgress && AnyDealLaid());
}

// Lets windows repaint in the middle of a sequence, but clicks, keys and timers are delivered too,
// so slots can run before this returns.
void GameTable::PumpEvents() {
    QCoreApplication::processEvents();
}

void GameTable::ShowScore() {
    context_.status.ShowScore(tally_.gblGameScore);
    hands_->Describe(tally_);
}

void GameTable::StartNewDeal() {
    deal_->StartNewDeal();
}

void GameTable::DealBoard() {
    deal_->DealBoard();
}

bool GameTable::CheckForEndOfGame(const QString& playLine) {
    return end_->CheckForEndOfGame(playLine);
}

void GameTable::ChooseNextDeal(DealNumber number) {
    deal_->Choose(number);
}

void GameTable::HurryNextShuffle() {
    deal_->HurryNextShuffle();
}

bool GameTable::AnyDealLaid() const {
    return deal_->DealsLaid() > 0;
}

void GameTable::HideDealAgain() {
    lblDealAgain->hide();
}

void GameTable::ForgetKeptInputs() {
    kept_.Clear();
    play_->ForgetMarksChanged();
}

// The flag and the commands change together; changing one alone would leave the menu at odds with
// undoAvailable_.
void GameTable::SetUndoEnabled(bool enabled) {
    undoAvailable_ = enabled;
    context_.commands.Apply(enabled ? CommandMoment::PlayAccepted : CommandMoment::UndoDone);
}

// Clears the flag directly rather than through SetUndoEnabled, which would apply the UndoDone
// moment instead of DealStarts.
void GameTable::ApplyDealStarts() {
    undoAvailable_ = false;
    context_.commands.Apply(CommandMoment::DealStarts);
}

void GameTable::CoverBoard() {
    pic_covercards->show();
    pic_covercards->raise();
}

void GameTable::UncoverBoard() {
    pic_covercards->hide();
}

int GameTable::WindowWidthTwips() const {
    return PixelsToTwips(context_.surface.layoutSize().width());
}

// Only the step from 0 to 1 sets the cursor and holds the lines. A game's end that starts a new
// deal goes three deep, through CheckForEndOfGame, StartNewDeal and DealBoard, and the inner two
// change just the count.
GameTable::BusyScope::BusyScope(GameTable& table) : table_(table) {
    if (table_.busy_++ == 0) {
        table_.context_.window.setCursor(Qt::BusyCursor);
        // The move's own line comes last in it, and news from outside waits for it.
        table_.announcer_->HoldPoliteLines(true);
    }
}

GameTable::BusyScope::~BusyScope() {
    // The count is already zero when these calls run, so a scope opened inside them is an
    // outermost one again. The unfinished game is kept before SequenceEnded, and the held lines
    // are released last.
    if (--table_.busy_ == 0) {
        table_.context_.window.unsetCursor();
        table_.KeepUnfinishedGame();
        table_.SequenceEnded();
        table_.announcer_->HoldPoliteLines(false);
    }
}

}  // namespace zandrel

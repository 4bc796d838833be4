#include "app/game_table.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/command_state.h"
#include "app/deal_again_line.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "board/qt/board_painter.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "board/qt/mark_picture.h"
#include "board/row_fit.h"
#include "common/rounding.h"
#include "players/player_record.h"
#include "rules/qt/hand_definition_panel.h"
#include "scoring/hand_kind.h"
#include "scoring/money.h"
#include "scoring/player_money.h"
#include "ui/announcer.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/scaled_controls.h"
#include "ui/twips.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

QString Indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

QFont HandPanelFont(const QFont& windowFont) {
    // Slightly smaller than the window's own font so "Straight Flush" fits on one line.
    QFont font = windowFont;
    font.setPointSizeF(7.5);
    return font;
}

}  // namespace

GameTable::GameTable(GameTableContext context)
    : QObject(&context.window), context_(std::move(context)) {
    BuildControls();
    ConnectPlay();
    ConnectKeyboard();
}

GameTable::~GameTable() = default;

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

    for (int k = 0; k < kHandKinds; ++k) {
        lblHand[k] = new Panel3D(&surface, Indexed("lblHand", k));
        lblHand[k]->resize(TwipsToPixels(1215), TwipsToPixels(525));
        lblHand[k]->setBackColor(BgrColor(palette::kHandResting));
        lblHand[k]->setBevelWidth(2);
        lblHand[k]->setFont(HandPanelFont(context_.window.font()));
        const QString name = QString::fromStdString(ShownHandName(k));
        lblHand[k]->setCaption(name + "\r" + MoneyText(kHandTable[k].points));
        lblHand[k]->setAccessibleName(name);
        lblHand[k]->hide();
    }

    pic_covercards = new QWidget(&surface);
    pic_covercards->setObjectName("pic_covercards");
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
    board_.gblRowOffset = FittingRowOffset(
        smallScreen_ ? kSmallScreenRowOffset : kRowOffset,
        ColumnStackRoom(table.height(), titleHeight, statusHeight, lblHand[0]->height()),
        board_.gblCardHeight, board_.gblNumRows);
    pic_ClearCards->resize(pic_ClearCards->width(), (board_.gblNumRows - 1) * board_.gblRowOffset +
                                                        board_.gblCardHeight + 5);
    board_.gblSelectedCount = 0;

    const int handWidth = lblHand[0]->width();
    const int gap = static_cast<int>(RoundHalfEven((table.width() - 9.0 * handWidth) / 10.0));
    const int handTop = static_cast<int>(
        RoundHalfEven(table.height() - (statusHeight + 1.25 * lblHand[0]->height())));
    lblHand[0]->move(windowWidthTwips > 10999 ? gap : -10, handTop);
    for (int i = 1; i < kHandKinds; ++i) {
        lblHand[i]->move(lblHand[i - 1]->x() + gap + lblHand[i]->width(), handTop);
    }

    const int timerTop = (titleHeight - lblTimer->height()) / 2;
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

void GameTable::RepaintWholeWindow() {
    BoardSurface& surface = context_.surface;
    surface.ClearToBackground();
    // With no game the cleared surface shows only its background, which needs no
    // picture of its own.
    if (board_.gblGameInProgress) {
        surface.Draw([this, &surface](QPainter& painter) {
            PaintBoard(painter, board_, surface.faces(), MarkPicture());
        });
    }
    keyboard_->Follow();
    ShowDealAgainWhenOver();
    surface.TellBoardChanged();
}

// Drawn when first needed, and again after a move to a screen of another density.
const QPixmap& GameTable::MarkPicture() {
    const qreal ratio = context_.surface.PictureRatio();
    if (markPicture_.isNull() || !qFuzzyCompare(markPicture_.devicePixelRatio(), ratio)) {
        markPicture_ = MakeMarkPicture(ratio);
    }
    return markPicture_;
}

void GameTable::ShowDealAgainWhenOver() {
    lblDealAgain->setVisible(!board_.gblGameInProgress && dealsLaid_ > 0);
}

bool GameTable::SoundOn() const {
    return context_.player.gblSoundOn;
}

void GameTable::PumpEvents() {
    QCoreApplication::processEvents();
}

void GameTable::ShowScore() {
    context_.status.ShowScore(tally_.gblGameScore);
    DescribeHandPanels();
}

void GameTable::ChargeEntryFee() {
    zandrel::ChargeEntryFee(context_.player);
    context_.savePlayerRecord();
    context_.status.ShowPlayerStatus(context_.player);
}

void GameTable::SetUndoEnabled(bool enabled) {
    context_.commands.Apply(enabled ? CommandMoment::PlayAccepted : CommandMoment::UndoDone);
}

void GameTable::CoverBoard() {
    pic_covercards->show();
    pic_covercards->raise();
}

void GameTable::UncoverBoard() {
    pic_covercards->hide();
}

namespace {

QRect AvailableScreen(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

int GameTable::WindowWidthTwips() const {
    return PixelsToTwips(context_.surface.layoutSize().width());
}

int GameTable::ScreenWidthTwips() const {
    return PixelsToTwips(AvailableScreen(context_.window).width());
}

GameTable::BusyScope::BusyScope(GameTable& table) : table_(table) {
    if (table_.busy_++ == 0) {
        table_.context_.window.setCursor(Qt::BusyCursor);
    }
}

GameTable::BusyScope::~BusyScope() {
    if (--table_.busy_ == 0) {
        table_.context_.window.unsetCursor();
        table_.SequenceEnded();
    }
}

}  // namespace zandrel

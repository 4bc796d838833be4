/*
 * Counts a finished game's score up before the player's eyes, row by row and bonus by bonus, and
 * then offers four ways to go on. The figures are worked out once in the constructor; Activate
 * runs the whole count as one long call that pumps events while it waits, and shows the buttons at
 * its end. Because events arrive during that call, counting_, moving_, Closing() and the
 * visibility of btnSameDeal decide whether a count may start or a click is taken. The running
 * score lives in the shared tally, which the final steps set, raise and read in that order.
 */
#include "scoring/qt/scoreboard_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QShowEvent>

#include "common/effects.h"
#include "common/money.h"
#include "players/player_record.h"
#include "players/player_saves.h"
#include "players/players_file.h"
#include "scoring/game_tally.h"
#include "scoring/player_money.h"
#include "scoring/qt/scoreboard_accessibility.h"
#include "scoring/qt/top_ten_window.h"
#include "scoring/top_ten.h"
#include "ui/announcer.h"
#include "ui/button_3d.h"
#include "ui/button_row.h"
#include "ui/colors.h"
#include "ui/dot_leader_label.h"
#include "ui/panel_3d.h"
#include "ui/shadow_copy.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/twips_rect.h"
#include "ui/window_motion.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

// Every part the main window plays in the steps is optional: a scoreboard shown
// on its own goes through them without it.
void Run(const std::function<void()>& hook) {
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (hook) {
        hook();
    }
}

// The window was designed 6060 x 6330 twips overall; the room inside
// its dialog frame is what the controls share.
constexpr int kInsideWidthTwips = DialogInsideWidthTwips(6060);
// The heights below are laid out by hand and must fit inside this one from top to bottom.
constexpr int kInsideHeightTwips = DialogInsideHeightTwips(6330);
constexpr int kBelowCentreTwips = 250;

// Nine rows of four columns.
constexpr int kNameWidthTwips = 2670;
constexpr int kCountWidthTwips = 570;
constexpr int kPointsWidthTwips = 1185;
constexpr int kTotalWidthTwips = 1150;
// Whatever width the four columns leave is split evenly, which centres the rows in the window.
constexpr int kRowsLeftTwips = (kInsideWidthTwips - kNameWidthTwips - kCountWidthTwips -
                                kPointsWidthTwips - kTotalWidthTwips) /
                               2;
constexpr int kAmountLeftTwips =
    kRowsLeftTwips + kNameWidthTwips + kCountWidthTwips + kPointsWidthTwips;
// Nine rows at a pitch of 300 start at 780 and the last one at 3180; with its height of 263 it
// ends at 3443, just above the game score line at 3540.
constexpr int kFirstRowTopTwips = 780;
constexpr int kRowPitchTwips = 300;
constexpr int kRowHeightTwips = 263;

constexpr int kGameScoreTopTwips = 3540;
constexpr int kBonusesTopTwips = 3840;
// The three bonus lines start at 4110, 4395 and 4680, and the last ends at 4943, before the final
// score at 5010. Another line or a wider pitch would run into it.
constexpr int kFirstBonusTopTwips = 4110;
constexpr int kBonusPitchTwips = 285;
constexpr int kFinalScoreTopTwips = 5010;
constexpr int kButtonTopTwips = 5460;
constexpr int kButtonHeightTwips = 390;

constexpr std::uint32_t kRowBack = 0x00808080;
constexpr std::uint32_t kRowText = 0x00E0E0E0;
constexpr std::uint32_t kHighlightBack = 0x0000C0C0;
constexpr std::uint32_t kHighlightText = 0x00FFFFFF;
constexpr std::uint32_t kAmountBack = 0x00303030;
constexpr std::uint32_t kAmountText = 0x0080FFFF;
constexpr std::uint32_t kShadowBar = 0x00404040;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// PlayOrWait passes this on with each sound it plays, so one value serves the whole count.
constexpr float kSoundlessStep = 0.1f;

// Builds the names of numbered controls, for example "Panel3D3(12)".
QString Indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

// A line that leads with dots to its amount keeps its caption's size: the dots give way.
QLabel* MakeLabel(QWidget* parent, const QString& name, std::uint32_t color, const QFont& font,
                  QRect area) {
    auto* label = new DotLeaderLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, BgrColor(color));
    label->setPalette(colors);
    label->setGeometry(area);
    return label;
}

// A line of text written twice, black over a white copy one pixel down and to the
// right, so it stands out of the grey shading.
std::array<QLabel*, 2> MakeShadowedLine(QWidget* parent, const char* name, const QFont& font,
                                        QRect area) {
    // The white copy is created first because later siblings are stacked above earlier ones. The
    // pair is returned with the black line at index 0, and ReadFiguresAloud relies on that.
    QLabel* lower = MakeLabel(parent, Indexed(name, 1), kWhite, font, area.translated(1, 1));
    MarkAsShadowCopy(*lower);
    QLabel* upper = MakeLabel(parent, Indexed(name, 0), palette::kBlack, font, area);
    return {upper, lower};
}

Panel3D* MakeAmountPanel(QWidget* parent, const char* name, QRect area, const QFont& font) {
    auto* panel = new Panel3D(parent, name);
    panel->setGeometry(area);
    panel->setFont(font);
    panel->setBackColor(BgrColor(kAmountBack));
    panel->setForeColor(BgrColor(kAmountText));
    panel->setBevelOuter(Panel3D::Bevel::Inset);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return panel;
}

}  // namespace

// context_ has to be initialised before sounds_, which takes its effects from it. The sound
// setting is asked for through a function, so it is read when needed and not fixed here.
frmScoreboard::frmScoreboard(const ScoreboardContext& context, ScoreboardHost host)
    : ButtonClosedDialog(&context.mainWindow,
                         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      sounds_(context_.effects, [this] { return context_.player.gblSoundOn; }),
      host_(std::move(host)),
      figures_(ScoreboardFiguresFor(context.tally, context.cardsOnBoard)) {
    // Before the name: naming a widget while assistive technology listens builds
    // its accessible interface, which must already be ours.
    InstallScoreboardAccessibility();
    setObjectName("frmScoreboard");
    setWindowTitle(tr("Final Scoreboard"));
    setModal(true);
    setFont(BoldFont(8.25));
    // The size is fixed before the controls are built, because BuildButtons places the waiting bar
    // by width() and height(), and PaintBackground fills the same area.
    setFixedSize(TwipsToPixels(kInsideWidthTwips), TwipsToPixels(kInsideHeightTwips));
    BuildControls();

    // The order counts: centre first, then move down by the offset, then correct the result
    // against the screen.
    WindowMotion::CenterOverMain(*this, context_.mainWindow);
    move(x(), y() + TwipsToPixels(kBelowCentreTwips));
    // Not past the foot of a screen with little room below the main window.
    WindowMotion::KeepOnScreen(*this, context_.mainWindow);
    PaintBackground(context_.mainWindow.devicePixelRatioF());
}

// The score table reports no QObject of its own, so Qt cannot drop it along with a widget; it is
// removed here by its id. An id of 0 means that nobody ever asked for the table.
frmScoreboard::~frmScoreboard() {
    if (scoreTableId_ != 0) {
        QAccessible::deleteAccessibleInterface(scoreTableId_);
    }
}

void frmScoreboard::BuildControls() {
    //: The window's heading; %1 is the program's name.
    const QString title = tr("%1 Scoreboard").arg(QCoreApplication::applicationName());
    const QRect titleArea = Twips(0, 150, kInsideWidthTwips, 480);
    // The black copy is made before the yellow title so that it lies beneath it.
    QLabel* shadow = MakeLabel(this, "lblProgramTitleBottom", palette::kBlack, BoldFont(18),
                               titleArea.translated(TwipsToPixels(30), TwipsToPixels(30)));
    MarkAsShadowCopy(*shadow);
    QLabel* titleTop =
        MakeLabel(this, "lblProgramTitleTop", palette::kYellow, BoldFont(18), titleArea);
    for (QLabel* label : {shadow, titleTop}) {
        label->setText(title);
        label->setAlignment(Qt::AlignCenter);
    }
    BuildHandRows();
    BuildTotalLines();
    BuildButtons();
    announcer_ = new Announcer(*this);
}

// Panel3D1 holds the hand names, while Panel3D3 holds the other three columns end to end in one
// array: counts first, then values, then totals. With nine hands, row 2 has its count at index 2,
// its value at 11 and its total at 20. The counting methods and ScoreTableItem use the same sum.
void frmScoreboard::BuildHandRows() {
    const int columnLefts[] = {kRowsLeftTwips + kNameWidthTwips,
                               kRowsLeftTwips + kNameWidthTwips + kCountWidthTwips,
                               kAmountLeftTwips};
    const int columnWidths[] = {kCountWidthTwips, kPointsWidthTwips, kTotalWidthTwips};
    const Qt::Alignment columnAlignments[] = {Qt::AlignCenter, Qt::AlignCenter,
                                              Qt::AlignRight | Qt::AlignVCenter};
    for (int row = 0; row < kHandKinds; ++row) {
        const int top = kFirstRowTopTwips + row * kRowPitchTwips;
        Panel3D1[row] = new Panel3D(this, Indexed("Panel3D1", row));
        Panel3D1[row]->setGeometry(Twips(kRowsLeftTwips, top, kNameWidthTwips, kRowHeightTwips));
        Panel3D1[row]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Panel3D1[row]->setCaption(" " + QString::fromStdString(ShownHandName(row)));
        for (int column = 0; column < 3; ++column) {
            const int index = row + column * kHandKinds;
            Panel3D3[index] = new Panel3D(this, Indexed("Panel3D3", index));
            Panel3D3[index]->setGeometry(
                Twips(columnLefts[column], top, columnWidths[column], kRowHeightTwips));
            Panel3D3[index]->setAlignment(columnAlignments[column]);
        }
        SetRowColors(row, kRowBack, kRowText);
        // Read once, through the score table.
        for (Panel3D* panel : {Panel3D1[row], Panel3D3[row], Panel3D3[row + kHandKinds],
                               Panel3D3[row + 2 * kHandKinds]}) {
            MarkAsShadowCopy(*panel);
        }
    }
}

// The table is built on the first request and found again by its id afterwards. It takes the panel
// pointers as they are at that moment, so BuildHandRows must have run before.
QAccessibleInterface* frmScoreboard::ScoreTableItem() {
    if (scoreTableId_ == 0) {
        // The columns go in as name, count, value and total, the order the accessible table gives
        // its cells.
        ScoreTableAccessible::Grid grid{};
        for (int row = 0; row < kHandKinds; ++row) {
            grid[row] = {Panel3D1[row], Panel3D3[row], Panel3D3[row + kHandKinds],
                         Panel3D3[row + 2 * kHandKinds]};
        }
        scoreTableId_ =
            QAccessible::registerAccessibleInterface(new ScoreTableAccessible(this, grid));
    }
    return QAccessible::accessibleInterface(scoreTableId_);
}

void frmScoreboard::BuildTotalLines() {
    const QFont lineFont = BoldFont(8.25);
    const QFont amountFont = BoldFont(9);
    // Leaves a gap of 60 twips between the end of a line and the amounts.
    const int lineWidth = kAmountLeftTwips - kRowsLeftTwips - 60;
    auto lineArea = [lineWidth](int top) {
        return Twips(kRowsLeftTwips, top, lineWidth, kRowHeightTwips);
    };
    auto amountArea = [](int top) {
        return Twips(kAmountLeftTwips, top, kTotalWidthTwips, kRowHeightTwips);
    };

    lblGameScore = MakeShadowedLine(this, "lblGameScore", lineFont, lineArea(kGameScoreTopTwips));
    //: A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the
    //: English.
    SetBonusLine(
        lblGameScore,
        tr("Game Score  . . . . . . . . . . . . . . . . . . . . . . . . . . . .").toStdString());
    pnlGameScore =
        MakeAmountPanel(this, "pnlGameScore", amountArea(kGameScoreTopTwips), amountFont);

    lblBonuses = MakeShadowedLine(this, "lblBonuses", BoldFont(9.75), lineArea(kBonusesTopTwips));
    //: The heading over the scoreboard's three bonus lines.
    SetBonusLine(lblBonuses, tr("BONUSES").toStdString());

    const int bonusTops[] = {kFirstBonusTopTwips, kFirstBonusTopTwips + kBonusPitchTwips,
                             kFirstBonusTopTwips + 2 * kBonusPitchTwips};
    lblDifferentHandsBonus =
        MakeShadowedLine(this, "lblDifferentHandsBonus", lineFont, lineArea(bonusTops[0]));
    pnlDifferentHandsBonus =
        MakeAmountPanel(this, "pnlDifferentHandsBonus", amountArea(bonusTops[0]), amountFont);
    lblCardsRemovedBonus =
        MakeShadowedLine(this, "lblCardsRemovedBonus", lineFont, lineArea(bonusTops[1]));
    pnlCardsRemovedBonus =
        MakeAmountPanel(this, "pnlCardsRemovedBonus", amountArea(bonusTops[1]), amountFont);
    lblTimerBonus = MakeShadowedLine(this, "lblTimerBonus", lineFont, lineArea(bonusTops[2]));
    pnlTimerBonus = MakeAmountPanel(this, "pnlTimerBonus", amountArea(bonusTops[2]), amountFont);

    lblFinalScore = MakeLabel(this, "lblFinalScore(0)", palette::kBlack, BoldFont(9),
                              Twips(kRowsLeftTwips, kFinalScoreTopTwips, lineWidth, 330));
    //: A scoreboard line; the dots lead to the amount on the right: keep the line as wide as the
    //: English.
    lblFinalScore->setText(tr("FINAL SCORE (Game Score + Bonuses) . . . . . . ."));
    FitLabelText(*lblFinalScore);
    // This panel starts 150 twips further left than the other amounts and is 150 wider, so its
    // right edge stays in line with theirs.
    pnlFinalScore = MakeAmountPanel(
        this, "pnlFinalScore",
        Twips(kAmountLeftTwips - 150, kFinalScoreTopTwips, kTotalWidthTwips + 150, 330),
        BoldFont(11.25));
    pnlFinalScore->setBackColor(BgrColor(palette::kMaroon));
    pnlFinalScore->setForeColor(BgrColor(palette::kYellow));
    pnlFinalScore->setBevelWidth(2);
}

void frmScoreboard::BuildButtons() {
    // The bar waits out of sight until the buttons come up on it.
    lblFormShadow = new QWidget(this);
    lblFormShadow->setObjectName("lblFormShadow");
    lblFormShadow->setAutoFillBackground(true);
    QPalette bar = lblFormShadow->palette();
    bar.setColor(QPalette::Window, BgrColor(kShadowBar));
    lblFormShadow->setPalette(bar);
    lblFormShadow->setGeometry(0, height(), width(), TwipsToPixels(kButtonHeightTwips + 60));

    constexpr int kButtonWidth = 1335;
    constexpr int kButtonGap = 75;
    //: A button of the scoreboard, whose four buttons' access keys differ from each other.
    const std::pair<const char*, QString> buttons[] = {{"btnNewDeal", tr("&New Deal")},
                                                       {"btnSameDeal", tr("&Same Deal")},
                                                       {"btnClose", tr("&Close Window")},
                                                       {"btnExit", tr("E&xit Game")}};
    // These pointers run parallel to the names and captions above; changing the order in one list
    // alone would put a button under the wrong member.
    Button3D** targets[] = {&btnNewDeal, &btnSameDeal, &btnClose, &btnExit};
    for (int i = 0; i < 4; ++i) {
        auto* button = new Button3D(this, buttons[i].first);
        button->setText(buttons[i].second);
        // Hidden buttons mean that the count is not finished: Activate and TakesClicks both look
        // at btnSameDeal for this.
        button->hide();
        *targets[i] = button;
    }
    LayOutButtonRow({btnNewDeal, btnSameDeal, btnClose, btnExit},
                    Twips(0, kButtonTopTwips, kInsideWidthTwips, kButtonHeightTwips),
                    TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonGap));
    connect(btnNewDeal, &Button3D::clicked, this, &frmScoreboard::OnNewDeal);
    connect(btnSameDeal, &Button3D::clicked, this, &frmScoreboard::OnSameDeal);
    connect(btnClose, &Button3D::clicked, this, &frmScoreboard::OnClose);
    SetEscapeButton(btnClose);
    connect(btnExit, &Button3D::clicked, this, &frmScoreboard::OnExit);
}

// The pixmap is made in device pixels and then told its ratio, so that painting in window units
// stays sharp on a dense screen.
void frmScoreboard::PaintBackground(qreal devicePixelRatio) {
    // 256 bands two units apart on a scale 512 units high: black at the top, white
    // at the bottom.
    background_ = QPixmap(size() * devicePixelRatio);
    background_.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&background_);
    const qreal unit = height() / 512.0;
    for (int c = 0; c <= 255; ++c) {
        // Each band is half a unit taller than its share, so that rounding leaves no gap before
        // the next one, which paints over the surplus. In a window 384 high a band's share is 1.5
        // and it is drawn 2 high.
        painter.fillRect(QRectF(0, 2 * c * unit, width(), 2 * unit + 0.5), QColor(c, c, c));
    }
}

// Both copies get the same text and are fitted again each time, since the wording changes while
// the bonuses are counted.
void frmScoreboard::SetBonusLine(std::array<QLabel*, 2>& labels, const std::string& text) {
    for (QLabel* label : labels) {
        label->setText(QString::fromStdString(text));
        FitLabelText(*label);
    }
}

void frmScoreboard::SetRowColors(int row, std::uint32_t back, std::uint32_t text) {
    for (Panel3D* panel : {Panel3D1[row], Panel3D3[row], Panel3D3[row + kHandKinds],
                           Panel3D3[row + 2 * kHandKinds]}) {
        panel->setBackColor(BgrColor(back));
        panel->setForeColor(BgrColor(text));
    }
}

// The count does not return to the event loop between steps, so events are processed here for the
// new colours to appear. Clicks and activations can therefore arrive in the middle of the count.
void frmScoreboard::HighlightScoreRow(int row) {
    SetRowColors(row, kHighlightBack, kHighlightText);
    QCoreApplication::processEvents();
}

void frmScoreboard::DimScoreRow(int row) {
    SetRowColors(row, kRowBack, kRowText);
    QCoreApplication::processEvents();
}

void frmScoreboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

bool frmScoreboard::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Queued, so the activation is dealt with before the count begins. Showing the window may
        // queue a second call, which Activate turns away.
        QMetaObject::invokeMethod(this, &frmScoreboard::Activate, Qt::QueuedConnection);
    }
    return QDialog::event(event);
}

void frmScoreboard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // The count pumps events; it runs once the dialog's own loop has taken over.
        QMetaObject::invokeMethod(this, &frmScoreboard::Activate, Qt::QueuedConnection);
    }
}

void frmScoreboard::PlayOrWait(const char* sound) {
    sounds_.PlayOrWait(sound, kSoundlessStep);
}

void frmScoreboard::Wait(float seconds) {
    context_.effects.WaitSeconds(seconds);
}

// The first test keeps the count to a single run. counting_ stops a call that arrives during the
// count, and the visible button stops one that comes later, such as when the window is activated
// again after another window closes. A hidden or closing window does not start to count.
void frmScoreboard::Activate() {
    if (counting_ || btnSameDeal->isVisible() || !isVisible() || Closing()) {
        return;
    }
    counting_ = true;
    // The bonus lines get their wording before the slide, so the window does not come in with them
    // blank.
    ShowBonusCaptions();
    context_.motion.SlideWindowIn(*this, "DOWN");
    PlayOrWait("ClickBg.wav");
    Run(host_.disableGameToolButtons);
    Wait(0.001f);
    // The steps from here on depend on their order: CountDifferentHands reads the captions that
    // CountHandRows writes, and ShowFinalScore sets the tally that PayClearedCardsBonus adds to.
    SweepRows();
    CountHandRows();
    CountGameScore();
    CountDifferentHands();
    CountCardsRemoved();
    CountTimerBonus();
    ShowFinalScore();
    PayClearedCardsBonus();
    // Written again because a bonus for cleared cards raises the tally without touching this
    // panel. With 5000 before and a bonus of 1000, the panel changes to 6000 here.
    pnlFinalScore->setCaption(MoneyText(context_.tally.gblGameScore) + " ");
    PlayOrWait("Message2.wav");
    // The money and the top-ten row were written when the game was won.
    Run(host_.showPlayerStatus);
    OfferButtons();
    ShowTopTenEntry();
    // Cleared only after the top-ten window has closed, so the buttons, though already visible,
    // take no clicks until then.
    counting_ = false;
}

void frmScoreboard::ShowBonusCaptions() {
    SetBonusLine(lblDifferentHandsBonus, DifferentHandsCaption());
    SetBonusLine(lblCardsRemovedBonus, CardsRemovedCaption());
    SetBonusLine(lblTimerBonus, TimerBonusCaption());
}

void frmScoreboard::SweepRows() {
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int step = 0; step < 2 * kHandKinds; ++step) {
            // The light runs down and back up. With nine rows, steps 0 to 8 light rows 0 to 8, and
            // steps 9 to 17 light rows 8 to 0, so the bottom row is lit twice in a row.
            const int row = step < kHandKinds ? step : 2 * kHandKinds - 1 - step;
            HighlightScoreRow(row);
            Wait(0.01f);
            DimScoreRow(row);
            Wait(0.01f);
        }
    }
}

// Fills each row from left to right while it is lit, with a sound and a short wait after each
// figure.
void frmScoreboard::CountHandRows() {
    for (int row = 0; row < kHandKinds; ++row) {
        const ScoreboardFigures::HandRow& hand = figures_.rows[row];
        HighlightScoreRow(row);
        // Written without digit grouping, which lets CountDifferentHands turn the caption back
        // into a number.
        Panel3D3[row]->setCaption(QString::number(hand.count));
        PlayOrWait("Message2.wav");
        Wait(0.025f);
        //: A scoreboard row reads "count x value = amount"; %1 is the hand's value in dollars.
        Panel3D3[row + kHandKinds]->setCaption(tr("x %1 =").arg(MoneyText(hand.points)));
        PlayOrWait("Message2.wav");
        Wait(0.025f);
        // The trailing spaces keep the right-aligned amount off the panel's edge.
        Panel3D3[row + 2 * kHandKinds]->setCaption(MoneyText(hand.total) + "  ");
        PlayOrWait("Message2.wav");
        Wait(0.03f);
        DimScoreRow(row);
    }
    Wait(0.15f);
}

void frmScoreboard::CountGameScore() {
    for (std::int32_t value : GameScoreCountUp(figures_.gameScore)) {
        pnlGameScore->setCaption(MoneyText(value) + " ");
        PlayOrWait("buttup.wav");
    }
    // The exact score is written after the loop, so the panel ends right whatever the last step of
    // the count-up was.
    pnlGameScore->setCaption(MoneyText(figures_.gameScore) + " ");
    PlayOrWait("scor1.wav");
    Wait(0.075f);
}

// Goes through the rows again and counts those whose shown count is above zero, raising the line
// and its amount with each one. Three such rows end at three times the bonus for a different hand.
// These rows stay highlighted afterwards, as nothing here dims them.
void frmScoreboard::CountDifferentHands() {
    int kinds = 0;
    for (int row = 0; row < kHandKinds; ++row) {
        QCoreApplication::processEvents();
        if (Panel3D3[row]->caption().toInt() <= 0) {
            // An empty caption also converts to 0, so a row that was never filled in would be
            // passed over.
            continue;
        }
        kinds += 1;
        sounds_.PlayIfSoundOn("Message2.wav");
        SetBonusLine(lblDifferentHandsBonus, DifferentHandsCaption(kinds));
        pnlDifferentHandsBonus->setCaption(
            MoneyText(kinds * ScoringConstants::gblDifferentHandBonus) + " ");
        HighlightScoreRow(row);
        Wait(0.15f);
    }
    PlayOrWait("scor1.wav");
    Wait(0.075f);
}

// Counts the cards up with the amount worked out for each step, then writes the final number and
// bonus from the figures.
void frmScoreboard::CountCardsRemoved() {
    for (int count : CardsRemovedCountUp(figures_.cardsRemoved)) {
        SetBonusLine(lblCardsRemovedBonus, CardsRemovedCaption(count));
        pnlCardsRemovedBonus->setCaption(MoneyText(count * ScoringConstants::gblCardRemovedBonus) +
                                         " ");
        PlayOrWait("buttup.wav");
    }
    SetBonusLine(lblCardsRemovedBonus, CardsRemovedCaption(figures_.cardsRemoved));
    pnlCardsRemovedBonus->setCaption(MoneyText(figures_.cardsRemovedBonus) + " ");
    PlayOrWait("scor1.wav");
    Wait(0.075f);
}

void frmScoreboard::CountTimerBonus() {
    // No time left, or a value below zero, shows a plain 0 with a sound of its own. Otherwise what
    // is left of the timer is itself the amount, with no factor applied.
    if (figures_.timerLeft < 1) {
        pnlTimerBonus->setCaption("0 ");
        PlayOrWait("bloop.wav");
    } else {
        for (std::int32_t value : TimerBonusCountUp(figures_.timerLeft)) {
            pnlTimerBonus->setCaption(MoneyText(value) + " ");
            PlayOrWait("buttup.wav");
        }
        pnlTimerBonus->setCaption(MoneyText(figures_.timerLeft) + " ");
        PlayOrWait("scor1.wav");
    }
    Wait(0.5f);
}

void frmScoreboard::ShowFinalScore() {
    // The tally is overwritten and not added to. It leaves out the bonus for cleared cards, which
    // PayClearedCardsBonus adds next; called the other way round, that bonus would be lost.
    context_.tally.gblGameScore = figures_.scoreBeforeCleared;
    PlayOrWait("UpGo4.wav");
    const QString score = MoneyText(context_.tally.gblGameScore) + " ";
    pnlFinalScore->setCaption(score);
    PlayOrWait("TWham.wav");
    // Five blinks of 0.1 seconds off and 0.1 on take about a second and end with the score
    // showing.
    for (int blink = 0; blink < 5; ++blink) {
        pnlFinalScore->setCaption(QString());
        Wait(0.1f);
        pnlFinalScore->setCaption(score);
        Wait(0.1f);
    }
    Wait(0.5f);
}

void frmScoreboard::PayClearedCardsBonus() {
    // Without an award the tally and the lines stay as they are.
    if (!figures_.cleared) {
        return;
    }
    const ClearedCardsAward& award = *figures_.cleared;
    // Adds to the shared tally, so this must run just once per game; the guard in Activate sees to
    // that.
    context_.tally.gblGameScore += award.bonus;
    PlayOrWait("ding.wav");
    const MessageRequest message = Notice(
        ClearedCardsMessage(award), tr("Cards Cleared").toStdString(), MessageIcon::Exclamation);
    context_.effects.ShowMessage(message);
    SetBonusLine(lblCardsRemovedBonus, CardsRemovedCaption(figures_.cardsRemoved, award.bonus));
    // The amount is the sum of both bonuses, while figures_ itself stays unchanged.
    pnlCardsRemovedBonus->setCaption(MoneyText(figures_.cardsRemovedBonus + award.bonus) + " ");
}

void frmScoreboard::ShowAndSavePlayer() {
    Run(host_.showPlayerStatus);
    SavePlayerThrough(context_.storage, context_.roster, context_.player);
}

// Runs after the last figure is written, because it takes the words from the labels and the
// amounts from the panels as they stand.
void frmScoreboard::ReadFiguresAloud() {
    const auto spoken = [](const QString& text) {
        QString words = text;
        // Removes runs of two or more dots with the spaces between them: "Game Score  . . . ."
        // becomes "Game Score". A single full stop in a caption stays.
        words.remove(QRegularExpression(QStringLiteral("(\\s*\\.){2,}")));
        return words.remove(QChar(0x00BB)).simplified();
    };
    const auto amount = [](const Panel3D* panel) { return panel->caption().simplified(); };
    const std::pair<QLabel*, Panel3D*> lines[] = {
        {lblGameScore[0], pnlGameScore},
        {lblDifferentHandsBonus[0], pnlDifferentHandsBonus},
        {lblCardsRemovedBonus[0], pnlCardsRemovedBonus},
        {lblTimerBonus[0], pnlTimerBonus},
        {lblFinalScore, pnlFinalScore}};
    QStringList said;
    for (const auto& [label, panel] : lines) {
        //: A scoreboard line as it is read out: %1 its words without the dots, %2 its amount.
        const QString line = tr("%1: %2").arg(spoken(label->text()), amount(panel));
        // The label now carries its amount as well, so the panel is marked as a copy to keep the
        // amount from being read twice.
        label->setAccessibleName(line);
        MarkAsShadowCopy(*panel);
        said << line;
    }
    announcer_->Announce(said.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

void frmScoreboard::OfferButtons() {
    ReadFiguresAloud();
    // The bar reaches from just above the buttons to the foot of the window, and each button is
    // raised over it.
    const int barTop = btnSameDeal->y() - TwipsToPixels(7);
    lblFormShadow->setGeometry(0, barTop, width(), height() - barTop);
    for (Button3D* button : {btnSameDeal, btnNewDeal, btnClose, btnExit}) {
        button->show();
        button->raise();
    }
    // The focus is set once the button is visible, and Enter then starts a new deal.
    btnNewDeal->setFocus();
    PlayOrWait("buttup.wav");
}

// Needs the tally with the cleared cards bonus already in it, since that score goes into the
// top-ten window. exec() returns when that window closes, and the focus is then given back to the
// first button.
void frmScoreboard::ShowTopTenEntry() {
    if (!context_.enteredTopTen) {
        return;
    }
    Wait(0.001f);
    frmTopTen topTen(this, {context_.topTen,
                            context_.dataFolder,
                            {context_.player.gblPlayerName, context_.tally.gblGameScore, false},
                            context_.player.gblSoundOn,
                            context_.effects,
                            context_.motion,
                            context_.mainWindow,
                            context_.storage});
    topTen.exec();
    btnNewDeal->setFocus();
}

// Each button handler asks this first. It refuses during the count, during a slide or a deal, and
// once the window is closing.
bool frmScoreboard::TakesClicks() const {
    return !counting_ && !moving_ && !Closing() && btnSameDeal->isVisible();
}

void frmScoreboard::LeaveUpwards() {
    sounds_.PlayIfSoundOn("message2.wav");
    // The flag covers the slide, so a second click that arrives meanwhile cannot start another way
    // out.
    moving_ = true;
    context_.motion.SlideWindowOut(*this, "UP");
    moving_ = false;
}

// The board under the window is cleared before it leaves: a new deal follows.
void frmScoreboard::LeaveForANewDeal() {
    // The hooks run before the slide, so the main window is enabled and its board already empty
    // when this window uncovers it.
    Run(host_.enableMainWindow);
    Run(host_.clearBoardSurface);
    LeaveUpwards();
}

// The choice is stored and the closing mark set before done() ends the dialog, so the caller finds
// the choice and a late activation or click is refused.
void frmScoreboard::CloseWith(Choice choice) {
    choice_ = choice;
    SetClosing(true);
    done(QDialog::Accepted);
}

// No deal is made here; the caller learns from the choice that one is wanted.
void frmScoreboard::OnNewDeal() {
    if (!TakesClicks()) {
        return;
    }
    LeaveForANewDeal();
    CloseWith(Choice::NewDeal);
}

void frmScoreboard::OnSameDeal() {
    if (!TakesClicks()) {
        return;
    }
    // The slide resets moving_ when it ends, which is why the flag has to be set again for the
    // deal.
    LeaveForANewDeal();
    // The deal below pumps events for a long while; no other button may start meanwhile.
    moving_ = true;
    Wait(0.15f);
    // The fee is charged before the player is shown and saved, so both carry the reduced money.
    // The cards are dealt after that, and the window closes last.
    ChargeEntryFee(context_.player);
    ShowAndSavePlayer();
    Run(host_.dealSameCards);
    moving_ = false;
    CloseWith(Choice::SameDeal);
}

void frmScoreboard::OnClose() {
    if (!TakesClicks()) {
        return;
    }
    // Enabled while this window is still there, so the main window can take over as soon as it
    // closes. The board is left as it is, since no deal follows.
    Run(host_.enableMainWindow);
    LeaveUpwards();
    CloseWith(Choice::CloseWindow);
    // The hook is read from this object after done() has returned, so the dialog must still exist
    // then.
    Run(host_.repaintMainWindow);
}

void frmScoreboard::OnExit() {
    if (!TakesClicks()) {
        return;
    }
    // Leaves without a sound or a slide, and ends this dialog before the main window is asked to
    // close.
    CloseWith(Choice::ExitGame);
    Run(host_.closeMainWindow);
}

}  // namespace zandrel

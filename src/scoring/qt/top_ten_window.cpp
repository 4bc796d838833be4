#include "scoring/qt/top_ten_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <cmath>

#include "common/effects.h"
#include "common/windows1252.h"
#include "scoring/top_ten_saves.h"
#include "ui/announcer.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/shadow_copy.h"
#include "ui/twips.h"
#include "ui/twips_rect.h"
#include "ui/window_motion.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

// The window was designed 6510 x 6180 twips overall; the room inside
// its dialog frame is what the controls share.
constexpr int kInsideWidthTwips = DialogInsideWidthTwips(6510);
constexpr int kInsideHeightTwips = DialogInsideHeightTwips(6180);

constexpr int kBelowMainTopTwips = 1400;
constexpr int kRightOfMainLeftTwips = 250;

constexpr int kTitleTopTwips = 300;
constexpr int kHeadingTopTwips = 1140;
constexpr int kFirstRowTopTwips = 1620;
constexpr int kRowPitchTwips = 240;
constexpr int kButtonTopTwips = 4740;
constexpr int kButtonHeightTwips = 435;

// Rank, name with its dots, score: the columns of the fixed-pitch rows. The
// score column holds the widest amount a score line can give, "-$2,147,483,648"
// and its trailing blank (the leading blank of a right-aligned amount may go).
// The heading starts where the names do, so "Score" stands over the amounts.
constexpr int kRankCharacters = 4;
constexpr int kNameCharacters = 30;
constexpr int kScoreCharacters = 16;
constexpr int kHeadingIndentCharacters = 5;

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kHeadingGreen = 0x00006000;
constexpr std::uint32_t kListShade = 0x00002800;

QFont RowFont() {
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(10);
    font.setBold(true);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, std::uint32_t color, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, BgrColor(color));
    label->setPalette(colors);
    return label;
}

void SetTextColor(QLabel& label, std::uint32_t color) {
    QPalette colors = label.palette();
    colors.setColor(QPalette::WindowText, BgrColor(color));
    label.setPalette(colors);
}

QString Shown(const std::string& singleByte) {
    return QString::fromStdString(Windows1252ToUtf8(singleByte));
}

QString Indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

}  // namespace

frmTopTen::frmTopTen(QWidget* parent, const TopTenContext& context)
    : ButtonClosedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      sounds_(context_.effects, [this] { return context_.soundOn; }) {
    setObjectName("frmTopTen");
    setWindowTitle(tr("Top Ten Scores"));
    setModal(true);
    setFont(BoldFont(8.25));
    setFixedSize(TwipsToPixels(kInsideWidthTwips), TwipsToPixels(kInsideHeightTwips));
    BuildControls();

    const QRect main = context_.mainWindow.frameGeometry();
    move(main.left() + TwipsToPixels(kRightOfMainLeftTwips),
         main.top() + TwipsToPixels(kBelowMainTopTwips));
    // A main window larger than the screen's room, or a small screen, would take
    // the list past the screen's edge.
    WindowMotion::KeepOnScreen(*this, context_.mainWindow);
    PaintBackground(context_.mainWindow.devicePixelRatioF());
    ShowList();
}

void frmTopTen::BuildControls() {
    //: The window's heading; %1 is the program's name.
    const QString title = tr("%1 Top Ten Scores").arg(QCoreApplication::applicationName());
    QLabel* shadow = MakeLabel(this, "lblProgramTitleBottom", palette::kBlack, BoldFont(18));
    MarkAsShadowCopy(*shadow);
    QLabel* titleTop = MakeLabel(this, "lblProgramTitleTop", palette::kYellow, BoldFont(18));
    for (QLabel* label : {shadow, titleTop}) {
        label->setText(title);
        label->setAlignment(Qt::AlignCenter);
    }
    titleTop->setGeometry(Twips(0, kTitleTopTwips, kInsideWidthTwips, 480));
    shadow->setGeometry(titleTop->geometry().translated(TwipsToPixels(30), TwipsToPixels(30)));

    const QFont rowFont = RowFont();
    // The width of n characters as the labels lay them out, fractions included.
    const QFontMetricsF metrics(rowFont);
    auto columns = [&metrics](int n) {
        return static_cast<int>(std::ceil(metrics.horizontalAdvance(QString(n, 'M'))));
    };
    const int listWidth =
        columns(kRankCharacters) + columns(kNameCharacters) + columns(kScoreCharacters);
    const int listLeft = (width() - listWidth) / 2;
    const int nameLeft = listLeft + columns(kRankCharacters);
    const int scoreLeft = nameLeft + columns(kNameCharacters);
    const int rowHeight = TwipsToPixels(kRowPitchTwips);

    auto* headingPanel = new Panel3D(this, "pnlHeading");
    headingPanel->setBackColor(BgrColor(kHeadingGreen));
    headingPanel->setBevelWidth(2);
    headingPanel->setGeometry(listLeft - 6, TwipsToPixels(kHeadingTopTwips), listWidth + 12,
                              TwipsToPixels(330));
    Label1 = MakeLabel(headingPanel, "Label1", kWhite, rowFont);
    //: The heading over the fixed-pitch columns of names and scores: the blanks put the column
    //: names over their columns. Keep it 42 characters, the second name ending at the last.
    Label1->setText(tr("Player                               Score"));
    const int headingLeft = 6 + columns(kHeadingIndentCharacters);
    Label1->setGeometry(headingLeft, 0, headingPanel->width() - headingLeft,
                        headingPanel->height());
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (int row = 0; row < kTopTenRows; ++row) {
        const int top = TwipsToPixels(kFirstRowTopTwips + row * kRowPitchTwips);
        Label5[row] = MakeLabel(this, Indexed("Label5", row), palette::kYellow, rowFont);
        Label5[row]->setText(QString::fromStdString(TopTenRankText(row)));
        Label5[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label5[row]->setGeometry(listLeft, top, nameLeft - listLeft, rowHeight);
        Label3[row] = MakeLabel(this, Indexed("Label3", row), kWhite, rowFont);
        Label3[row]->setGeometry(nameLeft, top, scoreLeft - nameLeft, rowHeight);
        Label4[row] = MakeLabel(this, Indexed("Label4", row), kWhite, rowFont);
        Label4[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label4[row]->setGeometry(scoreLeft, top, listLeft + listWidth - scoreLeft, rowHeight);
    }

    constexpr int kButtonWidth = 1800;
    constexpr int kButtonGap = 420;
    constexpr int kButtonsLeft = (kInsideWidthTwips - 2 * kButtonWidth - kButtonGap) / 2;
    btnOK = new Button3D(this, "btnOK");
    btnOK->setText(tr("&OK"));
    btnOK->setGeometry(Twips(kButtonsLeft, kButtonTopTwips, kButtonWidth, kButtonHeightTwips));
    btnResetScores = new Button3D(this, "btnResetScores");
    btnResetScores->setText(tr("&Reset Scores"));
    btnResetScores->setGeometry(Twips(kButtonsLeft + kButtonWidth + kButtonGap, kButtonTopTwips,
                                      kButtonWidth, kButtonHeightTwips));
    connect(btnOK, &Button3D::clicked, this, &frmTopTen::OnOk);
    connect(btnResetScores, &Button3D::clicked, this, &frmTopTen::OnResetScores);
    // Tab never rests on the button that wipes the scores, so an Enter meant for
    // OK cannot press it; its access key still reaches it, and it still asks.
    btnResetScores->setFocusPolicy(Qt::ClickFocus);
    announcer_ = new Announcer(*this);
    btnOK->setFocus();
}

void frmTopTen::PaintBackground(qreal devicePixelRatio) {
    // Bands three units apart on a scale 512 units high, from dark green at the
    // top; the bands that would fall below the window are not seen.
    background_ = QPixmap(size() * devicePixelRatio);
    background_.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&background_);
    const qreal unit = height() / 512.0;
    for (int c = 50; c <= 300; ++c) {
        const qreal top = 3 * (c - 50) * unit;
        if (top >= height()) {
            break;
        }
        painter.fillRect(QRectF(0, top, width(), 3 * unit), QColor(0, qMin(c, 255), 0));
    }
    // A darker tablet behind the rows keeps the white names readable on the bright
    // lower half.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(BgrColor(0x0000A000), 1.5));
    QColor shade = BgrColor(kListShade);
    shade.setAlpha(170);
    painter.setBrush(shade);
    // The tablet takes in the heading and the ten rows.
    const QWidget* heading = Label1->parentWidget();
    const QRect rows(heading->x(), heading->y(), heading->width(),
                     Label5[kTopTenRows - 1]->geometry().bottom() - heading->y());
    painter.drawRoundedRect(QRectF(rows).adjusted(-8, -8, 8, 8), 8, 8);
}

void frmTopTen::ShowList() {
    SortTopTen(context_.list);
    const int listed = ListedTopTenRows(context_.list);
    for (int row = 0; row < kTopTenRows; ++row) {
        const TopTenEntry& entry = context_.list.gblTopTen[row];
        const bool shown = row < listed;
        Label3[row]->setText(shown ? Shown(TopTenNameText(entry.name)) : QString());
        // Read as the name alone: no dots, and a place nobody has won yet said so.
        Label3[row]->setAccessibleName(!shown ? QString()
                                       : entry.name == DefaultTopTen().gblTopTen[0].name
                                           ? tr("no one yet")
                                           : Shown(entry.name));
        Label4[row]->setText(shown ? QString::fromStdString(TopTenScoreText(entry.score))
                                   : QString());
    }
    highlighted_ = HighlightedTopTenRow(context_.list, context_.viewer);
    for (int row = 0; row < kTopTenRows; ++row) {
        const std::uint32_t color = highlighted_ == row ? palette::kYellow : kWhite;
        SetTextColor(*Label3[row], color);
        SetTextColor(*Label4[row], color);
    }
}

void frmTopTen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void frmTopTen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A restore from the task bar is the window system's show, not a new showing.
    if (event->spontaneous() || slidInThisShowing_) {
        return;
    }
    slidInThisShowing_ = true;
    SetClosing(false);
    // The slide pumps events; it runs once the dialog's own loop has taken over.
    QMetaObject::invokeMethod(this, &frmTopTen::SlideIn, Qt::QueuedConnection);
}

void frmTopTen::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        slidInThisShowing_ = false;
    }
}

void frmTopTen::SlideIn() {
    if (!isVisible() || busy_) {
        return;
    }
    busy_ = true;
    context_.motion.SlideWindowIn(*this, "RIGHT");
    busy_ = false;
    btnOK->repaint();
    AnnounceRank();
}

void frmTopTen::AnnounceRank() {
    if (!highlighted_ || context_.viewer.gblPlayerName.empty()) {
        return;
    }
    const TopTenEntry& entry = context_.list.gblTopTen[*highlighted_];
    if (entry.name != context_.viewer.gblPlayerName) {
        //: Said as the top ten opens on its leader; %1 the leader's name, %2 the score.
        announcer_->Announce(
            tr("The leader is %1, with %2.").arg(Shown(entry.name), MoneyText(entry.score)));
        return;
    }
    //: Said as the top ten opens on the player's row; %1 is the place (1 to 10), %2 the score.
    announcer_->Announce(tr("You are number %1 in the top ten, with %2.")
                             .arg(*highlighted_ + 1)
                             .arg(MoneyText(entry.score)));
}

void frmTopTen::OnOk() {
    if (busy_) {
        return;
    }
    sounds_.PlayIfSoundOn("message2.wav");
    busy_ = true;
    context_.motion.SlideWindowOut(*this, "LEFT");
    busy_ = false;
    SetClosing(true);
    done(QDialog::Accepted);
}

void frmTopTen::OnResetScores() {
    if (busy_) {
        return;
    }
    const MessageRequest question = Question(
        tr("Are you sure you want to reset the list of Top Ten High Scores?").toStdString(),
        tr("Reset High Scores?").toStdString());
    busy_ = true;
    const MessageAnswer answer = context_.effects.ShowMessage(question);
    busy_ = false;
    if (answer != MessageAnswer::Yes) {
        return;
    }
    ResetTopTenThrough(context_.storage, context_.dataFolder, context_.list);
    ShowList();
}

}  // namespace zandrel

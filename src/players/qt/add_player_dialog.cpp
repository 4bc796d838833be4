#include "players/qt/add_player_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStringList>
#include <QValidator>
#include <algorithm>
#include <functional>

#include "common/effects.h"
#include "common/text_lines.h"
#include "common/windows1252.h"
#include "players/player_record.h"
#include "players/players_file.h"
#include "players/qt/player_pictures.h"
#include "ui/accessible_notice.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/twips.h"
#include "ui/widget_pixmap.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

// Lets through only characters that the roster's single-byte set holds and that
// a name may carry: nothing typed or pasted can be mangled in the files. What it
// turns away is handed to `refused`, so the player learns why a key did nothing.
class StorableNameValidator : public QValidator {
  public:
    StorableNameValidator(QObject* parent, std::function<void(const QString&)> refused)
        : QValidator(parent), refused_(std::move(refused)) {}

    // Invalid makes the line edit undo the whole edit, so one unfit character in a pasted text
    // turns all of it away. Empty text is Acceptable, so Enter works in an empty box too.
    State validate(QString& input, int&) const override {
        QString unstorable;
        // Goes by code points, not UTF-16 units, so a character stored as a surrogate pair is
        // reported once and whole.
        for (const char32_t codePoint : input.toUcs4()) {
            unsigned char code = 0;
            if (!CodePointToWindows1252(codePoint, code) || !IsStorableNameByte(code)) {
                const QString character = QString::fromUcs4(&codePoint, 1);
                if (!unstorable.contains(character)) {
                    unstorable += character;
                }
            }
        }
        if (unstorable.isEmpty()) {
            return Acceptable;
        }
        refused_(unstorable);
        return Invalid;
    }

  private:
    std::function<void(const QString&)> refused_;
};

// How a refused character is named: a visible one as itself, a control or blank
// one by its code, which is all a player could recognise it by.
QString Shown(const QString& character) {
    const char32_t codePoint = character.toUcs4().value(0);
    const bool visible =
        character.size() > 0 && character.at(0).isPrint() && !character.at(0).isSpace();
    if (visible || QChar::requiresSurrogates(codePoint)) {
        //: A character refused in a name, quoted as the language quotes; %1 is the character.
        return QCoreApplication::translate("zandrel::frmAddPlayer", "“%1”").arg(character);
    }
    return QString("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QChar('0')).toUpper();
}

// Gives an empty text when a character has no single-byte code; OnOk then ends as if no name was
// given.
std::string ToSingleByte(const QString& text) {
    std::string bytes;
    return Utf8ToWindows1252(text.toStdString(), bytes) ? bytes : std::string();
}

}  // namespace

frmAddPlayer::frmAddPlayer(const PlayerWindowsContext& context, QWidget* parent)
    : QDialog(parent ? parent : &context.mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      sounds_(context_.effects, [this] { return context_.player.gblSoundOn; }) {
    setObjectName("frmAddPlayer");
    setWindowTitle(tr("Add Player's Name"));
    setFixedSize(TwipsToPixels(5295), TwipsToPixels(2055));
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, BgrColor(0x00C0FFC0));
    setPalette(shade);

    // The box says what it asks for inside itself: without a window manager's
    // title bar its caption is never seen.
    auto* prompt = new QLabel(tr("Type the new player's name:"), this);
    prompt->setObjectName("lblPrompt");
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);
    QPalette ink = prompt->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    prompt->setPalette(ink);
    prompt->setGeometry(TwipsToPixels(1500), TwipsToPixels(90), TwipsToPixels(3480),
                        TwipsToPixels(315));
    prompt->setWordWrap(true);

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    const int side = TwipsToPixels(1200);
    picture->setPixmap(DrawNewPlayerPicture(side, devicePixelRatioF()));
    picture->setGeometry(TwipsToPixels(150), TwipsToPixels(150), side, side);

    txtPlayerName_ = new QLineEdit(this);
    txtPlayerName_->setObjectName("txtPlayerName");
    txtPlayerName_->setMaxLength(23);
    txtPlayerName_->setValidator(new StorableNameValidator(
        txtPlayerName_, [this](const QString& refused) { ShowRefused(refused); }));
    txtPlayerName_->setGeometry(TwipsToPixels(1500), TwipsToPixels(420), TwipsToPixels(3480),
                                TwipsToPixels(375));
    prompt->setBuddy(txtPlayerName_);

    lblRefused_ = new QLabel(this);
    lblRefused_->setObjectName("lblRefused");
    QFont small = lblRefused_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblRefused_->setFont(small);
    lblRefused_->setPalette(ink);
    lblRefused_->setGeometry(TwipsToPixels(1500), TwipsToPixels(810), TwipsToPixels(3480),
                             TwipsToPixels(255));
    // Enter in the name box is taken as the Ok button.
    connect(txtPlayerName_, &QLineEdit::returnPressed, this, &frmAddPlayer::OnOk);

    const QString captions[] = {tr("&Ok"), tr("&Cancel")};
    for (int i = 0; i < 2; ++i) {
        btnOkCancel_[i] = new Button3D(this, QString("btnOkCancel(%1)").arg(i));
        btnOkCancel_[i]->setText(captions[i]);
        btnOkCancel_[i]->setGeometry(TwipsToPixels(1500 + 1800 * i), TwipsToPixels(1080),
                                     TwipsToPixels(1500), TwipsToPixels(495));
    }
    connect(btnOkCancel_[0], &QAbstractButton::clicked, this, &frmAddPlayer::OnOk);
    connect(btnOkCancel_[1], &QAbstractButton::clicked, this, &frmAddPlayer::OnCancel);

    GrowForPrompt(*prompt);

    const QRect main = context.mainWindow.geometry();
    move(main.x() + TwipsToPixels(100), main.y() + TwipsToPixels(1300));
    txtPlayerName_->setFocus();
}

// A longer language's prompt wraps onto more lines; the box grows by their height, and what
// stands below the prompt moves down with it.
void frmAddPlayer::GrowForPrompt(QLabel& prompt) {
    const int extra = prompt.heightForWidth(prompt.width()) - prompt.height();
    if (extra <= 0) {
        return;
    }
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->y() >= prompt.geometry().bottom()) {
            control->move(control->x(), control->y() + extra);
        }
    }
    prompt.resize(prompt.width(), prompt.height() + extra);
    setFixedSize(width(), height() + extra);
}

void frmAddPlayer::ShowRefused(const QString& characters) {
    QStringList shown;
    for (const char32_t codePoint : characters.toUcs4()) {
        shown << Shown(QString::fromUcs4(&codePoint, 1));
    }
    const QString text = tr("Not allowed in a name: %1").arg(shown.join(' '));
    // Pressing the same refused key again changes nothing, so it is not announced a second time.
    if (lblRefused_->text() == text) {
        return;
    }
    lblRefused_->setText(text);
    // The players file keeps names in the letters of Western European languages.
    lblRefused_->setToolTip(
        tr("Player names can use the letters, digits and signs of Western European languages."));
    // The name is set before the event is sent, so a screen reader that asks for it on the event
    // gets the new text.
    lblRefused_->setAccessibleName(text);
    QAccessibleEvent changed(lblRefused_, QAccessible::NameChanged);
    NotifyAssistiveTechnology(changed);
}

std::string frmAddPlayer::AskForNewName(const PlayerWindowsContext& context) {
    frmAddPlayer dialog(context);
    // Returns once Leave has called done(); the name is then copied out before the dialog is
    // destroyed.
    dialog.exec();
    return dialog.gblPlayerName();
}

void frmAddPlayer::paintEvent(QPaintEvent*) {
    // Yellow at the top fading to black, in bands of a 512-unit-high scale.
    if (!FitsWidget(background_, *this)) {
        // The bands are kept in a pixmap and drawn again only when it no longer fits the widget.
        background_ = WidgetSizedPixmap(*this);
        background_.fill(Qt::black);
        QPainter bands(&background_);
        const double unit = height() / 512.0;
        for (int i = 256, y = 0; i >= 0; --i, y += 2) {
            // The loop starts at 256 to fill the scale, but a colour channel ends at 255. Halfway
            // down, at y = 256, the level is 128.
            const int level = std::min(i, 255);
            // The extra pixel overlaps the next band, so fractional edges leave no dark gaps.
            bands.fillRect(QRectF(0, y * unit, width(), 2 * unit + 1), QColor(level, level, 0));
        }
    }
    QPainter(this).drawPixmap(0, 0, background_);
}

void frmAddPlayer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!grown_) {
        // Set before the motion starts, so a further show event does not grow the window again.
        grown_ = true;
        const QScopedValueRollback moving(moving_, true);
        context_.motion.GrowWindow(*this, "DOWN");
    }
}

void frmAddPlayer::OnOk() {
    if (moving_) {
        return;
    }
    const std::string typed = ToSingleByte(txtPlayerName_->text());
    const std::string name(TrimBlanks(typed));
    if (context_.roster.HasPlayerNamed(name)) {
        //: %1 is the player's name.
        const MessageRequest refusal =
            Notice(tr("A player by the name of  %1 already exists.")
                       .arg(QString::fromStdString(Windows1252ToUtf8(name)))
                       .toStdString(),
                   tr("Player Name Already Exists").toStdString(), MessageIcon::Critical);
        context_.effects.ShowMessage(refusal);
        txtPlayerName_->setFocus();
        txtPlayerName_->selectAll();
        return;
    }
    chosenName_ = name;
    Leave();
}

void frmAddPlayer::OnCancel() {
    if (moving_) {
        return;
    }
    chosenName_.clear();
    Leave();
}

// Esc arrives here from QDialog; going through OnCancel gives it the same clearing, sound and
// motion as the button.
void frmAddPlayer::reject() {
    OnCancel();
}

void frmAddPlayer::Leave() {
    sounds_.PlayIfSoundOn("message2.wav");
    {
        const QScopedValueRollback moving(moving_, true);
        context_.motion.ShrinkWindow(*this, "UP");
    }
    done(chosenName_.empty() ? Rejected : Accepted);
}

}  // namespace zandrel

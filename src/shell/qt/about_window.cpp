#include "shell/qt/about_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "board/card_library/card_identity.h"
#include "board/qt/card_fan_picture.h"
#include "common/effects.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/shadow_copy.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

// Designed 6645 x 5475 twips overall, inside a fixed dialog frame.
constexpr int kInsideWidth = DialogInsideWidthTwips(6645) / kTwipsPerPixel;
constexpr int kInsideHeight = DialogInsideHeightTwips(5475) / kTwipsPerPixel;
constexpr int kMargin = 18;
constexpr int kPictureSide = 136;
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;

// The label belongs to its parent, which deletes it. The object name matters beyond styling: the
// constructor finds the two title labels by it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget& owner, const QWidget& mainWindow, Effects& effects, bool soundOn,
                   std::function<void()> checkForUpdates)
    : ButtonClosedDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      sounds_(effects, [soundOn] { return soundOn; }),
      checkForUpdates_(std::move(checkForUpdates)) {
    const QString product = QCoreApplication::applicationName();
    setObjectName("frmAbout");
    //: The window's title; %1 is the program's name.
    setWindowTitle(tr("About %1").arg(product));
    setModal(true);
    setFixedSize(kInsideWidth, kInsideHeight);
    BuildControls();

    WindowMotion::CenterOverMain(*this, mainWindow);
    PaintBackground();
    findChild<QLabel*>("lblProgramTitleTop")->setText(product);
    findChild<QLabel*>("lblProgramTitleBottom")->setText(product);
}

void frmAbout::BuildControls() {
    QFont titleFont("Liberation Sans");
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    const QRect titleArea(kMargin, 44, kInsideWidth - 2 * kMargin - kPictureSide, 48);
    QLabel* shadow = MakeLabel(this, "lblProgramTitleBottom", titleFont, Qt::black);
    MarkAsShadowCopy(*shadow);
    shadow->setGeometry(titleArea.translated(TwipsToPixels(30), TwipsToPixels(30)));
    QLabel* title = MakeLabel(this, "lblProgramTitleTop", titleFont, BgrColor(kLightCyan));
    title->setGeometry(titleArea);

    QFont versionFont("Liberation Sans");
    versionFont.setPointSizeF(11);
    versionFont.setBold(true);
    lblVersion_ = MakeLabel(this, "lblVersion", versionFont, BgrColor(kLightCyan));
    lblVersion_->setGeometry(kMargin + 2, titleArea.bottom() + 8, titleArea.width(), 24);

    QFont descriptionFont("Liberation Sans");
    descriptionFont.setPointSizeF(10.5);
    descriptionFont.setItalic(true);
    QLabel* description = MakeLabel(this, "lblDescription", descriptionFont, BgrColor(kLightCyan));
    description->setText(tr("Solitaire played with poker hands."));
    description->setGeometry(kMargin + 2, lblVersion_->geometry().bottom() + 28,
                             kInsideWidth - 2 * kMargin, 24);

    auto* image = new QLabel(this);
    image->setObjectName("Image1(1)");
    image->setPixmap(CardFanPicture(
        {PlainCardId(1, Suit::Spades), kFirstDealtJoker, PlainCardId(13, Suit::Hearts)}, 84,
        kPictureSide, devicePixelRatioF()));
    image->setGeometry(kInsideWidth - kMargin - kPictureSide, kMargin, kPictureSide, kPictureSide);

    btnOk_ = new Button3D(this, "btnOk");
    //: A button of the About window, whose two buttons' access keys differ from each other.
    btnOk_->setText(tr("&OK"));
    const QSize okSize(TwipsToPixels(1335), TwipsToPixels(435));
    btnOk_->setGeometry(QRect(
        QPoint(kInsideWidth - kMargin - okSize.width(), kInsideHeight - kMargin - okSize.height()),
        okSize));

    auto* btnCheckForUpdates = new QPushButton(tr("Check for &Updates Online ..."), this);
    btnCheckForUpdates->setObjectName("btnCheckForUpdates");
    QFont small("Arial");
    small.setPointSize(9);
    btnCheckForUpdates->setFont(small);
    btnCheckForUpdates->setGeometry(kMargin, btnOk_->y(), TwipsToPixels(3000), okSize.height());
    FitButtonText(*btnCheckForUpdates);
    // Never the dialog's default: Enter belongs to whichever button shows the
    // focus, and with OK focused a default would run the update check instead.
    btnCheckForUpdates->setAutoDefault(false);
    btnCheckForUpdates->installEventFilter(this);

    connect(btnOk_, &Button3D::clicked, this, &frmAbout::CloseWindow);
    connect(btnCheckForUpdates, &QPushButton::clicked, this, [this] {
        if (checkForUpdates_) {
            checkForUpdates_();
        }
        // Back from the check, Enter closes the window rather than checking again.
        btnOk_->setFocus();
    });
    btnOk_->setFocus();
}

void frmAbout::PaintBackground() {
    // 256 bands two units high on a scale 512 units high: bright blue at the top,
    // black at the bottom, filling the window exactly.
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels and marked with the ratio, so painting below goes on in logical
    // units and stays sharp on dense screens.
    background_ = QPixmap(size() * ratio);
    background_.setDevicePixelRatio(ratio);
    QPainter painter(&background_);
    const qreal unit = height() / 512.0;
    qreal y = 0;
    for (int b = 255; b >= 0; --b) {
        // The extra unit of height overlaps the next band and hides seams from rounding. In a
        // window 512 high the first band covers 0 to 3 and the second, starting at 2, paints over
        // the surplus.
        painter.fillRect(QRectF(0, y * unit, width(), 2 * unit + 1), QColor(0, 0, b));
        y += 2;
    }
}

// Enter on the focused update button presses it, as Enter does on OK.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both Enter keys count. Repeats from a key held down are left out, so that one long press
        // starts one check.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            // The cast holds because BuildControls installs this filter on the update button
            // alone.
            static_cast<QPushButton*>(watched)->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Refreshes the version on activation and still passes the event on, so that QDialog does its own
// work with it.
bool frmAbout::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Activate();
    }
    return QDialog::event(event);
}

void frmAbout::Activate() {
    //: %1 is the program's version number.
    lblVersion_->setText(tr("Version %1").arg(QCoreApplication::applicationVersion()));
    // Draws the button at once instead of waiting for the next paint event.
    btnOk_->repaint();
}

void frmAbout::CloseWindow() {
    // The sound lets other clicks through; the window closes once.
    if (Closing()) {
        return;
    }
    SetClosing(true);
    sounds_.PlayIfSoundOn("message2.wav");
    done(Accepted);
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, background_);
}

}  // namespace zandrel

#include "shell/qt/example_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>

#include "board/card_library/qt/card_faces.h"
#include "common/effects.h"
#include "shell/qt/example_picture.h"
#include "ui/button_3d.h"
#include "ui/colors.h"
#include "ui/twips.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

// Designed 10575 x 7095 twips overall; inside a fixed single frame (3-pixel borders,
// a 19-pixel caption) the picture, the tip and the button share what is left.
constexpr int kInsideWidth = DialogInsideWidthTwips(10575) / kTwipsPerPixel;
constexpr int kInsideHeight = DialogInsideHeightTwips(7095) / kTwipsPerPixel;
constexpr int kMargin = 5;
constexpr int kPictureHeight = 336;
// Blue stands in the higher byte and red in the lowest: blue 00, green FF, red FF.
constexpr std::uint32_t kYellow = 0x0000FFFF;

}  // namespace

frmExample::frmExample(QWidget& owner, Effects& effects)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      effects_(effects) {
    setObjectName("frmExample");
    setWindowTitle(tr("Example"));
    setModal(true);
    setFixedSize(kInsideWidth, kInsideHeight);
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, BgrColor(palette::kNavy));
    setPalette(navy);

    const QSize pictureSize(kInsideWidth - 2 * kMargin, kPictureHeight);
    Image1_ = new QLabel(this);
    Image1_->setObjectName("Image1");
    Image1_->setGeometry(QRect(QPoint(kMargin, kMargin), pictureSize));
    CardFaces faces;
    Image1_->setPixmap(MakeExamplePicture(faces, pictureSize, owner.devicePixelRatioF()));
    Image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1_->setLineWidth(0);
    Image1_->installEventFilter(this);

    //: Under a picture of the board with two tens marked.
    auto* lblHelpTips = new QLabel(
        tr("In the above example, you would LEFT click once on each of the 10's, then "
           "RIGHT click to make the play.  The 10's will be removed, and the cards above "
           "them will drop down to fill in the holes."),
        this);
    lblHelpTips->setObjectName("lblHelpTips");
    // Read with the keys that do the same, for a player who plays without the mouse.
    lblHelpTips->setAccessibleName(
        lblHelpTips->text() + QLatin1Char(' ') +
        tr("With the keyboard, you would move the frame onto each of the 10's with the arrow "
           "keys and press Space on each, then press Enter to make the play."));
    QFont tipFont("Arial");
    tipFont.setPointSizeF(9.75);
    tipFont.setBold(true);
    lblHelpTips->setFont(tipFont);
    lblHelpTips->setWordWrap(true);
    QPalette yellow = lblHelpTips->palette();
    yellow.setColor(QPalette::WindowText, BgrColor(kYellow));
    lblHelpTips->setPalette(yellow);

    btnClose_ = new Button3D(this, "btnClose");
    btnClose_->setText(tr("&Close"));
    const QSize buttonSize(TwipsToPixels(1335), TwipsToPixels(435));
    const int belowPicture = Image1_->geometry().bottom() + 1 + kMargin;
    btnClose_->setGeometry(QRect(
        QPoint(width() - kMargin - buttonSize.width(), height() - kMargin - buttonSize.height()),
        buttonSize));
    lblHelpTips->setGeometry(kMargin + 4, belowPicture, btnClose_->x() - 2 * kMargin - 8,
                             height() - belowPicture - kMargin);
    connect(btnClose_, &Button3D::clicked, this, &frmExample::CloseWindow);
    btnClose_->setFocus();

    // Over the window the quick start was opened from, usually the board the picture
    // illustrates, so the quick start stays in sight beside it.
    const QWidget* behind = owner.parentWidget() ? owner.parentWidget()->window() : &owner;
    WindowMotion::CenterOverMain(*this, *behind);
}

void frmExample::ClickPicture() {
    const MessageRequest message =
        Notice(tr("This is only a picture to provide an example.").toStdString(), {},
               MessageIcon::Information);
    effects_.ShowMessage(message);
}

void frmExample::CloseWindow() {
    // Set before done(), so that a close event sent on the way out is accepted.
    closingByButton_ = true;
    done(Accepted);
}

bool frmExample::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of the left button and consumes it; other events, including other
    // buttons, take the usual path.
    if (watched == Image1_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ClickPicture();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Escape closes the picture as its Close button does.
void frmExample::reject() {
    // Goes through CloseWindow, so Escape sets the flag too and the dialog's result is Accepted,
    // the same as for the button.
    CloseWindow();
}

// The window manager's close box, where it draws one, closes it as Escape does.
void frmExample::closeEvent(QCloseEvent* event) {
    if (closingByButton_) {
        event->accept();
        return;
    }
    event->ignore();
    if (event->spontaneous()) {
        QMetaObject::invokeMethod(this, &frmExample::reject, Qt::QueuedConnection);
    }
}

}  // namespace zandrel

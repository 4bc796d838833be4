/*
 * Paints a bevelled push button and, when tied to an action, follows that action's enabled state
 * and triggers it on a click. The picture comes from a stored drawing function that runs during
 * painting; its result is cached with a greyed copy, and both are dropped when the function is
 * replaced or the pixel ratio changes. Pressed or checked state decides the bevel and shifts the
 * contents. Sizing, fitting and drawing the caption all treat the mnemonic marker alike, so
 * measured and painted text agree.
 */
#include "ui/button_3d.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>

#include "ui/panel_3d.h"
#include "ui/text_fit.h"

namespace zandrel {

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

QPixmap Greyed(const QPixmap& picture) {
    if (picture.isNull()) {
        return {};
    }
    // The loop below reads each scan line as QRgb values, which only holds for a 32-bit format
    // such as this one.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The grey is squeezed into 96 to 223: black gives 0 / 2 + 96 = 96, white gives 127 +
            // 96 = 223. Full opacity, 255, becomes 127.
            const int grey = qGray(line[x]) / 2 + 96;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    QPixmap greyed = QPixmap::fromImage(image);
    // With the same ratio the greyed copy keeps the size on screen that paintEvent centres by.
    greyed.setDevicePixelRatio(picture.devicePixelRatio());
    return greyed;
}
}  // namespace

Button3D::Button3D(QWidget* parent, const QString& objectName) : QAbstractButton(parent) {
    setObjectName(objectName);
    // Moves must arrive with no mouse button held, or mouseMoveEvent could not report hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Button3D::setPicture(std::function<QPixmap(qreal devicePixelRatio)> draw) {
    drawPicture_ = std::move(draw);
    picture_ = QPixmap();
    disabledPicture_ = QPixmap();
    update();
}

// Calls the drawing function unchecked, so one must be set; paintEvent tests for it first. A
// function that returns a null picture is called again at the next paint.
const QPixmap& Button3D::Picture() {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || !qFuzzyCompare(picture_.devicePixelRatio(), ratio)) {
        picture_ = drawPicture_(ratio);
        disabledPicture_ = QPixmap();
    }
    if (isEnabled()) {
        return picture_;
    }
    if (disabledPicture_.isNull()) {
        disabledPicture_ = Greyed(picture_);
    }
    return disabledPicture_;
}

void Button3D::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void Button3D::setForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

void Button3D::setAction(QAction* action) {
    // Both directions are cut before the new action is stored; otherwise a click would still
    // trigger the old one. Setting the same action twice therefore leaves one set of connections.
    if (action_ != nullptr) {
        disconnect(action_, nullptr, this, nullptr);
        disconnect(this, &Button3D::clicked, action_, nullptr);
    }
    action_ = action;
    if (action_ == nullptr) {
        return;
    }
    connect(action_, &QAction::changed, this, &Button3D::FollowAction);
    // An action deleted elsewhere must not leave a dangling pointer for the next setAction to
    // disconnect. The button keeps the enabled state it last had.
    connect(action_, &QObject::destroyed, this, [this] { action_ = nullptr; });
    connect(this, &Button3D::clicked, action_, &QAction::trigger);
    // The changed signal only tells of later changes, so the present state is taken over here.
    FollowAction();
}

void Button3D::FollowAction() {
    setEnabled(action_->isEnabled());
}

QSize Button3D::sizeHint() const {
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(24, 12);
}

QRect Button3D::captionRoom() const {
    return rect().adjusted(3, 2, -3, -2);
}

QFont Button3D::captionFont() const {
    return FontToFit(font(), captionRoom(), kCaptionFlags, text());
}

void Button3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunk = isDown() || isChecked();
    QColor face = backColor_;
    if (underMouse() && isEnabled() && !sunk) {
        face = face.lighter(108);
    }
    painter.fillRect(rect(), face);
    painter.setPen(face.darker(300));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, hence the
    // trim at the right and bottom.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int bevel = width() > 24 ? 2 : 1;
    DrawBevel(painter, rect().adjusted(1, 1, -1, -1),
              sunk ? Panel3D::Bevel::Inset : Panel3D::Bevel::Raised, bevel, face);
    const QPoint shift = sunk ? QPoint(1, 1) : QPoint(0, 0);
    if (drawPicture_) {
        const QPixmap& shown = Picture();
        const QSizeF size = shown.deviceIndependentSize();
        const QPointF at((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
        painter.drawPixmap(at + shift, shown);
    }
    if (!text().isEmpty()) {
        painter.setPen(isEnabled() ? foreColor_ : face.darker(150));
        painter.setFont(captionFont());
        // Drawn in the whole rectangle, not in captionRoom(); the margins there are equal on
        // opposite sides, so the centre is the same.
        painter.drawText(rect().translated(shift), kCaptionFlags, text());
    }
    if (hasFocus() && width() > 24) {
        painter.setPen(QPen(face.darker(250), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void Button3D::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    emit hovered();
}

// Enter presses the button that shows the focus, as Space does; taken here, it
// never reaches a dialog that would press some other default button instead.
void Button3D::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat() && isEnabled()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button3D::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    emit hovered();
    // A move over the button is the button's: passed on to the strip beneath,
    // it would take back what the hover just showed.
    event->accept();
}

}  // namespace zandrel

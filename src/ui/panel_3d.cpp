/*
 * Paints a panel in layers: background, outer bevel, inner bevel if there is one, then the caption
 * over its optional shadow. The setters store a value and ask for a repaint. Measuring and
 * painting share textRoom, textFlags and displayText, so a height worked out for the caption
 * agrees with how it is drawn.
 */
#include "ui/panel_3d.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include "ui/accessible_notice.h"
#include "ui/panel_3d_accessible.h"
#include "ui/text_fit.h"

namespace zandrel {

Panel3D::Panel3D(QWidget* parent, const QString& objectName) : MouseReportingWidget(parent) {
    // Must come before anything asks for this panel's accessible interface, since Qt keeps the one
    // it built first.
    InstallPanelAccessibility();
    setObjectName(objectName);
}

void Panel3D::setCaption(const QString& caption) {
    // The same caption again causes no repaint and no announcement.
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
    // The panel is read out by its caption: a new caption is a new name, or a
    // new description for a panel named otherwise.
    QAccessibleEvent changed(this, accessibleName().isEmpty() ? QAccessible::NameChanged
                                                              : QAccessible::DescriptionChanged);
    NotifyAssistiveTechnology(changed);
}

QString Panel3D::displayText() const {
    // Works on a copy, so caption() still returns the text as it was set.
    QString text = caption_;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void Panel3D::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void Panel3D::setForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

void Panel3D::setBevelOuter(Bevel bevel) {
    outer_ = bevel;
    update();
}

void Panel3D::setBevelInner(Bevel bevel) {
    inner_ = bevel;
    update();
}

void Panel3D::setBevelWidth(int width) {
    bevelWidth_ = width;
    update();
}

void Panel3D::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panel3D::setShadowText(bool shadow) {
    shadowText_ = shadow;
    update();
}

void DrawBevel(QPainter& painter, QRect rect, Panel3D::Bevel bevel, int width, const QColor& face) {
    if (bevel == Panel3D::Bevel::None || width <= 0) {
        return;
    }
    // The factors are percentages: a face of grey 192 gives white (192 x 1.6 passes 255) and a
    // dark grey of about 101 (192 / 1.9).
    const QColor light = face.lighter(160);
    const QColor dark = face.darker(190);
    const QColor topLeft = bevel == Panel3D::Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Panel3D::Bevel::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        // Each pass draws a ring one pixel further in. The second colour is drawn last and so
        // takes the bottom left and top right corners.
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

QRect Panel3D::textRoom() const {
    // With a bevel of 1, a 100 x 20 panel leaves 92 x 18 for its caption.
    return rect().adjusted(bevelWidth_ + 3, bevelWidth_, -bevelWidth_ - 3, -bevelWidth_);
}

int Panel3D::textFlags() const {
    return static_cast<int>(alignment_) | Qt::TextWordWrap;
}

QFont Panel3D::captionFont() const {
    return FontToFit(font(), textRoom(), textFlags(), displayText());
}

int Panel3D::heightForCaption() const {
    const QRect room = textRoom();
    const QRect needed = QFontMetrics(font()).boundingRect(
        QRect(0, 0, room.width(), QWIDGETSIZE_MAX), textFlags(), displayText());
    // Adds back what textRoom takes off above and below: a text 30 high with a bevel of 1 needs
    // 32.
    return needed.height() + height() - room.height();
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    DrawBevel(painter, rect(), outer_, bevelWidth_, backColor_);
    if (inner_ != Bevel::None) {
        // Leaves one pixel of background between the bevels: with a width of 1 the inner line lies
        // 2 pixels in.
        DrawBevel(
            painter,
            rect().adjusted(bevelWidth_ + 1, bevelWidth_ + 1, -bevelWidth_ - 1, -bevelWidth_ - 1),
            inner_, 1, backColor_);
    }
    if (caption_.isEmpty()) {
        return;
    }
    painter.setFont(captionFont());
    const QRect textRect = textRoom();
    const int flags = textFlags();
    if (shadowText_) {
        // Drawn first, so the caption covers all but the shadow's edge.
        painter.setPen(backColor_.darker(250));
        painter.drawText(textRect.translated(1, 1), flags, displayText());
    }
    QColor text = foreColor_;
    if (!isEnabled()) {
        text = backColor_.darker(150);
    }
    painter.setPen(text);
    painter.drawText(textRect, flags, displayText());
}

}  // namespace zandrel

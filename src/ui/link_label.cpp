#include "ui/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/colors.h"

namespace zandrel {

namespace {
constexpr std::uint32_t kLinkBlue = 0x00FF0000;
}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent, const QString& objectName)
    : QLabel(text, parent) {
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    Underline();
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, BgrColor(kLinkBlue));
    setPalette(colours);
}

void LinkLabel::Underline() {
    if (!font().underline()) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Whatever font a window gives the link, it stays underlined.
    if (event->type() == QEvent::FontChange) {
        Underline();
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button: the click counts only if the pointer is still on the text.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Around the words, not the whole width the label may span.
    const QRect words = fontMetrics().boundingRect(rect(), alignment(), text());
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(words.adjusted(-3, -1, 2, 0).intersected(rect().adjusted(0, 0, -1, -1)));
}

}  // namespace zandrel

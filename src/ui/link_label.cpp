#include "ui/link_label.h"

#include <QMouseEvent>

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

}  // namespace zandrel

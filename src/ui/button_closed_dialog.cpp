#include "ui/button_closed_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMetaObject>

namespace zandrel {

void ButtonClosedDialog::reject() {
    if (escapeButton_ != nullptr && escapeButton_->isVisible() && escapeButton_->isEnabled()) {
        escapeButton_->click();
    }
}

void ButtonClosedDialog::SetEscapeButton(QAbstractButton* button) {
    escapeButton_ = button;
}

void ButtonClosedDialog::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    // Some window managers draw a close box on every dialog: it does what Escape
    // does, once the request is done with, as the button's own leaving pumps events.
    if (event->spontaneous()) {
        QMetaObject::invokeMethod(this, &ButtonClosedDialog::reject, Qt::QueuedConnection);
    }
}

}  // namespace zandrel

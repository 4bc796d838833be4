#include "ui/button_closed_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>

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
    } else {
        event->ignore();
    }
}

}  // namespace zandrel

#include "ui/button_closed_dialog.h"

#include <QCloseEvent>

namespace zandrel {

void ButtonClosedDialog::reject() {}

void ButtonClosedDialog::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace zandrel

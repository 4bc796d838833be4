/*
 * Lies over the board as a label and follows the board's size through an event filter. Resizes are
 * ignored while it is hidden, and showEvent measures again, so it catches up when it appears.
 */
#include "app/deal_again_line.h"

#include <QEvent>

namespace zandrel {

DealAgainLine::DealAgainLine(QWidget& board) : QLabel(&board) {
    setObjectName("lblDealAgain");
    setText(tr("To deal again, choose New Game in the Game menu (Alt+G, then N)."));
    setAlignment(Qt::AlignCenter);
    QPalette quiet = palette();
    quiet.setColor(QPalette::WindowText, QColor(190, 205, 235));
    setPalette(quiet);
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 1.1);
    setFont(font);
    // Clicks pass through to the board underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    board.installEventFilter(this);
    hide();
}

// Measured only while it shows: while the game starts it is hidden.
bool DealAgainLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize && !isHidden()) {
        Centre();
    }
    return QLabel::eventFilter(watched, event);
}

void DealAgainLine::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    Centre();
}

void DealAgainLine::Centre() {
    const QWidget& board = *parentWidget();
    // With a size hint 20 high the label is 28 high, and on a board 500 high its top lies at 236.
    const int height = sizeHint().height() + 8;
    setGeometry(0, (board.height() - height) / 2, board.width(), height);
}

}  // namespace zandrel

/*
 * Translates a MessageRequest into a QMessageBox, runs it and translates the result back. The
 * small switch functions map each enum to Qt's, with the plainest value (no icon, an OK button)
 * returned after the switch. ShowMessageBox blocks in exec() until the box is closed, so its
 * caller gets the answer as a plain return value.
 */
#include "ui/message_box.h"

#include <QMessageBox>

namespace zandrel {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Yes:
            return QMessageBox::Yes;
        case MessageAnswer::No:
            return QMessageBox::No;
        case MessageAnswer::Cancel:
            return QMessageBox::Cancel;
        case MessageAnswer::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// The answer for a box that ended without one of its buttons: the most cautious one the button set
// offers, so Yes is never assumed.
MessageAnswer AnswerWithoutAButton(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return MessageAnswer::Ok;
}

}  // namespace

QString MessageBoxText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Pairs go first: replacing single carriage returns first would turn "a\r\nb" into two line
    // breaks instead of one.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MessageAnswer ShowMessageBox(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(IconOf(request.icon), QString::fromStdString(request.title),
                    MessageBoxText(request.text), ButtonsOf(request.buttons), parent);
    // Texts may carry a player's name: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    const QMessageBox::StandardButton preferred = ButtonOf(request.defaultButton);
    // A default that is not among the buttons, such as Cancel on a Yes/No box, is skipped and Qt
    // picks the default itself.
    if (box.button(preferred) != nullptr) {
        box.setDefaultButton(preferred);
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        // Reached when exec() returns none of the four buttons above, for example 0 after a plain
        // reject().
        default:
            return AnswerWithoutAButton(request.buttons);
    }
}

}  // namespace zandrel

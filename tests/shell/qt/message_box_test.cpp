/*
 * Checks how QtEffects turns a message request into a QMessageBox, and the way the box was left
 * back into an answer. Showing a message blocks until the box is gone, so AnswerBox runs it under
 * the modal helper, whose second function looks for the box from inside the event loop. Once the
 * box is up its look is copied into Seen, and then the test's action clicks a button or closes it.
 * The copy has to come first, because the box may not outlive its answer. The tests compare the
 * copy and the answer with what the request asked for.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "shell/qt/qt_effects.h"
#include "support/qt/run_modal.h"

namespace zandrel {
namespace {

// What the box looked like when it came up.
struct Seen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The box gives its default as a push button; it is kept here as the standard button it stands
    // for, so that it can be compared with the table.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::TextFormat format = Qt::AutoText;
};

// ShowMessage does not hand out its box, so it is found among the application's top-level widgets.
// Widgets of other types give null from the cast and are passed over, and so is a box that is not
// visible. Null means the box has not come up yet.
QMessageBox* OpenMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Shows the request through the real effects and answers the box as a player would,
// with `answer` run on the box once it is up.
MessageAnswer AnswerBox(const MessageRequest& request, Seen* seen,
                        const std::function<void(QMessageBox&)>& answer) {
    // Declared before the effects that are given its path, so the folder is removed after they are
    // destroyed.
    QTemporaryDir emptyFolder;
    QtEffects effects(
        emptyFolder.path(), [](int) {}, SoundEngine::Device::None);
    // Filled in by the first function below when the box has been answered, and read after the
    // modal run has returned.
    MessageAnswer given{};
    testing::RunModal([&] { given = effects.ShowMessage(request); },
                      [&] {
                          // Returning false while there is no box asks to be called again later;
                          // returning true ends the looking.
                          QMessageBox* box = OpenMessageBox();
                          if (box == nullptr) {
                              return false;
                          }
                          *seen = {box->text(),
                                   box->windowTitle(),
                                   box->icon(),
                                   box->standardButtons(),
                                   box->standardButton(box->defaultButton()),
                                   box->textFormat()};
                          // Comes last because it may end the box; the pointer is not used after
                          // it.
                          answer(*box);
                          return true;
                      });
    return given;
}

// The box has no such button, and button() gives null, unless the request asked for it, so a case
// has to click one of its own buttons.
std::function<void(QMessageBox&)> Click(QMessageBox::StandardButton button) {
    return [button](QMessageBox& box) { box.button(button)->click(); };
}

// Leaves the box without choosing a button, as with the close button in its title bar.
std::function<void(QMessageBox&)> CloseWindow() {
    return [](QMessageBox& box) { box.close(); };
}

// The first group is what to ask for and how to answer: buttons, default and action. The expected
// values are what the box should have shown and what should come back.
struct AnswerCase {
    const char* name;
    MessageButtons buttons;
    MessageAnswer defaultButton;
    std::function<void(QMessageBox&)> action;
    QMessageBox::StandardButtons expectedButtons;
    QMessageBox::StandardButton expectedDefault;
    MessageAnswer expectedAnswer;
};

class MessageAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageAnswerTest, ShowsTheButtonsAndReturnsTheOneChosen) {
    const AnswerCase& c = GetParam();
    MessageRequest request;
    request.text = "Question?";
    request.title = "Zandrel";
    request.buttons = c.buttons;
    request.defaultButton = c.defaultButton;
    Seen seen;
    // The box is run inside this check, so seen is filled by the time the next two lines read it.
    EXPECT_EQ(AnswerBox(request, &seen, c.action), c.expectedAnswer);
    EXPECT_EQ(seen.buttons, c.expectedButtons);
    EXPECT_EQ(seen.defaultButton, c.expectedDefault);
}

constexpr auto kYesNo = QMessageBox::Yes | QMessageBox::No;
constexpr auto kYesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

// The clicks in boxes with several buttons pick one that is not the default, so returning the
// default by mistake would fail. The closed boxes show the answer for no choice at all: Ok for a
// lone Ok button, No for Yes and No even with Yes as default, and Cancel when there is a Cancel
// button.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageAnswerTest,
    ::testing::Values(
        AnswerCase{"OkClicked", MessageButtons::Ok, MessageAnswer::Ok, Click(QMessageBox::Ok),
                   QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        AnswerCase{"OkClosed", MessageButtons::Ok, MessageAnswer::Ok, CloseWindow(),
                   QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        AnswerCase{"YesOverDefaultNo", MessageButtons::YesNo, MessageAnswer::No,
                   Click(QMessageBox::Yes), kYesNo, QMessageBox::No, MessageAnswer::Yes},
        AnswerCase{"NoOverDefaultYes", MessageButtons::YesNo, MessageAnswer::Yes,
                   Click(QMessageBox::No), kYesNo, QMessageBox::Yes, MessageAnswer::No},
        AnswerCase{"YesNoClosed", MessageButtons::YesNo, MessageAnswer::Yes, CloseWindow(), kYesNo,
                   QMessageBox::Yes, MessageAnswer::No},
        AnswerCase{"Cancel", MessageButtons::YesNoCancel, MessageAnswer::Yes,
                   Click(QMessageBox::Cancel), kYesNoCancel, QMessageBox::Yes,
                   MessageAnswer::Cancel},
        AnswerCase{"NoOverDefaultCancel", MessageButtons::YesNoCancel, MessageAnswer::Cancel,
                   Click(QMessageBox::No), kYesNoCancel, QMessageBox::Cancel, MessageAnswer::No},
        AnswerCase{"YesNoCancelClosed", MessageButtons::YesNoCancel, MessageAnswer::No,
                   CloseWindow(), kYesNoCancel, QMessageBox::No, MessageAnswer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBoxLook, ShowsTextTitleAndIconAsAsked) {
    // The names match except for Exclamation, which Qt calls Warning.
    const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {
        {MessageIcon::None, QMessageBox::NoIcon},
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Question, QMessageBox::Question},
        {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::Critical, QMessageBox::Critical},
    };
    for (const auto& [icon, expected] : icons) {
        MessageRequest request;
        // Lines are parted by carriage returns here and have to arrive as line feeds, one for one,
        // so the double \r becomes an empty line. The tags have to stay visible as typed, which is
        // why the plain text format is checked below.
        request.text = "First line\rSecond line\r\rAfter a gap <b>not bold</b>";
        // The space at the end is deliberate: the title has to come through untrimmed.
        request.title = "Game Over ";
        request.icon = icon;
        Seen seen;
        // The request names no buttons, so this click relies on a plain request showing an Ok
        // button. The answer itself is not of interest here.
        AnswerBox(request, &seen, Click(QMessageBox::Ok));
        EXPECT_EQ(seen.icon, expected);
        EXPECT_EQ(seen.text, "First line\nSecond line\n\nAfter a gap <b>not bold</b>");
        EXPECT_EQ(seen.title, "Game Over ");
        EXPECT_EQ(seen.format, Qt::PlainText);
    }
}

TEST(MessageBoxLook, AnEmptyTitleStaysEmpty) {
    // The title is left as the request starts out, and the box must not fill in one of its own.
    MessageRequest request;
    request.text = "Hello";
    Seen seen;
    AnswerBox(request, &seen, Click(QMessageBox::Ok));
    EXPECT_EQ(seen.title, "");
}

}  // namespace
}  // namespace zandrel

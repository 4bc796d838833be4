/*
 * Tests the example window and the picture inside it. The window tests read its texts and its
 * accessible name, click the picture, and run the dialog with exec to see what closes it; recorded
 * effects tell whether a message or a sound came with that. The last test leaves the window out
 * and examines pixels of the picture itself.
 */
#include "shell/qt/example_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "board/card_library/qt/card_faces.h"
#include "shell/qt/example_picture.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

class ExampleWindowTest : public ::testing::Test {
  protected:
    QWidget owner;
    RecordingEffects effects;
};

TEST_F(ExampleWindowTest, ShowsThePictureAndWhatToClick) {
    // The owner and the effects belong to the fixture, so they outlive the window made on the
    // stack here.
    frmExample window(owner, effects);
    EXPECT_EQ(window.windowTitle(), "Example");
    EXPECT_EQ(window.findChild<QLabel*>("lblHelpTips")->text(),
              "In the above example, you would LEFT click once on each of the 10's, then RIGHT "
              "click to make the play.  The 10's will be removed, and the cards above them will "
              "drop down to fill in the holes.");
    const QLabel* picture = window.findChild<QLabel*>("Image1");
    // The picture is used through this pointer on the next line, so a missing label has to end the
    // test.
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(window.findChild<QAbstractButton*>("btnClose")->text(), "&Close");
    // Every control stands inside the window's designed size.
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(window.rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
}

// What to click is read with the keys that do the same.
TEST_F(ExampleWindowTest, TheTipIsReadWithTheKeysBesideTheClicks) {
    frmExample window(owner, effects);
    const QLabel* tip = window.findChild<QLabel*>("lblHelpTips");
    // The query takes a non-const object, hence the cast; nothing is changed through it. The name
    // must begin with the visible tip, so an edit of the tip has to reach the spoken text as well.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(tip))
                  ->text(QAccessible::Name)
                  .toStdString(),
              tip->text().toStdString() +
                  " With the keyboard, you would move the frame onto each of the 10's with the "
                  "arrow keys and press Space on each, then press Enter to make the play.");
}

TEST_F(ExampleWindowTest, ClickingThePictureSaysItIsOnlyAPicture) {
    frmExample window(owner, effects);
    window.show();
    QTest::mouseClick(window.findChild<QLabel*>("Image1"), Qt::LeftButton);
    // Fatal, because the next line reads the first message and would run past the end of an empty
    // list.
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest message = effects.Messages()[0];
    EXPECT_EQ(message.text, "This is only a picture to provide an example.");
    EXPECT_EQ(message.title, "");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    // The click ends in a message and nothing more; the window stays open behind it.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ExampleWindowTest, ItsButtonClosesIt) {
    frmExample window(owner, effects);
    // Queued before exec, which returns only when the dialog is done.
    QTimer::singleShot(0, &window, [&] {
        // A plain close request is refused, so the dialog has to be still there for the button to
        // end it.
        window.close();
        EXPECT_TRUE(window.isVisible()) << "it has no close box to offer";
        window.findChild<QAbstractButton*>("btnClose")->click();
    });
    // Keeps a failure from hanging the test. Hiding the dialog ends exec without Accepted, so the
    // check below fails.
    QTimer::singleShot(5000, &window, [&] { window.hide(); });
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(effects.calls().empty()) << "closing is silent";
}

// Escape and Enter (its Close button has the focus) close it as the button does.
class ExampleWindowKeyTest : public ExampleWindowTest,
                             public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ExampleWindowKeyTest, AKeyClosesIt) {
    frmExample window(owner, effects);
    QTimer::singleShot(0, &window, [&] {
        window.activateWindow();
        window.findChild<QAbstractButton*>("btnClose")->setFocus();
        // The key goes to the widget with the focus, as a real one does; a key the button does not
        // take passes up to the window.
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, GetParam());
    });
    QTimer::singleShot(5000, &window, [&] { window.hide(); });
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(effects.calls().empty()) << "closing is silent";
}

INSTANTIATE_TEST_SUITE_P(Keys, ExampleWindowKeyTest,
                         ::testing::Values(Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space));

// The picture is drawn by the board painter: the cards lie where the example board
// puts them, on the board's blue, and the two tens wear the mark.
TEST(ExamplePicture, DrawsTheBoardOnTheBoardsShading) {
    CardFaces faces;
    // With 1.0 as the last argument the image has exactly as many pixels as the size asked for, so
    // the positions below can be counted in picture coordinates.
    const QImage image = MakeExamplePicture(faces, QSize(690, 336), 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(690, 336));
    // Two pixels in from the bottom left corner lies in the margin beside the cards, where the
    // shading is close to full blue.
    const QColor corner = image.pixelColor(2, image.height() - 2);
    EXPECT_EQ(corner.red(), 0);
    EXPECT_EQ(corner.green(), 0);
    EXPECT_GT(corner.blue(), 200);
    // The middle of the picture is covered with cards: white faces, not the shading.
    int white = 0;
    // Takes 49 samples along the middle row, from 100 to 580 in steps of 10.
    for (int x = 100; x < 590; x += 10) {
        const QColor c = image.pixelColor(x, image.height() / 2);
        // The condition adds 1 when all three channels are bright; the blue of the shading has no
        // red or green and adds 0.
        white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
    }
    // A low bar on purpose: the signs on the cards and the gaps between them may take many of the
    // 49 samples.
    EXPECT_GT(white, 10);
}

}  // namespace
}  // namespace zandrel

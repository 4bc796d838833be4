/*
 * Checks what a screen reader learns about a Panel3D: its name, description and role, and the
 * events sent when its caption changes. The panels are read through Qt's accessibility interface,
 * and each belongs to a window that deletes it at the end of the test.
 */
#include "ui/panel_3d_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include "support/qt/accessible_event_log.h"
#include "ui/button_3d.h"
#include "ui/panel_3d.h"

namespace zandrel {
namespace {

TEST(SpokenCaption, DropsAccessKeysAndReadsLineBreaksAsBlanks) {
    struct Case {
        const char* caption;
        const char* spoken;
    };
    // The cases cover a single ampersand dropped, a doubled one read as one, a run of blanks
    // shortened, a carriage return read as a blank, trimmed ends and an empty caption.
    for (const Case& c :
         {Case{"&Close Window", "Close Window"}, Case{"Rock && Roll", "Rock & Roll"},
          Case{"Game:  $1,250", "Game: $1,250"}, Case{"Full\rHouse", "Full House"},
          Case{"  Timer Bonus: $2,000  ", "Timer Bonus: $2,000"}, Case{"", ""}}) {
        EXPECT_EQ(SpokenCaption(QString::fromLatin1(c.caption)), QString::fromLatin1(c.spoken))
            << c.caption;
    }
}

TEST(Panel3DAccessible, IsReadOutByItsCaptionUnlessNamed) {
    QWidget window;
    auto* score = new Panel3D(&window, "c_score");
    score->setCaption("Game:  $0");
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(score);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), "Game: $0");
    EXPECT_EQ(item->role(), QAccessible::StaticText);

    score->setAccessibleName("Game score");
    // The interface fetched before the naming gives the new answer, so the text is looked up at
    // each query.
    EXPECT_EQ(item->text(QAccessible::Name), "Game score");
    EXPECT_EQ(item->text(QAccessible::Description), "Game: $0") << "the caption describes it";
}

TEST(Panel3DAccessible, ANewCaptionTellsAssistiveTechnologyOfTheChange) {
    QWidget window;
    auto* score = new Panel3D(&window, "c_score");
    testing::AccessibleEventLog log;
    score->setCaption("Game:  $150");
    // Setting the same text again is not a change, so the two calls together send one event.
    score->setCaption("Game:  $150");
    EXPECT_EQ(log.Count(QAccessible::queryAccessibleInterface(score), QAccessible::NameChanged), 1);

    score->setAccessibleName("Game score");
    // Drops the events so far, including any sent by the naming itself, so the counts below belong
    // to the next caption alone.
    log.Clear();
    score->setCaption("Game:  $300");
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(score);
    EXPECT_EQ(log.Count(item, QAccessible::NameChanged), 0) << "a name of its own stays";
    EXPECT_EQ(log.Count(item, QAccessible::DescriptionChanged), 1);
}

TEST(Panel3DAccessible, APanelHoldingControlsIsAGroup) {
    QWidget window;
    auto* strip = new Panel3D(&window, "c_Title");
    // The child button is what turns the role from StaticText into Pane. The strip owns it, so no
    // pointer is kept.
    new Button3D(strip, "Command3D2(0)");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(strip)->role(), QAccessible::Pane);
}

}  // namespace
}  // namespace zandrel

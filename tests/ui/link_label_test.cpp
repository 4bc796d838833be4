/*
 * Checks that a link label can be used without a mouse: assistive software finds a link role, a
 * name and a press action, and the keyboard follows it too. Both routes are judged by the same
 * result, the number of clicked signals a spy counts after the action or key.
 */
#include "ui/link_label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace zandrel {
namespace {

TEST(LinkLabelAccessible, IsALinkNamedByItsText) {
    QWidget window;
    auto* link = new LinkLabel("Click here to view the example screen.", &window, "lblShowExample");
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::Link);
    EXPECT_EQ(item->text(QAccessible::Name), "Click here to view the example screen.");
    EXPECT_TRUE(item->state().focusable);
}

// A screen reader follows a link by its press action; a disabled link offers none
// and ignores one asked for all the same.
TEST(LinkLabelAccessible, ItsPressActionFollowsItOnlyWhileEnabled) {
    struct Case {
        bool enabled;
        int clicks;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        QWidget window;
        auto* link = new LinkLabel("Tips", &window, "lblHelpTips");
        link->setEnabled(c.enabled);
        QSignalSpy clicked(link, &LinkLabel::clicked);
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(link)->actionInterface();
        ASSERT_NE(actions, nullptr);
        // The offer is read from the names, and the press is then made whatever they say, so the
        // disabled case checks both halves: no name listed and 0 clicks.
        EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  c.enabled);
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicked.count(), c.clicks) << "enabled " << c.enabled;
    }
}

TEST(LinkLabel, EnterAndSpaceFollowItAsAClickDoes) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QWidget window;
        auto* link = new LinkLabel("Tips", &window, "lblHelpTips");
        QSignalSpy clicked(link, &LinkLabel::clicked);
        // A key click is a press and a release, so a link that acted on both would count 2.
        QTest::keyClick(link, key);
        EXPECT_EQ(clicked.count(), 1) << key;
    }
}

}  // namespace
}  // namespace zandrel

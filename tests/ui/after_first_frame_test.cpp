/*
 * Checks that AfterFirstFrame runs its work once, from the event loop and after the window's first
 * paint, and not at all for a window that is never shown. The work notes the paint count as it
 * runs, so one list shows both how often and when it ran.
 */
#include "ui/after_first_frame.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

namespace zandrel {
namespace {

// Counts its own paints, so the work can tell whether the first frame came first.
class CountingWindow : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstFrameTest, RunsOnceAfterTheWindowsFirstPaint) {
    CountingWindow window;
    window.resize(100, 80);
    std::vector<int> paintsSeen;
    AfterFirstFrame(window, [&] { paintsSeen.push_back(window.paints); });

    QCoreApplication::processEvents();
    EXPECT_TRUE(paintsSeen.empty()) << "nothing runs before the window shows";

    window.show();
    EXPECT_TRUE(paintsSeen.empty()) << "nothing runs inside show()";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paintsSeen.empty(); }));
    EXPECT_GE(paintsSeen.front(), 1) << "the first frame is painted before the work";

    window.hide();
    window.show();
    // Gives the event loop time in which a second run would show up.
    QTest::qWait(50);
    EXPECT_EQ(paintsSeen.size(), 1u) << "a second showing runs nothing again";
}

TEST(AfterFirstFrameTest, ANeverShownWindowRunsNothing) {
    bool ran = false;
    {
        QWidget window;
        AfterFirstFrame(window, [&] { ran = true; });
        QTest::qWait(20);
    }
    // The window is gone by now, so this wait would catch work that outlived it.
    QTest::qWait(20);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zandrel

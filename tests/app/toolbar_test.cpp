#include "app/toolbar.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "ui/button_3d.h"
#include "ui/panel_3d.h"
#include "ui/twips.h"

namespace zandrel {
namespace {

class ToolbarTest : public ::testing::Test {
  protected:
    ToolbarTest() {
        window.resize(900, 600);
        toolbar.LayOut(PixelsToTwips(window.width()));
        toolbar.ShowButtonsOneByOne([] {});
        window.show();
    }

    // A pointer moved with no button held, as a hover is.
    static void Hover(QWidget& widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
    }

    QWidget window;
    bool inGame = true;
    Toolbar toolbar{window, [this] { return inGame; }};
};

// An ordinary hover over a button shows its caption; moving on over the strip
// takes it away.
TEST_F(ToolbarTest, AHoverShowsTheButtonsCaptionUntilThePointerMovesOn) {
    Hover(*toolbar.Command3D2[4], QPoint(5, 5));
    EXPECT_TRUE(toolbar.pnlToolbarCaption->isVisible());
    EXPECT_EQ(toolbar.pnlToolbarCaption->caption(), " Hint ");

    Hover(*toolbar.Command3D2[6], QPoint(5, 5));
    EXPECT_EQ(toolbar.pnlToolbarCaption->caption(), " Restart Game");

    Hover(*toolbar.c_Title, QPoint(2, 2));
    EXPECT_FALSE(toolbar.pnlToolbarCaption->isVisible());
}

}  // namespace
}  // namespace zandrel

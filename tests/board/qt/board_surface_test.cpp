/*
 * Checks that drawing on the board surface repaints only the area that changed. PaintedAreas
 * collects the region of each paint event the surface gets, and a test draws, lets the events run
 * and compares the bounding box.
 */
#include "board/qt/board_surface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include "board/card_library/card_table.h"
#include "board/card_library/qt/card_faces.h"

namespace zandrel {
namespace {

// Notes the area of every paint the surface receives.
class PaintedAreas : public QObject {
  public:
    explicit PaintedAreas(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // False lets the event go on to the widget, so it still paints.
        return false;
    }
};

class BoardSurfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface.resize(800, 560);
        surface.show();
        // The first full paint must be over before a test starts noting areas, or it would be
        // counted too.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
        surface.ClearToBackground();
        QApplication::processEvents();
    }

    CardFaces faces;
    BoardSurface surface{faces};
};

TEST_F(BoardSurfaceTest, DrawingACardShowsAgainOnlyThatCard) {
    PaintedAreas areas(surface);
    surface.DrawCard(1, 100, 120);
    QApplication::processEvents();
    EXPECT_EQ(areas.painted.boundingRect(),
              QRect(100, 120, CardTable::kCardWidth, CardTable::kCardHeight));
}

TEST_F(BoardSurfaceTest, MovingAStripShowsAgainOnlyWhereItLands) {
    PaintedAreas areas(surface);
    surface.MoveArea(QRect(100, 170, 71, 150), QPoint(100, 220));
    surface.FillRect(QRect(100, 170, 71, 50), Qt::darkBlue);
    QApplication::processEvents();
    // The moved strip covers y 220 to 370 and the fill y 170 to 220, together 200 high from 170.
    EXPECT_EQ(areas.painted.boundingRect(), QRect(100, 170, 71, 200));
}

}  // namespace
}  // namespace zandrel

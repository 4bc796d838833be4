#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "board/board.h"
#include "board/qt/board_surface.h"
#include "board/qt/mark_picture.h"
#include "board/qt/whole_board_picture.h"
#include "ui/scaled_controls.h"
#include "ui/table_transform.h"

namespace zandrel::testing {
namespace {

// Watches every frame the board surface paints while the window is resized: lets
// the surface paint, then checks what it left in the window's backing store.
class SurfaceFrameWatch : public QObject {
  public:
    using Check = std::function<void(const QRect& painted)>;

    SurfaceFrameWatch(BoardSurface& surface, Check check)
        : surface_(surface), check_(std::move(check)) {
        surface_.installEventFilter(this);
    }
    ~SurfaceFrameWatch() override { surface_.removeEventFilter(this); }

    int frames() const { return frames_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &surface_ || event->type() != QEvent::Paint) {
            return false;
        }
        const QRect painted = static_cast<QPaintEvent*>(event)->rect();
        surface_.removeEventFilter(this);
        QCoreApplication::sendEvent(&surface_, event);
        surface_.installEventFilter(this);
        ++frames_;
        check_(painted);
        return true;
    }

  private:
    BoardSurface& surface_;
    Check check_;
    int frames_ = 0;
};

// A window resized again and again, as a player drags its corner: larger, wider,
// taller, and back down to the size it opened at.
const std::vector<QSizeF> kDraggedSizes{{1.13, 1.0},  {1.29, 1.07}, {1.6, 1.6},   {2.3, 1.25},
                                        {1.2, 2.1},   {1.61, 1.37}, {1.04, 1.01}, {1.0, 1.0},
                                        {1.45, 1.45}, {1.0, 1.0}};

class ResizeFramesTest : public MainWindowTest {
  protected:
    // The table as it must look at the surface's present size, drawn afresh with
    // the window's own faces: those of a ratio within a thousandth of another are
    // shared, drawn for whichever came first.
    QImage Expected() {
        BoardSurface& surface = window->surface();
        const qreal ratio = surface.devicePixelRatioF();
        const TableTransform transform(surface.layoutSize(), surface.size());
        QImage expected(surface.size() * ratio, QImage::Format_RGB32);
        expected.setDevicePixelRatio(ratio);
        PaintWholeBoard(expected, surface.size(), transform, window->board(), surface.faces(),
                        MakeMarkPicture(ratio * transform.scale()));
        return expected;
    }

    // What the window's backing store shows of the surface's own pixels (not of
    // the controls on it) inside `area`, against the table drawn afresh.
    void ExpectShownAsDrawnAfresh(const QRect& area, const char* when) {
        BoardSurface& surface = window->surface();
        QPaintDevice* device = window->backingStore()->paintDevice();
        ASSERT_EQ(device->devType(), QInternal::Image);
        const QImage& store = *static_cast<QImage*>(device);
        const QImage expected = Expected();
        const qreal ratio = surface.devicePixelRatioF();
        QRegion own(area);
        for (const QObject* child : surface.children()) {
            const auto* control = qobject_cast<const QWidget*>(child);
            if (control != nullptr && control->isVisible()) {
                own -= control->geometry();
            }
        }
        const QPoint origin = surface.mapTo(window.get(), QPoint(0, 0)) * ratio;
        for (const QRect& piece : own) {
            const QRect pixels(piece.topLeft() * ratio, piece.size() * ratio);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    if (store.pixel(origin + QPoint(x, y)) != expected.pixel(x, y)) {
                        ADD_FAILURE() << when << " at " << surface.width() << "x"
                                      << surface.height() << ": pixel " << x << "," << y
                                      << " is not the table drawn at this size";
                        return;
                    }
                }
            }
        }
    }

    // Every frame: the surface's transform is that of its size, the controls on
    // it sit where that transform puts them, and what it paints is the table at
    // that size.
    void CheckFrame(const QRect& painted) {
        BoardSurface& surface = window->surface();
        const TableTransform transform(surface.layoutSize(), surface.size());
        EXPECT_EQ(surface.transform(), transform)
            << "a frame at " << surface.width() << "x" << surface.height();
        for (const char* name : {"c_Title", "Panel3D1", "lblHand(0)", "lblTimer"}) {
            const QWidget& control = *Find<QWidget>(name);
            EXPECT_EQ(control.geometry(),
                      transform.ToWindow(ScaledControls::LayoutGeometryOf(control)))
                << name << " in a frame at " << surface.width() << "x" << surface.height();
        }
        ExpectShownAsDrawnAfresh(painted, "a frame");
        paintedSinceResize_ += painted;
    }

    void DragThroughSizes() {
        LoadWithSound(false);
        const QSize opened = window->size();
        SurfaceFrameWatch watch(window->surface(), [this](const QRect& r) { CheckFrame(r); });
        for (const QSizeF& growth : kDraggedSizes) {
            const QSize size(static_cast<int>(opened.width() * growth.width()),
                             static_cast<int>(opened.height() * growth.height()));
            const int framesBefore = watch.frames();
            paintedSinceResize_ = QRegion();
            window->resize(size);
            // A window manager answers in its own time.
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == size; }, 5000))
                << "the window is " << window->width() << "x" << window->height();
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
            }
            ASSERT_GT(watch.frames(), framesBefore)
                << "no frame painted at " << size.width() << "x" << size.height();
            // Nothing of the surface is left unpainted, or as it was at the old size.
            EXPECT_EQ(QRegion(window->surface().rect()) - paintedSinceResize_, QRegion())
                << "parts not painted at " << size.width() << "x" << size.height();
            ExpectShownAsDrawnAfresh(window->surface().rect(), "the window at rest");
        }
    }

    QRegion paintedSinceResize_;
};

TEST_F(ResizeFramesTest, EveryFrameOfAResizeShowsTheTableAtTheNewSizeAndCoversIt) {
    DragThroughSizes();
}

TEST_F(ResizeFramesTest, EveryFrameOfAResizeShowsTheTableAtTheNewSizeAtPixelRatioTwo) {
    DragThroughSizes();
}

}  // namespace
}  // namespace zandrel::testing

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "board/card_library/qt/card_faces.h"
#include "board/deal.h"
#include "board/qt/mark_picture.h"
#include "board/qt/whole_board_picture.h"
#include "common/random_source.h"
#include "ui/table_transform.h"

namespace zandrel {
namespace {

// The table as laid out in a window opened at its designed size, less the menu bar.
constexpr QSize kLayout{800, 577};
// A 3840 x 2160 screen, full screen: at ratio 1, or at ratio 2 as 1920 x 1080.
constexpr QSize kScreenPixels{3840, 2160};

// The picture the board surface keeps of the window, in the backing store's format.
QImage ScreenPicture(qreal ratio) {
    QImage picture(kScreenPixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::black);
    return picture;
}

// The floor of any repaint that covers the window: one fill of every byte of it,
// in the same run as the repaint it is set against.
void BM_FillFullScreen(benchmark::State& state) {
    QImage window = ScreenPicture(static_cast<qreal>(state.range(0)));
    for (auto _ : state) {
        window.fill(QColor(0, 0, 128));
        benchmark::DoNotOptimize(window);
    }
    state.SetBytesProcessed(state.iterations() * kScreenPixels.width() * kScreenPixels.height() *
                            4);
}
BENCHMARK(BM_FillFullScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What the board surface does when the table is drawn again whole at full screen:
// the background, every card of a dealt board through the table's transform with
// faces drawn for that size (cached, as after the first repaint), and three marks.
void BM_RepaintFullScreen(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    Board board;
    board.gblClientWidth = kLayout.width();
    board.gblClientHeight = kLayout.height();
    CenterBoard(board, 33, 33, 35);
    SeededRandom random(7);
    DealWholeBoard(board, random);
    board.gblGameInProgress = true;
    for (int slot = 0; slot < 3; ++slot) {
        const CardId k = board.BoardGrid[slot + 2][7];
        board.cards.SetUser2(k, -1);
        board.Selection[slot] = k;
    }
    const QSize window = kScreenPixels / ratio;
    const TableTransform transform(kLayout, window);
    CardFaces faces;
    const QPixmap mark = MakeMarkPicture(ratio * transform.scale());
    QImage picture = ScreenPicture(ratio);
    const auto repaint = [&] { PaintWholeBoard(picture, window, transform, board, faces, mark); };
    repaint();
    for (auto _ : state) {
        repaint();
        benchmark::DoNotOptimize(picture);
    }
    state.SetBytesProcessed(state.iterations() * kScreenPixels.width() * kScreenPixels.height() *
                            4);
}
BENCHMARK(BM_RepaintFullScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The surface's picture shown in the window, as its paint event does after the
// repaint: one copy of every pixel into the window's backing store.
void BM_ShowFullScreen(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    const QImage picture = ScreenPicture(ratio);
    QImage store = ScreenPicture(ratio);
    const QRect window(QPoint(0, 0), kScreenPixels / ratio);
    for (auto _ : state) {
        QPainter painter(&store);
        painter.drawImage(window, picture, QRectF(picture.rect()));
        painter.end();
        benchmark::DoNotOptimize(store);
    }
    state.SetBytesProcessed(state.iterations() * kScreenPixels.width() * kScreenPixels.height() *
                            4);
}
BENCHMARK(BM_ShowFullScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandrel

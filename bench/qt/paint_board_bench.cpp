#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "board/card_library/qt/card_faces.h"
#include "board/deal.h"
#include "board/qt/board_painter.h"
#include "board/qt/mark_picture.h"

namespace zandrel {
namespace {

// A full repaint of a dealt board with three marked cards into an 800 x 600
// window picture like the board surface's, faces already cached as they are
// after the first deal.
void BM_PaintBoard(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    Board board;
    board.gblClientWidth = 800;
    board.gblClientHeight = 553;
    CenterBoard(board, 33, 33, 35);
    SeededRandom random(7);
    DealWholeBoard(board, random);
    for (int slot = 0; slot < 3; ++slot) {
        const CardId k = board.BoardGrid[slot + 2][7];
        board.cards.SetUser2(k, -1);
        board.Selection[slot] = k;
    }
    CardFaces faces;
    const QPixmap mark = MakeMarkPicture(ratio);
    QImage window(QSize(800, 600) * ratio, QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    {
        QPainter warm(&window);
        PaintBoard(warm, board, faces, mark);
    }
    for (auto _ : state) {
        QPainter painter(&window);
        PaintBoard(painter, board, faces, mark);
        painter.end();
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_PaintBoard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The board shown again whole from the picture the surface keeps of it, as after
// the window is uncovered: one copy of every pixel, the least any full repaint of
// an 800 x 600 window can cost on the machine.
void BM_ShowKeptBoard(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    QPixmap kept(QSize(800, 600) * ratio);
    kept.setDevicePixelRatio(ratio);
    kept.fill(QColor(0, 0, 128));
    QPixmap window(QSize(800, 600) * ratio);
    window.setDevicePixelRatio(ratio);
    window.fill(Qt::black);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.drawPixmap(QPoint(0, 0), kept);
        painter.end();
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_ShowKeptBoard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandrel

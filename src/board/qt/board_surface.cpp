#include "board/qt/board_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "board/card_library/qt/card_faces.h"

namespace zandrel {

BoardSurface::BoardSurface(CardFaces& faces, QWidget* parent)
    : MouseReportingWidget(parent), faces_(faces) {
    setObjectName("BoardSurface");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap BoardSurface::NewPixmap() const {
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(QSize(qMax(1, width()), qMax(1, height())) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    return pixmap;
}

void BoardSurface::PaintBackground() {
    background_ = NewPixmap();
    QPainter painter(&background_);
    // 257 bands over a scale 512 units high, the last two both full blue.
    const qreal unit = height() / 512.0;
    for (int k = 0; k <= 256; ++k) {
        const QRectF band(0, 2 * k * unit, width(), 2 * unit + 1);
        painter.fillRect(band, QColor(0, 0, qMin(k, 255)));
    }
    painter.end();
    ClearToBackground();
}

void BoardSurface::ClearToBackground() {
    if (background_.isNull() || background_.size() != NewPixmap().size()) {
        PaintBackground();
        return;
    }
    canvas_ = background_.copy();
    canvas_.setDevicePixelRatio(background_.devicePixelRatio());
    update();
}

void BoardSurface::Draw(const std::function<void(QPainter&)>& paint) {
    if (canvas_.isNull()) {
        ClearToBackground();
    }
    {
        QPainter painter(&canvas_);
        paint(painter);
    }
    update();
}

void BoardSurface::DrawCard(int k, int x, int y) {
    Draw([&](QPainter& painter) { faces_.Draw(painter, k, QPoint(x, y)); });
}

void BoardSurface::DrawPicture(const QPixmap& picture, QPoint at) {
    Draw([&](QPainter& painter) { painter.drawPixmap(at, picture); });
}

void BoardSurface::FillRect(const QRect& area, const QColor& color) {
    Draw([&](QPainter& painter) { painter.fillRect(area, color); });
}

void BoardSurface::MoveArea(const QRect& from, QPoint to) {
    const QPixmap piece = Grab(from);
    DrawPicture(piece, to);
}

QPixmap BoardSurface::Grab(const QRect& area) const {
    const qreal ratio = canvas_.devicePixelRatio();
    const QRect physical(QPointF(area.topLeft() * ratio).toPoint(), QSizeF(area.size() * ratio).toSize());
    QPixmap piece = canvas_.copy(physical);
    piece.setDevicePixelRatio(ratio);
    return piece;
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawPixmap(event->rect(), canvas_, QRectF(QPointF(event->rect().topLeft()) * canvas_.devicePixelRatio(),
                                                      QSizeF(event->rect().size()) * canvas_.devicePixelRatio()));
}

void BoardSurface::resizeEvent(QResizeEvent*) {
    if (!background_.isNull()) {
        PaintBackground();
    }
}

}  // namespace zandrel

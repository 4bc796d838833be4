#include "players/qt/player_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace zandrel {

namespace {

QPixmap TransparentCanvas(int side, qreal devicePixelRatio) {
    QPixmap canvas(QSize(side, side) * devicePixelRatio);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::transparent);
    return canvas;
}

// Head and shoulders standing on `base`, `height` tall, centred on `centreX`:
// a round head over a rounded body, each with a light edge so that the figure
// reads on dark and light grounds alike.
void DrawFigure(QPainter& painter, qreal centreX, qreal base, qreal height, const QColor& body,
                const QColor& edge) {
    const qreal headRadius = height * 0.2;
    const qreal shoulders = height * 0.42;
    const QRectF head(centreX - headRadius, base - height, 2 * headRadius, 2 * headRadius);

    QPainterPath torso;
    const qreal top = base - height * 0.52;
    torso.moveTo(centreX - shoulders, base);
    torso.lineTo(centreX - shoulders, top + shoulders * 0.55);
    torso.quadTo(centreX - shoulders, top, centreX, top);
    torso.quadTo(centreX + shoulders, top, centreX + shoulders, top + shoulders * 0.55);
    torso.lineTo(centreX + shoulders, base);
    torso.closeSubpath();

    painter.setPen(QPen(edge, qMax<qreal>(1.0, height / 40.0)));
    painter.setBrush(body);
    painter.drawPath(torso);
    painter.drawEllipse(head);
    // A little light on the head makes it round.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QRectF(head.x() + headRadius * 0.45, head.y() + headRadius * 0.3,
                               headRadius * 0.6, headRadius * 0.5));
}

}  // namespace

QPixmap DrawNewPlayerPicture(int side, qreal devicePixelRatio) {
    QPixmap canvas = TransparentCanvas(side, devicePixelRatio);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    DrawFigure(painter, s * 0.42, s * 0.97, s * 0.9, QColor(0, 96, 48), QColor(0, 40, 0));

    // The plus sign on a round green badge at the upper right.
    const QRectF badge(s * 0.6, s * 0.04, s * 0.36, s * 0.36);
    painter.setPen(QPen(QColor(0, 60, 0), qMax<qreal>(1.0, s / 48.0)));
    painter.setBrush(QColor(40, 170, 40));
    painter.drawEllipse(badge);
    painter.setPen(QPen(Qt::white, s * 0.07, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = badge.center();
    const qreal arm = badge.width() * 0.27;
    painter.drawLine(QPointF(centre.x() - arm, centre.y()), QPointF(centre.x() + arm, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - arm), QPointF(centre.x(), centre.y() + arm));
    return canvas;
}

QPixmap DrawPlayersPicture(int side, qreal devicePixelRatio) {
    QPixmap canvas = TransparentCanvas(side, devicePixelRatio);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    const QColor edge(255, 230, 150);
    DrawFigure(painter, s * 0.24, s * 0.97, s * 0.7, QColor(150, 20, 20), edge);
    DrawFigure(painter, s * 0.76, s * 0.97, s * 0.7, QColor(150, 20, 20), edge);
    DrawFigure(painter, s * 0.5, s * 0.99, s * 0.9, QColor(210, 160, 0), QColor(90, 40, 0));
    return canvas;
}

}  // namespace zandrel

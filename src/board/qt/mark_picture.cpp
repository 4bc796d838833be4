#include "board/qt/mark_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zandrel {

QPixmap MakeMarkPicture(qreal devicePixelRatio) {
    QPixmap picture(QSize(kMarkWidth, kMarkHeight) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF badge(0.5, 0.5, kMarkWidth - 1, kMarkHeight - 1);
    QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
    fill.setColorAt(0, QColor(255, 236, 120));
    fill.setColorAt(1, QColor(230, 150, 0));
    QPainterPath outline;
    outline.addRoundedRect(badge, 6, 6);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(QColor(120, 60, 0), 1));
    painter.drawPath(outline);

    // A tick on the left, the word on the right: readable at a glance on any face.
    QPainterPath tick;
    tick.moveTo(5, 10);
    tick.lineTo(8.5, 14);
    tick.lineTo(14.5, 5.5);
    painter.setPen(QPen(QColor(0, 110, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);

    QFont font("Liberation Sans");
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(90, 40, 0));
    painter.drawText(QRectF(16, 0, kMarkWidth - 18, kMarkHeight), Qt::AlignCenter,
                     //: The word on the small tag that marks a card for play; about 4 capitals fit.
                     QCoreApplication::translate("zandrel::MarkPicture", "PLAY"));
    return picture;
}

}  // namespace zandrel

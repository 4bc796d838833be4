#include "shell/qt/card_fan_picture.h"

#include <QPainter>

#include "board/card_library/qt/card_faces.h"

namespace zandrel {

QPixmap CardFanPicture(std::initializer_list<int> cards, double cardHeight, int side,
                       qreal devicePixelRatio) {
    QPixmap picture(QSize(side, side) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // Faces are drawn at the size they are shown, so small cards stay sharp.
    const double scale = cardHeight / CardFaces::kLogicalSize.height();
    const QSizeF card(CardFaces::kLogicalSize.width() * scale, cardHeight);
    const CardFaces faces;
    const double spread = 14.0;
    const double first = -spread * (static_cast<double>(cards.size()) - 1) / 2;
    double angle = first;
    for (const int k : cards) {
        const QPixmap face = faces.Face(k, scale * devicePixelRatio);
        painter.save();
        // Each card turns about a point below the middle of the picture, like cards
        // held between finger and thumb.
        painter.translate(side / 2.0, side / 2.0 + cardHeight * 0.45);
        painter.rotate(angle);
        painter.drawPixmap(QRectF(QPointF(-card.width() / 2, -cardHeight * 0.95), card), face,
                           QRectF(face.rect()));
        painter.restore();
        angle += spread;
    }
    return picture;
}

}  // namespace zandrel

#include "board/qt/card_fan_picture.h"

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

    // Each face is drawn at full size and shrunk smoothly to the size shown, so
    // small cards keep their corners and pips.
    const double scale = cardHeight / CardFaces::kLogicalSize.height();
    const QSizeF card(CardFaces::kLogicalSize.width() * scale, cardHeight);
    const QSize cardPixels = (card * devicePixelRatio).toSize();
    const CardFaces faces;
    const double spread = 18.0;
    double angle = -spread * (static_cast<double>(cards.size()) - 1) / 2;
    for (const int k : cards) {
        const QPixmap face =
            faces.Face(k, devicePixelRatio)
                .scaled(cardPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

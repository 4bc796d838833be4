#include "board/card_library/qt/card_faces.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "board/card_library/card_identity.h"
#include "board/card_library/qt/card_back_painter.h"
#include "board/card_library/qt/joker_painter.h"
#include "board/card_library/qt/plain_face_painter.h"

namespace zandrel {
namespace {

constexpr int kFirstBackPicture = 57;

// Numbers that show the same picture share one rendering: an undealt joker and
// its dealt number, and every back of one design.
int SharedPictureNumber(int k) {
    const CardFace face = FaceOf(k);
    switch (face.kind) {
        case CardFace::Kind::Joker:
            return kFirstDealtJoker + face.variant;
        case CardFace::Kind::Back:
            return kFirstBackPicture + face.variant;
        default:
            return k;
    }
}

}  // namespace

bool CardFaces::HasPicture(int k) {
    return FaceOf(k).kind != CardFace::Kind::Nothing;
}

QPixmap CardFaces::Face(int k, qreal devicePixelRatio) const {
    if (!HasPicture(k) || devicePixelRatio <= 0) {
        return {};
    }
    return PictureAt(k, devicePixelRatio).face;
}

const CardFaces::Picture& CardFaces::PictureAt(int k, qreal devicePixelRatio) const {
    const int ratioKey = static_cast<int>(std::lround(devicePixelRatio * kRatioSteps));
    const std::pair<int, int> key{SharedPictureNumber(k), ratioKey};
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        KeepRatio(ratioKey);
        found = cache_.emplace(key, WithInside(Render(key.first, devicePixelRatio))).first;
    }
    return found->second;
}

CardFaces::Picture CardFaces::WithInside(QPixmap face) {
    const qreal ratio = face.devicePixelRatio();
    // The outline's corners have a radius of 4.5 from half a pixel in; between
    // them the face is opaque from edge to edge.
    const int corner = static_cast<int>(std::ceil(5 * ratio)) + 1;
    const QRect inside = face.rect().adjusted(0, corner, 0, -corner);
    const QImage image = face.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return {std::move(face), QPixmap(), QRect()};
            }
        }
    }
    return {std::move(face),
            QPixmap::fromImage(image.copy(inside).convertToFormat(QImage::Format_RGB32)), inside};
}

void CardFaces::KeepRatio(int ratioKey) const {
    if (std::find(ratios_.begin(), ratios_.end(), ratioKey) != ratios_.end()) {
        return;
    }
    ratios_.push_back(ratioKey);
    if (ratios_.size() <= kRatiosKept) {
        return;
    }
    // A window being resized goes through many sizes; only the last few are worth keeping.
    const int oldest = ratios_.front();
    ratios_.erase(ratios_.begin());
    std::erase_if(cache_, [oldest](const auto& entry) { return entry.first.second == oldest; });
}

qreal CardFaces::PaintedRatio(const QPainter& painter) {
    // Drawn for the pixels the card covers, through whatever scale the painter has
    // and the device's own ratio, so a larger table gets larger faces rather than
    // stretched ones.
    const qreal ratio = painter.deviceTransform().m11();
    return ratio > 0 ? ratio : 1.0;
}

void CardFaces::CopyPart(QPainter& painter, const Picture& picture, QPoint topLeft,
                         const QRect& part) {
    // The painter is told to map device pixels one to one for the copy, so it is a
    // plain blit and never a resampling, however the table is scaled.
    const QTransform world = painter.worldTransform();
    const QTransform device = painter.deviceTransform();
    const QPoint at = device.map(QPointF(topLeft)).toPoint();
    const qreal deviceRatio = device.m11() / world.m11();
    painter.setWorldTransform(QTransform::fromScale(1 / deviceRatio, 1 / deviceRatio));
    const auto blend = [&](const QRect& piece) {
        if (!piece.isEmpty()) {
            painter.drawPixmap(QRectF(at + piece.topLeft(), piece.size()), picture.face,
                               QRectF(piece));
        }
    };
    const QRect inside = part.intersected(picture.insideArea);
    if (picture.inside.isNull() || inside.isEmpty()) {
        blend(part);
    } else {
        painter.drawPixmap(QRectF(at + inside.topLeft(), inside.size()), picture.inside,
                           QRectF(inside.translated(-picture.insideArea.topLeft())));
        // The inside runs the face's whole width: what is left are the corner bands.
        blend(QRect(part.left(), part.top(), part.width(), inside.top() - part.top()));
        blend(
            QRect(part.left(), inside.bottom() + 1, part.width(), part.bottom() - inside.bottom()));
    }
    painter.setWorldTransform(world);
}

void CardFaces::Draw(QPainter& painter, int k, QPoint topLeft) const {
    if (!HasPicture(k)) {
        return;
    }
    const Picture& picture = PictureAt(k, PaintedRatio(painter));
    CopyPart(painter, picture, topLeft, picture.face.rect());
}

void CardFaces::DrawUncovered(QPainter& painter, int k, QPoint topLeft, int height) const {
    if (!HasPicture(k)) {
        return;
    }
    const Picture& picture = PictureAt(k, PaintedRatio(painter));
    const QPixmap& face = picture.face;
    const qreal ratio = face.devicePixelRatio();
    const int rows = std::min(face.height(), static_cast<int>(std::ceil(height * ratio)));
    CopyPart(painter, picture, topLeft, QRect(0, 0, face.width(), rows));
    if (!picture.inside.isNull()) {
        return;  // opaque edge to edge below the corners: nothing else shows
    }
    // A face with soft sides shows them through the card laid over it.
    const int edge = static_cast<int>(std::ceil(ratio)) + 1;
    CopyPart(painter, picture, topLeft, QRect(0, rows, edge, face.height() - rows));
    CopyPart(painter, picture, topLeft,
             QRect(face.width() - edge, rows, edge, face.height() - rows));
}

QPixmap CardFaces::Render(int k, qreal devicePixelRatio) {
    // Rounding up keeps the whole card on odd ratios such as 1.25.
    QPixmap picture(static_cast<int>(std::ceil(kLogicalSize.width() * devicePixelRatio)),
                    static_cast<int>(std::ceil(kLogicalSize.height() * devicePixelRatio)));
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const CardFace face = FaceOf(k);
    switch (face.kind) {
        case CardFace::Kind::Plain:
            PaintPlainFace(painter, face.value, face.suit);
            break;
        case CardFace::Kind::Joker:
            PaintJoker(painter, face.variant);
            break;
        case CardFace::Kind::Back:
            PaintCardBack(painter, face.variant);
            break;
        case CardFace::Kind::Nothing:
            break;
    }
    return picture;
}

}  // namespace zandrel

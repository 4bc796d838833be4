#include "board/card_library/qt/card_faces.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "board/card_library/card_identity.h"
#include "board/card_library/qt/card_back_painter.h"
#include "board/card_library/qt/joker_painter.h"
#include "board/card_library/qt/plain_face_painter.h"
#include "ui/pixel_stores.h"

namespace zandrel {
namespace {

constexpr int kFirstBackPicture = 57;

// Numbers that show the same picture share one rendering: an undealt joker and
// its dealt number, and every back of one design.
int SharedPictureNumber(int k) {
    // Joker 54 has variant 1 and becomes 111; back 61 has variant 0 and becomes 57. Render gets
    // the shared number, so it must give the same kind and variant in FaceOf as the original did.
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
        found = cache_.emplace(key, WithOpaqueParts(Render(key.first, devicePixelRatio))).first;
    }
    return found->second;
}

CardFaces::Picture CardFaces::WithOpaqueParts(QPixmap face) {
    const qreal ratio = face.devicePixelRatio();
    // The outline's corners have a radius of 4.5 from half a pixel in: below and
    // above them the face is opaque across, up to a last column that the card
    // covers only in part on a fractional ratio; beside them, between the corners.
    const int corner = std::min(static_cast<int>(std::ceil(5 * ratio)) + 1, face.height() / 2);
    const QImage image = face.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto opaqueColumn = [&](int x, int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            if (qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 255) {
                return false;
            }
        }
        return true;
    };
    const auto opaqueColumns = [&](int top, int bottom) {
        int left = 0;
        while (left < image.width() && !opaqueColumn(left, top, bottom)) {
            ++left;
        }
        int right = image.width() - 1;
        while (right > left && !opaqueColumn(right, top, bottom)) {
            --right;
        }
        for (int x = left; x <= right; ++x) {
            if (!opaqueColumn(x, top, bottom)) {
                return QRect();
            }
        }
        return left < image.width() ? QRect(left, top, right - left + 1, bottom - top) : QRect();
    };
    Picture picture{std::move(face), image, false, {}, {}};
    picture.bands = {opaqueColumns(0, corner), opaqueColumns(corner, image.height() - corner),
                     opaqueColumns(image.height() - corner, image.height())};
    picture.bandTops = {0, corner, image.height() - corner, image.height()};
    picture.opaqueInside = !picture.bands[1].isEmpty();
    return picture;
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

QImage* CardFaces::DirectTarget(QPainter& painter) {
    // Pixels may go straight into an image the painter draws on unclipped, at full
    // opacity, in a format where a card blended over a pixel gives what the
    // painter's own blend would.
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image || painter.hasClipping() ||
        painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
               ? image
               : nullptr;
}

namespace {

// A premultiplied pixel over another, rounded as the painter rounds it.
QRgb Over(QRgb source, QRgb target) {
    const uint alpha = qAlpha(source);
    if (alpha == 255) {
        return source;
    }
    if (alpha == 0) {
        return target;
    }
    const uint keep = 255 - alpha;
    quint64 t = ((quint64(target) | (quint64(target) << 24)) & 0x00ff00ff00ff00ffULL) * keep;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return source + (uint(t) | uint(t >> 24));
}

enum class Laying { Blended, Copied, Streamed };

// Lays `part` of `picture`, whose top-left corner lands on the pixel `at`, into
// `target`.
void LayInto(QImage& target, const QImage& picture, QPoint at, const QRect& part, Laying laying) {
    const QRect shown = QRect(at + part.topLeft(), part.size()).intersected(target.rect());
    if (shown.isEmpty()) {
        return;
    }
    const QPoint from = shown.topLeft() - at;
    const qsizetype stride = target.bytesPerLine();
    const qsizetype sourceStride = picture.bytesPerLine();
    uchar* line0 = target.bits() + shown.top() * stride;
    const uchar* source0 = picture.constBits() + from.y() * sourceStride;
    const auto width = static_cast<std::size_t>(shown.width());
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(line0 + y * stride) + shown.left();
        const auto* source = reinterpret_cast<const QRgb*>(source0 + y * sourceStride) + from.x();
        switch (laying) {
            case Laying::Streamed:
                StreamPixels(line, source, width);
                break;
            case Laying::Copied:
                std::memcpy(line, source, width * sizeof(QRgb));
                break;
            case Laying::Blended:
                for (std::size_t x = 0; x < width; ++x) {
                    line[x] = Over(source[x], line[x]);
                }
                break;
        }
    }
    if (laying == Laying::Streamed) {
        FinishPixelStores();
    }
}

}  // namespace

void CardFaces::CopyPart(QPainter& painter, const Picture& picture, QPoint topLeft,
                         const QRect& part) {
    const QTransform world = painter.worldTransform();
    const QTransform device = painter.deviceTransform();
    const QPoint at = device.map(QPointF(topLeft)).toPoint();
    QImage* target = DirectTarget(painter);
    if (target == nullptr) {
        // The painter is told to map device pixels one to one for the copy, so it
        // is a plain blit and never a resampling, however the table is scaled.
        const qreal deviceRatio = device.m11() / world.m11();
        painter.setWorldTransform(QTransform::fromScale(1 / deviceRatio, 1 / deviceRatio));
        painter.drawImage(QRectF(at + part.topLeft(), part.size()), picture.image, QRectF(part));
        painter.setWorldTransform(world);
        return;
    }
    // The painter writes straight into the image's memory too, so what is laid
    // here keeps its order among what the painter draws.
    // A large picture's opaque rows go straight to memory: what blends over them
    // later is little beside what that saves.
    const Laying copied = WorthStreaming(target->sizeInBytes()) ? Laying::Streamed : Laying::Copied;
    const auto lay = [&](const QRect& piece, Laying laying) {
        if (!piece.isEmpty()) {
            LayInto(*target, picture.image, at, piece, laying);
        }
    };
    for (std::size_t band = 0; band < picture.bands.size(); ++band) {
        const int top = std::max(part.top(), picture.bandTops[band]);
        const int bottom = std::min(part.bottom() + 1, picture.bandTops[band + 1]);
        const QRect piece(part.left(), top, part.width(), bottom - top);
        if (piece.isEmpty()) {
            continue;
        }
        const QRect opaque = piece.intersected(picture.bands[band]);
        if (!picture.opaqueInside || opaque.isEmpty()) {
            lay(piece, Laying::Blended);
            continue;
        }
        // Only the corners and the soft sides beside the opaque part are blended.
        lay(opaque, copied);
        lay(QRect(piece.left(), top, opaque.left() - piece.left(), piece.height()),
            Laying::Blended);
        lay(QRect(opaque.right() + 1, top, piece.right() - opaque.right(), piece.height()),
            Laying::Blended);
    }
}

int CardFaces::RowsShown(const Picture& picture, int height) {
    const QPixmap& face = picture.face;
    if (height < 0) {
        return face.height();
    }
    return std::min(face.height(), static_cast<int>(std::ceil(height * face.devicePixelRatio())));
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
    const QRect& inside = picture.bands[1];
    if (!picture.opaqueInside) {
        CopyPart(painter, picture, topLeft, face.rect());
        return;
    }
    const int rows = RowsShown(picture, height);
    CopyPart(painter, picture, topLeft, QRect(0, 0, face.width(), rows));
    // The card laid over this one has the same soft sides, through which these show.
    const QRect below(0, rows, face.width(), face.height() - rows);
    CopyPart(painter, picture, topLeft,
             below.intersected(QRect(0, 0, inside.left(), face.height())));
    CopyPart(painter, picture, topLeft,
             below.intersected(QRect(inside.right() + 1, 0, face.width(), face.height())));
}

std::vector<QRect> CardFaces::OpaqueAreas(const QPainter& painter, int k, QPoint topLeft,
                                          int height) const {
    std::vector<QRect> areas;
    if (!HasPicture(k)) {
        return areas;
    }
    const Picture& picture = PictureAt(k, PaintedRatio(painter));
    if (!picture.opaqueInside) {
        return areas;
    }
    const QPoint at = painter.deviceTransform().map(QPointF(topLeft)).toPoint();
    const QRect shown(0, 0, picture.face.width(), RowsShown(picture, height));
    for (const QRect& band : picture.bands) {
        const QRect area = band.intersected(shown);
        if (!area.isEmpty()) {
            areas.push_back(area.translated(at));
        }
    }
    return areas;
}

QPixmap CardFaces::Render(int k, qreal devicePixelRatio) {
    // Rounding up keeps the whole card on odd ratios such as 1.25.
    QPixmap picture(static_cast<int>(std::ceil(kLogicalSize.width() * devicePixelRatio)),
                    static_cast<int>(std::ceil(kLogicalSize.height() * devicePixelRatio)));
    // Needed before the painter opens, so that the face painters can work in logical card
    // coordinates at every ratio.
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined, and the area outside the rounded corners is never
    // painted.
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

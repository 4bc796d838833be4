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
    const int ratioKey = static_cast<int>(std::lround(devicePixelRatio * kRatioSteps));
    const std::pair<int, int> key{SharedPictureNumber(k), ratioKey};
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        KeepRatio(ratioKey);
        found = cache_.emplace(key, Render(key.first, devicePixelRatio)).first;
    }
    return found->second;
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

void CardFaces::Draw(QPainter& painter, int k, QPoint topLeft) const {
    if (!HasPicture(k)) {
        return;
    }
    const QPaintDevice* device = painter.device();
    const qreal deviceRatio = device != nullptr ? device->devicePixelRatio() : 1.0;
    // Drawn for the pixels the card covers, through whatever scale the painter has,
    // so a larger table gets larger faces rather than stretched ones.
    const qreal scale = painter.worldTransform().m11();
    painter.drawPixmap(topLeft, Face(k, deviceRatio * (scale > 0 ? scale : 1.0)));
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

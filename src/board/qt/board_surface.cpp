#include "board/qt/board_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "board/card_library/card_table.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/board_accessibility.h"
#include "ui/accessible_notice.h"

namespace zandrel {

BoardSurface::BoardSurface(CardFaces& faces, QWidget* parent)
    : MouseReportingWidget(parent), faces_(faces) {
    // Before the name: naming a widget while assistive technology listens
    // builds and keeps its accessible interface, which must already be ours.
    InstallBoardAccessibility();
    setObjectName("BoardSurface");
    setAccessibleName("Board");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The arrow keys, Space and Enter play on the board; a click on it takes
    // the keyboard back from any button.
    setFocusPolicy(Qt::StrongFocus);
}

BoardSurface::~BoardSurface() {
    if (focusedItemId_ != 0) {
        QAccessible::deleteAccessibleInterface(focusedItemId_);
    }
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
    HideFocusFrame();
    update();
}

void BoardSurface::Draw(const std::function<void(QPainter&)>& paint, const QRect& changed) {
    if (canvas_.isNull()) {
        ClearToBackground();
    }
    {
        QPainter painter(&canvas_);
        paint(painter);
    }
    if (changed.isNull()) {
        update();
    } else {
        update(changed);
    }
}

void BoardSurface::DrawCard(int k, int x, int y) {
    Draw([&](QPainter& painter) { faces_.Draw(painter, k, QPoint(x, y)); },
         QRect(x, y, CardTable::kCardWidth, CardTable::kCardHeight));
}

void BoardSurface::DrawPicture(const QPixmap& picture, QPoint at) {
    Draw([&](QPainter& painter) { painter.drawPixmap(at, picture); },
         QRect(at, picture.deviceIndependentSize().toSize()));
}

void BoardSurface::FillRect(const QRect& area, const QColor& color) {
    Draw([&](QPainter& painter) { painter.fillRect(area, color); }, area);
}

void BoardSurface::MoveArea(const QRect& from, QPoint to) {
    const QPixmap piece = Grab(from);
    DrawPicture(piece, to);
}

QPixmap BoardSurface::Grab(const QRect& area) const {
    const qreal ratio = canvas_.devicePixelRatio();
    const QRect physical(QPointF(area.topLeft() * ratio).toPoint(),
                         QSizeF(area.size() * ratio).toSize());
    QPixmap piece = canvas_.copy(physical);
    piece.setDevicePixelRatio(ratio);
    return piece;
}

QAccessibleInterface* BoardSurface::FocusedCardItem() {
    if (focusedItemId_ == 0) {
        focusedItemId_ = QAccessible::registerAccessibleInterface(new FocusedCardAccessible(this));
    }
    return QAccessible::accessibleInterface(focusedItemId_);
}

void BoardSurface::ShowFocusFrame(const FocusedCard& card) {
    const std::optional<FocusedCard> before = focused_;
    if (before == card) {
        return;
    }
    focused_ = card;
    if (before) {
        update(before->area.adjusted(-3, -3, 3, 3));
    }
    update(card.area.adjusted(-3, -3, 3, 3));

    QAccessibleInterface* item = FocusedCardItem();
    if (!before || before->card != card.card) {
        QAccessibleEvent named(item, QAccessible::NameChanged);
        NotifyAssistiveTechnology(named);
        QAccessibleEvent focus(item, QAccessible::Focus);
        NotifyAssistiveTechnology(focus);
        return;
    }
    if (before->column != card.column || before->row != card.row) {
        QAccessibleEvent described(item, QAccessible::DescriptionChanged);
        NotifyAssistiveTechnology(described);
    }
    if (before->area != card.area) {
        QAccessibleEvent moved(item, QAccessible::LocationChanged);
        NotifyAssistiveTechnology(moved);
    }
    if (before->marked != card.marked) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent marked(item, changed);
        NotifyAssistiveTechnology(marked);
    }
}

void BoardSurface::HideFocusFrame() {
    if (!focused_) {
        return;
    }
    update(focused_->area.adjusted(-3, -3, 3, 3));
    focused_.reset();
    QAccessibleEvent hidden(FocusedCardItem(), QAccessible::ObjectHide);
    NotifyAssistiveTechnology(hidden);
}

void BoardSurface::PaintFocusFrame(QPainter& painter) const {
    if (!focused_) {
        return;
    }
    // A bright line on a dark one: it stands out on a white face and on the
    // blue background alike, and its colour is not the mark's gold.
    const QRectF frame = QRectF(focused_->area).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(10, 20, 40, 220), 4.5));
    painter.drawRoundedRect(frame, 5, 5);
    painter.setPen(QPen(QColor(0, 229, 255), 2.5));
    painter.drawRoundedRect(frame, 5, 5);
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const qreal ratio = canvas_.devicePixelRatio();
    painter.drawPixmap(
        event->rect(), canvas_,
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
    PaintFocusFrame(painter);
    if (!qFuzzyCompare(ratio, devicePixelRatioF()) && !ratioChangeReported_) {
        // Moved to a screen of another density: the board is drawn again at the
        // new ratio once this paint is over, rather than shown scaled.
        ratioChangeReported_ = true;
        QTimer::singleShot(0, this, [this] {
            ratioChangeReported_ = false;
            emit pixelRatioChanged();
        });
    }
}

void BoardSurface::resizeEvent(QResizeEvent*) {
    if (!background_.isNull()) {
        PaintBackground();
    }
}

}  // namespace zandrel

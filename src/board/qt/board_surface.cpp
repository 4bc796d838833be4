#include "board/qt/board_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "board/board.h"
#include "board/card_library/card_table.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/board_accessibility.h"
#include "board/qt/table_background.h"
#include "board/qt/whole_board_picture.h"
#include "ui/accessible_notice.h"
#include "ui/scaled_controls.h"

namespace zandrel {

namespace {
// Three flashes, each on and then off for this long.
constexpr int kFlashStepMs = 110;
constexpr int kFlashSteps = 6;
}  // namespace

BoardSurface::BoardSurface(CardFaces& faces, QWidget* parent)
    : MouseReportingWidget(parent), faces_(faces) {
    // Before the name: naming a widget while assistive technology listens
    // builds and keeps its accessible interface, which must already be ours.
    InstallBoardAccessibility();
    setObjectName("BoardSurface");
    setAccessibleName(tr("Game table"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The arrow keys, Space and Enter play on the board; a click on it takes
    // the keyboard back from any button.
    setFocusPolicy(Qt::StrongFocus);
    flashTimer_ = new QTimer(this);
    flashTimer_->setInterval(kFlashStepMs);
    connect(flashTimer_, &QTimer::timeout, this, &BoardSurface::StepRefusalFlash);
    controls_ = new ScaledControls(*this, [this] { return transform_; });
}

BoardSurface::~BoardSurface() {
    for (QAccessible::Id id : cellIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    if (tableId_ != 0) {
        QAccessible::deleteAccessibleInterface(tableId_);
    }
}

void BoardSurface::SetLayoutSize(QSize layout) {
    layoutSize_ = layout;
    UpdateTransform();
}

QSize BoardSurface::layoutSize() const {
    return layoutSize_.isEmpty() ? size() : layoutSize_;
}

qreal BoardSurface::PictureRatio() const {
    return devicePixelRatioF() * transform_.scale();
}

void BoardSurface::UpdateTransform() {
    const TableTransform transform(layoutSize(), size());
    if (transform == transform_) {
        return;
    }
    transform_ = transform;
    if (drawnOn_) {
        ClearToBackground();
    }
    controls_->Rescale();
}

void BoardSurface::UpdateLayoutArea(const QRect& area, int margin) {
    const QRect shown = transform_.ToWindow(area.adjusted(-margin, -margin, margin, margin));
    // Pictures drawn at a fractional scale may spill a pixel past their rounded edges.
    update(transform_.isIdentity() ? shown : shown.adjusted(-1, -1, 1, 1));
}

QPoint BoardSurface::ReportedPosition(QPointF onWidget) const {
    return transform_.ToLayout(onWidget);
}

QSize BoardSurface::PixmapSize() const {
    return QSize(qMax(1, width()), qMax(1, height())) * devicePixelRatioF();
}

void BoardSurface::PaintBackground(QPainter& painter) const {
    PaintTableBackground(painter, size(), transform_);
}

void BoardSurface::ClearToBackground() {
    // A surface with nothing on it keeps no picture: the background is painted
    // straight to the screen, and into a picture only once something is drawn.
    drawnOn_ = false;
    FlashRefusedCards({});
    HideFocusFrame();
    update();
}

void BoardSurface::SizeCanvas() const {
    // The picture's memory is kept from one board to the next while the size
    // stays: a full repaint then costs no allocation.
    if (canvas_.size() != PixmapSize() ||
        !qFuzzyCompare(canvas_.devicePixelRatio(), devicePixelRatioF())) {
        canvas_ = QImage(PixmapSize(), QImage::Format_RGB32);
        canvas_.setDevicePixelRatio(devicePixelRatioF());
    }
}

void BoardSurface::EnsureCanvas() const {
    if (drawnOn_) {
        return;
    }
    SizeCanvas();
    drawnOn_ = true;
    // The bands cover every row, so the picture needs no clearing first.
    QPainter painter(&canvas_);
    PaintBackground(painter);
}

void BoardSurface::DrawWholeBoard(const Board& board, const QPixmap& mark) {
    ClearToBackground();
    SizeCanvas();
    drawnOn_ = true;
    PaintWholeBoard(canvas_, size(), transform_, board, faces_, mark);
}

const QImage& BoardSurface::canvas() const {
    EnsureCanvas();
    return canvas_;
}

void BoardSurface::Draw(const std::function<void(QPainter&)>& paint, const QRect& changed) {
    EnsureCanvas();
    {
        QPainter painter(&canvas_);
        painter.setTransform(transform_.matrix());
        paint(painter);
    }
    if (changed.isNull()) {
        update();
    } else {
        UpdateLayoutArea(changed);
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
    EnsureCanvas();
    const qreal ratio = canvas_.devicePixelRatio();
    QPixmap piece = QPixmap::fromImage(canvas_.copy(transform_.ToDevice(area, ratio)));
    // Drawn back through the transform, the piece covers its own pixels again.
    piece.setDevicePixelRatio(ratio * transform_.scale());
    return piece;
}

int BoardSurface::CardAt(int column, int row) const {
    if (board_ == nullptr || column < 1 || column > board_->gblColsLeft || row < 1 ||
        row > board_->gblNumRows) {
        return kNoCard;
    }
    return board_->BoardGrid[column][row];
}

QAccessibleInterface* BoardSurface::TableItem() {
    if (tableId_ == 0) {
        tableId_ = QAccessible::registerAccessibleInterface(new BoardTableAccessible(this));
    }
    return QAccessible::accessibleInterface(tableId_);
}

QAccessibleInterface* BoardSurface::CellItem(int column, int row) {
    if (column < 1 || column > kTableColumns || row < 1 || row > kTableRows) {
        return nullptr;
    }
    QAccessible::Id& id = cellIds_[(row - 1) * kTableColumns + (column - 1)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new BoardCellAccessible(this, column, row));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardSurface::FocusedCardItem() {
    return focused_ ? CellItem(focused_->column, focused_->row) : nullptr;
}

void BoardSurface::focusInEvent(QFocusEvent* event) {
    MouseReportingWidget::focusInEvent(event);
    // Qt tells the surface's own focus once this returns; what is told next replaces
    // it, so a screen reader coming back from a dialog or a menu says where the frame
    // is instead of reading the whole pane and every caption laid on it.
    QTimer::singleShot(0, this, &BoardSurface::TellFocusedItem);
}

void BoardSurface::TellFocusedItem() {
    if (!hasFocus()) {
        return;
    }
    QAccessibleInterface* item = FocusedCardItem();
    QAccessibleEvent focus(item != nullptr ? item : TableItem(), QAccessible::Focus);
    NotifyAssistiveTechnology(focus);
}

void BoardSurface::TellBoardChanged() {
    QAccessibleEvent summary(TableItem(), QAccessible::DescriptionChanged);
    NotifyAssistiveTechnology(summary);
    QAccessibleTableModelChangeEvent cells(TableItem(),
                                           QAccessibleTableModelChangeEvent::DataChanged);
    cells.setFirstRow(0);
    cells.setLastRow(kTableRows - 1);
    cells.setFirstColumn(0);
    cells.setLastColumn(kTableColumns - 1);
    NotifyAssistiveTechnology(cells);
}

void BoardSurface::ShowFocusFrame(const FocusedCard& card) {
    const std::optional<FocusedCard> before = focused_;
    if (before == card) {
        return;
    }
    focused_ = card;
    if (before) {
        UpdateLayoutArea(before->area, 3);
    }
    UpdateLayoutArea(card.area, 3);

    QAccessibleInterface* item = FocusedCardItem();
    const bool otherCell = !before || before->column != card.column || before->row != card.row;
    if (!before || before->card != card.card || otherCell) {
        if (item == nullptr) {
            return;
        }
        if (!otherCell) {
            QAccessibleEvent named(item, QAccessible::NameChanged);
            NotifyAssistiveTechnology(named);
        }
        QAccessibleEvent focus(item, QAccessible::Focus);
        NotifyAssistiveTechnology(focus);
        return;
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
        QAccessibleEvent described(item, QAccessible::DescriptionChanged);
        NotifyAssistiveTechnology(described);
        QAccessibleEvent summary(TableItem(), QAccessible::DescriptionChanged);
        NotifyAssistiveTechnology(summary);
    }
}

void BoardSurface::HideFocusFrame() {
    if (!focused_) {
        return;
    }
    UpdateLayoutArea(focused_->area, 3);
    QAccessibleInterface* item = FocusedCardItem();
    focused_.reset();
    if (item != nullptr) {
        QAccessible::State changed;
        changed.focused = true;
        QAccessibleStateChangeEvent left(item, changed);
        NotifyAssistiveTechnology(left);
    }
}

void BoardSurface::PaintFocusFrame(QPainter& painter) const {
    if (!focused_) {
        return;
    }
    // A bright line on a dark one: it stands out on a white face and on the
    // blue background alike, and its colour is not the mark's gold.
    const QRectF frame = QRectF(focused_->area).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setTransform(transform_.matrix());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(10, 20, 40, 220), 4.5));
    painter.drawRoundedRect(frame, 5, 5);
    painter.setPen(QPen(QColor(0, 229, 255), 2.5));
    painter.drawRoundedRect(frame, 5, 5);
}

void BoardSurface::FlashRefusedCards(const std::vector<QRect>& areas) {
    UpdateAreas(flashAreas_);
    flashAreas_ = areas;
    flashStepsLeft_ = areas.empty() ? 0 : kFlashSteps;
    UpdateAreas(flashAreas_);
    if (flashStepsLeft_ > 0) {
        flashTimer_->start();
    } else {
        flashTimer_->stop();
    }
}

std::vector<QRect> BoardSurface::flashingNow() const {
    // Struck through on the odd steps left: 6 (shown at once), 4, 2.
    return flashStepsLeft_ % 2 == 0 && flashStepsLeft_ > 0 ? flashAreas_ : std::vector<QRect>{};
}

void BoardSurface::StepRefusalFlash() {
    flashStepsLeft_ -= 1;
    UpdateAreas(flashAreas_);
    if (flashStepsLeft_ <= 0) {
        flashTimer_->stop();
        flashAreas_.clear();
    }
}

void BoardSurface::UpdateAreas(const std::vector<QRect>& areas) {
    for (const QRect& area : areas) {
        UpdateLayoutArea(area, 4);
    }
}

void BoardSurface::PaintRefusalFlash(QPainter& painter) const {
    // A red veil, a thick outline and a cross: seen on a red card as on a black
    // one, and by its shape as well as its colour.
    painter.setTransform(transform_.matrix());
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& area : flashingNow()) {
        const QRectF box = QRectF(area).adjusted(2, 2, -2, -2);
        painter.fillRect(box, QColor(200, 0, 0, 110));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 6));
        painter.drawRect(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        painter.setPen(QPen(QColor(220, 0, 0), 3));
        painter.drawRect(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!drawnOn_) {
        PaintBackground(painter);
    } else {
        const qreal ratio = canvas_.devicePixelRatio();
        painter.drawImage(
            event->rect(), canvas_,
            QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
    }
    PaintRefusalFlash(painter);
    PaintFocusFrame(painter);
    if (drawnOn_ && !qFuzzyCompare(canvas_.devicePixelRatio(), devicePixelRatioF()) &&
        !ratioChangeReported_) {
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
    UpdateTransform();
    // A surface first shown gets a resize to the size it already has.
    if (drawnOn_ && canvas_.size() != PixmapSize()) {
        ClearToBackground();
    }
}

}  // namespace zandrel

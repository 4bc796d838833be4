#include "ui/scaled_controls.h"

#include <QChildEvent>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zandrel {

namespace {

// Never smaller than a screen of ratio 1 shows the text as laid out: on a denser
// screen a smaller scale still gives as many pixels to every letter.
QFont ScaledFont(const QFont& font, qreal scale, qreal devicePixelRatio) {
    const qreal grown = std::max(scale, std::min<qreal>(1.0, 1.0 / devicePixelRatio));
    QFont scaled = font;
    if (font.pixelSize() > 0) {
        scaled.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * grown)));
    } else if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * grown);
    }
    return scaled;
}

// Windows of their own that happen to have the table as parent are not laid on it.
bool LaidOnTable(const QObject* object) {
    return object->isWidgetType() && !static_cast<const QWidget*>(object)->isWindow();
}

}  // namespace

ScaledControls::ScaledControls(QWidget& table, std::function<TableTransform()> transform)
    : QObject(&table), table_(table), transform_(std::move(transform)) {
    table_.installEventFilter(this);
    for (QWidget* control : table_.findChildren<QWidget*>()) {
        if (LaidOnTable(control)) {
            Follow(*control);
        }
    }
}

void ScaledControls::Follow(QWidget& control) {
    if (laid_.contains(&control)) {
        return;
    }
    Laid laid{control.geometry(), control.geometry(), control.font()};
    // A control made on a scaled one inherits its font as scaled, not as laid.
    if (QWidget* parent = control.parentWidget(); parent != nullptr) {
        const auto found = laid_.find(parent);
        if (found != laid_.end() && control.font() == parent->font()) {
            laid.font = found->second.font;
        }
    }
    laid_[&control] = laid;
    control.installEventFilter(this);
    connect(&control, &QObject::destroyed, this,
            [this](QObject* gone) { laid_.erase(static_cast<QWidget*>(gone)); });
}

QRect ScaledControls::LaidNow(const QWidget& control, const Laid& laid) {
    QRect geometry = laid.geometry;
    if (laid.placesItself) {
        return control.geometry();
    }
    if (control.pos() != laid.shown.topLeft()) {
        geometry.moveTopLeft(control.pos());
    }
    if (control.size() != laid.shown.size()) {
        geometry.setSize(control.size());
    }
    return geometry;
}

void ScaledControls::PlacesItself(QWidget& control) {
    Follow(control);
    laid_[&control].placesItself = true;
}

QRect ScaledControls::LayoutGeometry(const QWidget& control) const {
    const auto found = laid_.find(const_cast<QWidget*>(&control));
    return found == laid_.end() ? control.geometry() : LaidNow(control, found->second);
}

QRect ScaledControls::LayoutGeometryOf(const QWidget& control) {
    for (const QWidget* table = control.parentWidget(); table != nullptr;
         table = table->parentWidget()) {
        if (const auto* scaled =
                table->findChild<ScaledControls*>(QString(), Qt::FindDirectChildrenOnly)) {
            return scaled->LayoutGeometry(control);
        }
    }
    return control.geometry();
}

void ScaledControls::Show(QWidget& control, Laid& laid, const TableTransform& transform) {
    if (!laid.placesItself) {
        laid.geometry = LaidNow(control, laid);
        const QRect shown = control.parentWidget() == &table_
                                ? transform.ToWindow(laid.geometry)
                                : transform.ScaledInParent(laid.geometry);
        if (!control.testAttribute(Qt::WA_Resized)) {
            // Never sized: Qt fits it to its contents when first shown, and that
            // size is then the layout's.
            control.move(shown.topLeft());
        } else if (control.geometry() != shown) {
            control.setGeometry(shown);
        }
        laid.shown = control.geometry();
    }
    const QFont font = ScaledFont(laid.font, transform.scale(), table_.devicePixelRatioF());
    if (control.font() != font) {
        control.setFont(font);
    }
    if (!laid.placesItself && !control.testAttribute(Qt::WA_Resized) && control.isVisible()) {
        // Qt sized it to its words; at the new scale its words need a new size,
        // which Qt would give it too (and still count it as never sized).
        control.resize(control.sizeHint());
        control.setAttribute(Qt::WA_Resized, false);
        laid.shown = control.geometry();
    }
    // A menu bar lower than its items puts every one of them behind its overflow
    // button: its items keep their style's margins, which do not scale.
    if (!laid.placesItself && qobject_cast<QMenuBar*>(&control) != nullptr &&
        control.height() < control.sizeHint().height()) {
        control.resize(control.width(), control.sizeHint().height());
        laid.shown = control.geometry();
    }
}

void ScaledControls::Rescale() {
    const TableTransform transform = unscaled_ ? TableTransform() : transform_();
    const bool wasApplying = applying_;
    applying_ = true;
    for (auto& [control, laid] : laid_) {
        Show(*control, laid, transform);
    }
    applying_ = wasApplying;
}

void ScaledControls::LayOutUnscaled(const std::function<void()>& layOut) {
    unscaled_ = true;
    Rescale();
    layOut();
    unscaled_ = false;
    Rescale();
}

bool ScaledControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (LaidOnTable(child)) {
            Follow(*static_cast<QWidget*>(child));
        }
        return false;
    }
    if (applying_ || watched == &table_) {
        return false;
    }
    const auto found = laid_.find(static_cast<QWidget*>(watched));
    if (found == laid_.end()) {
        return false;
    }
    QWidget& control = *found->first;
    Laid& laid = found->second;
    const TableTransform transform = unscaled_ ? TableTransform() : transform_();
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (laid.placesItself || control.geometry() == laid.shown) {
                return false;
            }
            break;
        case QEvent::FontChange:
            // Fonts set by this class, on the control or on the control it lies in.
            if (control.font() ==
                ScaledFont(laid.font, transform.scale(), table_.devicePixelRatioF())) {
                return false;
            }
            laid.font = control.font();
            break;
        default:
            return false;
    }
    applying_ = true;
    Show(control, laid, transform);
    applying_ = false;
    return false;
}

}  // namespace zandrel

#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <functional>
#include <map>

#include "ui/table_transform.h"

class QWidget;

namespace zandrel {

// Keeps the controls laid on the table (and the controls inside them) at the
// table's scale. The code that lays them out goes on working in the layout's
// own pixels: every place, size and font it gives a control is kept as the
// control's layout and shown through the table's transform. Fonts only ever
// grow, so no text is smaller than the layout has it.
class ScaledControls : public QObject {
    Q_OBJECT
  public:
    ScaledControls(QWidget& table, std::function<TableTransform()> transform);

    // Runs a layout with every control back at its layout place, size and font,
    // so what the layout reads of one control to place another is in the
    // layout's pixels; then shows them all at the table's scale again.
    void LayOutUnscaled(const std::function<void()>& layOut);
    // Shows every control at the table's present scale.
    void Rescale();
    // A control that keeps itself in place in the window's own pixels (centred
    // on the table, say): only its font follows the scale.
    void PlacesItself(QWidget& control);
    // Where a control was laid, in the layout's pixels (relative to its parent).
    QRect LayoutGeometry(const QWidget& control) const;
    // The same for a control on any table, or its own geometry when it lies on none.
    static QRect LayoutGeometryOf(const QWidget& control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Laid {
        QRect geometry;
        // Where this class last put the control: any other place or size the
        // control has was given by a layout, seen or not (a hidden control hears
        // of its moves only once shown).
        QRect shown;
        QFont font;
        bool placesItself = false;
    };
    static QRect LaidNow(const QWidget& control, const Laid& laid);
    void Follow(QWidget& control);
    void Show(QWidget& control, Laid& laid, const TableTransform& transform);

    QWidget& table_;
    std::function<TableTransform()> transform_;
    std::map<QWidget*, Laid> laid_;
    // Set while this class itself moves, sizes or sets fonts, whose events are
    // not a layout's.
    bool applying_ = false;
    bool unscaled_ = false;
};

}  // namespace zandrel

#pragma once

#include <QPixmap>
#include <functional>

#include "ui/mouse_reporting_widget.h"

class QPainter;

namespace zandrel {

class CardFaces;

// The main window's client area, which the board is drawn straight onto. What
// is drawn stays on the surface until the surface is cleared; clearing brings
// back the gradient background painted once at start-up, never a plain colour.
class BoardSurface : public MouseReportingWidget {
    Q_OBJECT
public:
    BoardSurface(CardFaces& faces, QWidget* parent = nullptr);

    // Paints the background bands: black at the top to full blue at the bottom.
    void PaintBackground();
    // Clears everything drawn back to the background.
    void ClearToBackground();

    void DrawCard(int k, int x, int y);
    void DrawPicture(const QPixmap& picture, QPoint at);
    void FillRect(const QRect& area, const QColor& color);
    // Copies an area of what is shown to another place (cards sliding, strips dropping).
    void MoveArea(const QRect& from, QPoint to);
    // What is shown in an area, for saving what lies under a mark.
    QPixmap Grab(const QRect& area) const;

    // Draws onto the surface with a painter set up for its pixel ratio.
    void Draw(const std::function<void(QPainter&)>& paint);

    const QPixmap& canvas() const { return canvas_; }
    CardFaces& faces() { return faces_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap NewPixmap() const;

    CardFaces& faces_;
    QPixmap background_;
    QPixmap canvas_;
};

}  // namespace zandrel

#pragma once

#include <QPixmap>
#include <functional>
#include <QWidget>

class QPainter;

namespace zandrel {

class CardFaces;

// The main window's client area, which the board is drawn straight onto. What
// is drawn stays on the surface until the surface is cleared; clearing brings
// back the gradient background painted once at start-up, never a plain colour.
class BoardSurface : public QWidget {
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

signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap NewPixmap() const;

    CardFaces& faces_;
    QPixmap background_;
    QPixmap canvas_;
};

}  // namespace zandrel

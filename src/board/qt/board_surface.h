#pragma once

#include <QAccessible>
#include <QPixmap>
#include <functional>
#include <optional>

#include "ui/mouse_reporting_widget.h"

class QPainter;

namespace zandrel {

class CardFaces;

// The card under the keyboard's focus frame, as the frame shows it and as
// assistive technology reads it out.
struct FocusedCard {
    int card = 0;  // which card, for telling a move from a change of the same card
    QRect area;    // the card's visible part, in surface pixels
    QString name;  // "Ten of Hearts"
    int column = 0;
    int row = 0;
    bool marked = false;

    bool operator==(const FocusedCard&) const = default;
};

// The main window's client area, which the board is drawn straight onto. What
// is drawn stays on the surface until the surface is cleared; clearing brings
// back the gradient background painted once at start-up, never a plain colour.
class BoardSurface : public MouseReportingWidget {
    Q_OBJECT
  public:
    BoardSurface(CardFaces& faces, QWidget* parent = nullptr);
    ~BoardSurface() override;

    // Paints the background bands: black at the top to full blue at the bottom.
    void PaintBackground();
    // Clears everything drawn back to the background, the focus frame too.
    void ClearToBackground();

    void DrawCard(int k, int x, int y);
    void DrawPicture(const QPixmap& picture, QPoint at);
    void FillRect(const QRect& area, const QColor& color);
    // Copies an area of what is shown to another place (cards sliding, strips dropping).
    void MoveArea(const QRect& from, QPoint to);
    // What is shown in an area, for saving what lies under a mark.
    QPixmap Grab(const QRect& area) const;

    // Draws onto the surface with a painter set up for its pixel ratio; only the
    // `changed` area is shown again, the whole surface when none is given.
    void Draw(const std::function<void(QPainter&)>& paint, const QRect& changed = QRect());

    // The keyboard's focus frame, laid over the board rather than drawn into it,
    // so that moving strips and saving what lies under a mark never copy it.
    // Assistive technology is told of every move and every change of the mark.
    void ShowFocusFrame(const FocusedCard& card);
    void HideFocusFrame();
    const std::optional<FocusedCard>& focusedCard() const { return focused_; }
    // The accessible item that stands for the focused card.
    QAccessibleInterface* FocusedCardItem();

    const QPixmap& canvas() const { return canvas_; }
    CardFaces& faces() { return faces_; }

  signals:
    // The surface now shows on a screen of another pixel ratio: what is drawn on
    // it must be drawn again to stay sharp.
    void pixelRatioChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPixmap NewPixmap() const;
    void PaintFocusFrame(QPainter& painter) const;

    CardFaces& faces_;
    QPixmap background_;
    QPixmap canvas_;
    std::optional<FocusedCard> focused_;
    QAccessible::Id focusedItemId_ = 0;
    bool ratioChangeReported_ = false;
};

}  // namespace zandrel

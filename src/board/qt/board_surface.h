#pragma once

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ui/mouse_reporting_widget.h"
#include "ui/table_transform.h"

class QPainter;
class QTimer;

namespace zandrel {

class CardFaces;
class ScaledControls;
struct Board;

// The card under the keyboard's focus frame, as the frame shows it and as
// assistive technology reads it out.
struct FocusedCard {
    int card = 0;  // which card, for telling a move from a change of the same card
    QRect area;    // the card's visible part, in the layout's pixels
    QString name;  // "Ten of Hearts"
    int column = 0;
    int row = 0;
    bool marked = false;

    bool operator==(const FocusedCard&) const = default;
};

// The main window's client area, which the board is drawn straight onto. What
// is drawn stays on the surface until the surface is cleared; clearing brings
// back the gradient background, black at the top to full blue at the bottom,
// never a plain colour.
//
// Everything is drawn, hit and laid out in the pixels of the table's fixed
// layout; the surface shows the layout through one transform to its real size,
// and the controls laid on it follow the same transform.
class BoardSurface : public MouseReportingWidget {
    Q_OBJECT
  public:
    BoardSurface(CardFaces& faces, QWidget* parent = nullptr);
    ~BoardSurface() override;

    // The size the table is laid out for; until one is given, the surface's own.
    void SetLayoutSize(QSize layout);
    QSize layoutSize() const;
    const TableTransform& transform() const { return transform_; }
    // The ratio pictures are drawn for: the screen's times the table's scale.
    qreal PictureRatio() const;
    ScaledControls& controls() { return *controls_; }

    // Clears everything drawn back to the background, the focus frame too.
    void ClearToBackground();

    void DrawCard(int k, int x, int y);
    void DrawPicture(const QPixmap& picture, QPoint at);
    void FillRect(const QRect& area, const QColor& color);
    // Copies an area of what is shown to another place (cards sliding, strips dropping).
    void MoveArea(const QRect& from, QPoint to);
    // What is shown in an area, for saving what lies under a mark.
    QPixmap Grab(const QRect& area) const;

    // Clears the surface and draws the board afresh over the background, with the
    // marks, each pixel written about once.
    void DrawWholeBoard(const Board& board, const QPixmap& mark);

    // Draws onto the surface with a painter set up for its pixel ratio; only the
    // `changed` area is shown again, the whole surface when none is given.
    void Draw(const std::function<void(QPainter&)>& paint, const QRect& changed = QRect());

    // The keyboard's focus frame, laid over the board rather than drawn into it,
    // so that moving strips and saving what lies under a mark never copy it.
    // Assistive technology is told of every move and every change of the mark.
    void ShowFocusFrame(const FocusedCard& card);
    void HideFocusFrame();
    const std::optional<FocusedCard>& focusedCard() const { return focused_; }

    // The board as assistive technology reads it: a table of the columns and rows
    // as dealt. Null until a board is handed in.
    static constexpr int kTableColumns = 8;
    static constexpr int kTableRows = 7;
    void SetBoardForReading(const Board* board) { board_ = board; }
    const Board* boardForReading() const { return board_; }
    // The card in a cell (column and row from 1), 0 for an empty cell.
    int CardAt(int column, int row) const;
    QAccessibleInterface* TableItem();
    QAccessibleInterface* CellItem(int column, int row);
    // The accessible cell under the focus frame, null while the frame is hidden.
    QAccessibleInterface* FocusedCardItem();
    // Cards were marked, unmarked, removed or dealt: assistive technology reads the
    // table and its summary of marked cards again.
    void TellBoardChanged();

    // The cards of a refused play flash a few times, struck through, so that a
    // player without sound sees the refusal. Laid over the board like the focus
    // frame and driven by a timer: nothing waits for it and no event is pumped.
    void FlashRefusedCards(const std::vector<QRect>& areas);
    // The areas struck through at this moment; empty between flashes.
    std::vector<QRect> flashingNow() const;

    // What the surface shows, the focus frame and flashes aside.
    const QImage& canvas() const;
    CardFaces& faces() { return faces_; }

  signals:
    // The surface now shows on a screen of another pixel ratio: what is drawn on
    // it must be drawn again to stay sharp.
    void pixelRatioChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QPoint ReportedPosition(QPointF onWidget) const override;

  private:
    // Tells assistive technology that the card under the frame has the focus, or the
    // board itself while no frame shows.
    void TellFocusedItem();
    void UpdateTransform();
    // Shows an area of the layout again, with a margin of layout pixels around it.
    void UpdateLayoutArea(const QRect& area, int margin = 0);
    // The size in device pixels of the pictures that cover the whole surface.
    QSize PixmapSize() const;
    void PaintBackground(QPainter& painter) const;
    // The picture of what is drawn, begun on the background when first needed.
    void EnsureCanvas() const;
    // A picture of the surface's size and ratio, its memory kept while they stay.
    void SizeCanvas() const;
    void PaintFocusFrame(QPainter& painter) const;
    void PaintRefusalFlash(QPainter& painter) const;
    void StepRefusalFlash();
    void UpdateAreas(const std::vector<QRect>& areas);

    CardFaces& faces_;
    QSize layoutSize_;
    TableTransform transform_;
    ScaledControls* controls_ = nullptr;
    // In the format of the window's own backing store, so showing it is a copy.
    mutable QImage canvas_;
    // The canvas holds a picture; otherwise only the background shows.
    mutable bool drawnOn_ = false;
    std::optional<FocusedCard> focused_;
    const Board* board_ = nullptr;
    QAccessible::Id tableId_ = 0;
    std::array<QAccessible::Id, kTableColumns * kTableRows> cellIds_{};
    bool ratioChangeReported_ = false;
    std::vector<QRect> flashAreas_;
    int flashStepsLeft_ = 0;
    QTimer* flashTimer_ = nullptr;
};

}  // namespace zandrel

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>

class QAction;

namespace zandrel {

// A bevelled push button with a caption or a picture: the toolbar buttons and the
// buttons of the other windows. It sinks while pressed, greys its picture and
// caption while disabled, and says when the pointer comes over it.
class Button3D : public QAbstractButton {
    Q_OBJECT
  public:
    explicit Button3D(QWidget* parent = nullptr, const QString& objectName = {});

    // What draws the button's picture at a device-pixel ratio. It is called when
    // the button first shows, not before, and again on a screen of another density.
    void setPicture(std::function<QPixmap(qreal devicePixelRatio)> draw);
    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setForeColor(const QColor& color);
    // Makes the button one more way in to `action`: it is enabled exactly while the
    // action is, and a click triggers the action. The button keeps its own look,
    // name and caption; the toolbar's hover caption stands in for a tooltip.
    void setAction(QAction* action);
    QAction* action() const { return action_; }

    QSize sizeHint() const override;
    // Where the caption is drawn, inside the bevel, and in which font: the button's own, or a
    // little smaller where a longer language's caption would not fit.
    QRect captionRoom() const;
    QFont captionFont() const;

  signals:
    void hovered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const QPixmap& Picture();

    void FollowAction();

    QAction* action_ = nullptr;
    std::function<QPixmap(qreal)> drawPicture_;
    QPixmap picture_;
    QPixmap disabledPicture_;
    QColor backColor_{192, 192, 192};
    QColor foreColor_{0, 0, 0};
};

}  // namespace zandrel

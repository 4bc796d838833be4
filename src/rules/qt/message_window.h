#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QLabel;

namespace zandrel {

class WindowMotion;

// frmMsg: the small framed message shown while the cards are shuffled and when a
// game is won. Two lines, each written twice (yellow over a black copy, offset as
// a shadow), on coloured ovals over a grey shading from black to white.
class MessageWindow : public QWidget {
    Q_OBJECT
  public:
    // Loading centres it over the main window and paints its background.
    MessageWindow(QWidget& mainWindow, WindowMotion& motion);

    void SetFirstLine(const QString& text);
    void SetSecondLine(const QString& text);
    // The shadow strip and the two filled ovals take this colour.
    void SetAccentColor(const QColor& color);

    QString FirstLine() const;
    QString SecondLine() const;

    // Shows it without waiting for it to close; the activation slides it in from above.
    void ShowAndSlideIn();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A line's coloured oval and the black oval beneath it, and the room its text has: the
    // band of the oval as high as the text, less a margin at each end.
    struct Oval {
        QRectF face;
        QRectF shadow;
    };

    QLabel* MakeLabel(const QString& name, const QColor& color, int pointSizeTimes100, QRect twips);
    void SetLine(QLabel* (&labels)[2], int line, const QString& text);
    void PaintBackground();

    WindowMotion& motion_;
    QColor accent_;
    QPixmap background_;
    QLabel* firstLine_[2];
    QLabel* secondLine_[2];
    Oval ovals_[2];
    // Where each copy of each line stands about the middle of its oval, as designed.
    double labelOffsets_[2][2] = {};
};

}  // namespace zandrel

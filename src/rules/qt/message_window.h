#pragma once

#include <QColor>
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
    QLabel* MakeLabel(const QString& name, const QColor& color, int pointSizeTimes100, QRect twips);

    WindowMotion& motion_;
    QColor accent_;
    QPixmap background_;
    QLabel* firstLine_[2];
    QLabel* secondLine_[2];
};

}  // namespace zandrel

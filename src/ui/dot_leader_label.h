#pragma once

#include <QLabel>

namespace zandrel {

// A line of a figures window, "Caption . . . . value", or "Caption . . . ." where the value
// stands in a panel of its own to the right: its text stays the whole line (as it is read
// out), but the value is drawn against the right edge and the dots fill the room between,
// each dot on a grid of its own, so the values and dots of lines one above the other stand
// in columns whatever the length of each language's caption. The line needs room for its
// caption and value only: the dots are as many as fit.
class DotLeaderLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zandrel

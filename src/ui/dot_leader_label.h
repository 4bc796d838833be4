#pragma once

#include <QLabel>

namespace zandrel {

// A line of a figures window, "Caption . . . . value": its text stays the whole line (as it is
// read out), but the value is drawn against the right edge and the dots fill the room
// between, each dot on a grid of its own, so the values and dots of lines one above the other
// stand in columns whatever the length of each language's caption.
class DotLeaderLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zandrel

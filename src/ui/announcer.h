#pragma once

#include <QString>
#include <QWidget>

namespace zandrel {

// The line a screen reader speaks at once, whatever has the focus: what a
// sighted player learns from the board and a hearing one from the sounds (a
// play accepted or refused and why, a column closing, the end of a game).
// Assistive technology finds it as a notification named by its latest line,
// shown afresh with every line.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget& parent);

    void Announce(const QString& line);
    // What the key just pressed did to the board ("Marked, 3 cards marked"): shown
    // afresh to be spoken at once, but not told as a change of name, so that a
    // listener that keeps the game's results keeps only results.
    void Remark(const QString& line);
    const QString& lastLine() const { return line_; }

  private:
    void ShowAfresh();

    QString line_;
};

}  // namespace zandrel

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
    const QString& lastLine() const { return line_; }

  private:
    QString line_;
};

}  // namespace zandrel

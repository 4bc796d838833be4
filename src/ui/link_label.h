#pragma once

#include <QLabel>

namespace zandrel {

// A line of blue, underlined text that acts when clicked, the way the quick start
// offers its example and its help tips. Tab reaches it, and Enter or Space
// follows it, as a click does; it shows a dotted frame while it has the focus.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, QWidget* parent, const QString& objectName);

  signals:
    void clicked();

  protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Underline();
};

}  // namespace zandrel

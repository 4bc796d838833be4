#pragma once

#include <QLabel>

namespace zandrel {

// A line of blue, underlined text that acts when clicked, the way the quick start
// offers its example and its help tips.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, QWidget* parent, const QString& objectName);

  signals:
    void clicked();

  protected:
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Underline();
};

}  // namespace zandrel

#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractButton;

namespace zandrel {

// A window that only its own buttons close (or, with none, the end of its own
// show): Escape and the window manager's close box change nothing, so a window
// that counts, moves or asks is never cut short half-way. A window with a Close or
// Cancel button names it as its escape button: Escape and the close box then
// press it, whenever it can be seen and pressed.
class ButtonClosedDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

  public slots:
    void reject() override;

  protected:
    void SetEscapeButton(QAbstractButton* button);
    // From here on the window may close: one of its buttons has been pressed.
    void SetClosing(bool closing) { closing_ = closing; }
    bool Closing() const { return closing_; }

    void closeEvent(QCloseEvent* event) override;

  private:
    bool closing_ = false;
    QPointer<QAbstractButton> escapeButton_;
};

}  // namespace zandrel

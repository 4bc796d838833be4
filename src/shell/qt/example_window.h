#pragma once

#include <QDialog>

class QLabel;

namespace zandrel {

class Button3D;
class Effects;

// frmExample: a picture of a board with a play ready to make, and what to click to
// make it. It closes only through its button.
class frmExample : public QDialog {
    Q_OBJECT
  public:
    frmExample(QWidget& owner, Effects& effects);

    // A click on the picture: it is only a picture.
    void ClickPicture();
    void CloseWindow();

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Effects& effects_;
    bool closingByButton_ = false;
    QLabel* Image1_ = nullptr;
    Button3D* btnClose_ = nullptr;
};

}  // namespace zandrel

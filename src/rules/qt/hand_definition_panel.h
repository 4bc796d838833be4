#pragma once

#include "ui/panel_3d.h"

class QLabel;

namespace zandrel {

// pnlHandDefinition: the pop-up on the main window that explains a poker hand in
// plain words with an example, while the pointer rests on that hand's panel.
class HandDefinitionPanel : public Panel3D {
    Q_OBJECT
  public:
    // Hidden, at its designed place on `parent`, the main window's client area.
    explicit HandDefinitionPanel(QWidget* parent);

    // The definition of hand panel k, shown, unless the player has switched the
    // pop-ups off; then nothing changes.
    void ShowHandDefinition(int k, bool popupsOn);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* picture_ = nullptr;
};

}  // namespace zandrel

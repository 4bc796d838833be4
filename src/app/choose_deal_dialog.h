#pragma once

#include <QDialog>
#include <optional>

#include "board/deal_number.h"

class QLineEdit;
class QPushButton;

namespace zandrel {

// frmChooseDeal: asks for the number of the deal to play. OK takes only a number
// the game can deal; the box opens on the number of the deal on the board, so a
// shared deal is typed over it and the current one is a key away.
class ChooseDealDialog : public QDialog {
    Q_OBJECT
  public:
    ChooseDealDialog(QWidget& owner, DealNumber current);

    // The number typed, once OK has been pressed.
    std::optional<DealNumber> ChosenDeal() const;

  private:
    void UpdateOkButton();

    QLineEdit* txtDealNumber = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

}  // namespace zandrel

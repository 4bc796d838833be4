/*
 * Keeps OK in step with the text in the box: each edit goes through ParseDealNumber, the same
 * parser that later produces the answer. ChosenDeal can therefore be read after the dialog closes
 * without a range check of its own, and gives nothing unless the dialog was accepted.
 */
#include "app/choose_deal_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zandrel {

ChooseDealDialog::ChooseDealDialog(QWidget& owner, DealNumber current) : QDialog(&owner) {
    setObjectName("frmChooseDeal");
    setWindowTitle(tr("Choose Deal"));
    setAccessibleName(windowTitle());

    auto* prompt = new QLabel(tr("Number of the deal to play (1 to 999,999,999):"), this);
    prompt->setObjectName("lblDealNumber");

    txtDealNumber = new QLineEdit(this);
    txtDealNumber->setObjectName("txtDealNumber");
    txtDealNumber->setAccessibleName(tr("Deal number"));
    txtDealNumber->setMaxLength(9);
    // Admits digits only, so the commas shown in the prompt cannot be typed. An empty box and 0
    // still match the pattern; whether the text names a deal is left to ParseDealNumber.
    txtDealNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), txtDealNumber));
    // A current number below the first one leaves the box empty.
    if (current >= kFirstDealNumber) {
        txtDealNumber->setText(QString::number(current));
        txtDealNumber->selectAll();
    }
    prompt->setBuddy(txtDealNumber);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName("btnOK");
    btnOK->setAccessibleName(tr("Play this deal"));
    btnOK->setDefault(true);
    btnCancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setAccessibleName(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(txtDealNumber, &QLineEdit::textChanged, this, &ChooseDealDialog::UpdateOkButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(txtDealNumber);
    layout->addWidget(buttons);
    // The text was set before textChanged was connected, so the button's first state has to be
    // worked out here.
    UpdateOkButton();
}

std::optional<DealNumber> ChooseDealDialog::ChosenDeal() const {
    if (result() != QDialog::Accepted) {
        return std::nullopt;
    }
    return ParseDealNumber(txtDealNumber->text().toStdString());
}

void ChooseDealDialog::UpdateOkButton() {
    btnOK->setEnabled(ParseDealNumber(txtDealNumber->text().toStdString()).has_value());
}

}  // namespace zandrel

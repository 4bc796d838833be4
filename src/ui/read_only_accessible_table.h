#pragma once

#include <QAccessibleInterface>

namespace zandrel {

// A table that assistive technology reads but cannot change: whole rows and
// columns are never selected, and asking to select one does nothing.
class ReadOnlyAccessibleTable : public QAccessibleTableInterface {
  public:
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

}  // namespace zandrel

#pragma once

#include <QObject>

class QTableView;

namespace tw::ui {

class FormHost;
class GridRows;
class TableModel;

// What the departments grid does beyond showing the table: the name and tax group of a
// department with turnover read from the register are locked with a notice, the tax group takes
// only the register's codes, the single-sale column only "+" and blank, and no row can be added
// below the register's last department.
class DeptGrid : public QObject
{
public:
    DeptGrid(FormHost& host, QTableView* grid, TableModel* model);

    void entered();
    void left();

    // A register without sales by department: no price and single-sale columns, a wider name.
    void showSalesColumns(bool shown);

    // Whether the department of the row has turnover (sold or paid out).
    bool hasTurnover(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void columnEntered(int column);
    void rowChanged();
    // Locks or frees the name and tax group for the current row; true when locked.
    bool applyLock();
    QStringList taxCodes() const;
    // A number column under the cursor is widened to show its widest value whole; back to its
    // width when the cursor leaves it.
    void widenToShowWhole(int column);
    void restoreWidened();
    // Widens the number columns to show the values of every row (or of the rows first..last)
    // whole.
    void fitToValues(int firstRow = 0, int lastRow = -1);

    FormHost& m_host;
    QTableView* m_grid;
    TableModel* m_model;
    GridRows* m_rows;
    int m_widenedColumn = -1;
    int m_widthBefore = 0;
};

// The text that asks for the status line without the turnover notice (case ignored).
QString withoutTurnoverNotice(QString text);

} // namespace tw::ui

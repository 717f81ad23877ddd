#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>

class QAction;
class QTableView;

namespace tw::ui {

class FormHost;
class GridRows;
class TableModel;

// What the goods grid does beyond showing the table: the column under the cursor is
// magnified and explains itself in the status line, "Поиск" follows the column, the single-sale
// column takes only "+" and blank, and "с арт"/"по арт" widen to an article the operator typed.
class GoodsGrid : public QObject
{
public:
    GoodsGrid(FormHost& host, QTableView* grid, TableModel* model, QAction* searchMenu);

    // The focus entered or left the grid (after the section rules let it in).
    void entered();
    void left();

    // The status text of a column for the current row (empty: the column leaves it as it was).
    QString statusText(int column, int row) const;
    // The widths the magnifying is undone to (columns 1 to 6, 8 and 9).
    const QList<int>& rememberedWidths() const { return m_remembered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void columnEntered(int column);
    void columnLeft(int column, int row);
    void rowChanged();
    void rememberWidths();
    bool magnifies(int column) const;
    // "с арт" and "по арт" from the whole table, after a row was added or deleted.
    void showArticleBounds();
    // Widens the number and bar code columns to show the values of every row (or of the rows
    // first..last) whole.
    void fitToValues(int firstRow = 0, int lastRow = -1);

    FormHost& m_host;
    QTableView* m_grid;
    TableModel* m_model;
    QAction* m_search;
    GridRows* m_rows;
    QList<int> m_remembered;
    int m_column = -1; // the magnified column
};

} // namespace tw::ui

#pragma once

#include <QList>
#include <QString>

class QAbstractItemView;
class QTableView;
class QFont;
class QWidget;

namespace tw::store {
class Table;
}

namespace tw::ui {

class TableModel;

// Type sizes of the cells of the goods and departments grids: the column under the cursor, every
// cell before any column was left, and after.
inline constexpr int kMagnifiedPoints = 10;
inline constexpr int kOpeningPoints = 8;
inline constexpr int kRestingPoints = 7;

// The widest text a field of the table can show in a grid: every digit its display format (or
// its run-time length, for a code kept as text) allows, each as wide as a digit is.
QString widestValue(const store::Table& table, const char* field);

// The widest text the field shows in the table's rows (for a number, the value farthest from
// zero; for text, the longest).
QString widestShown(const store::Table& table, const char* field);

// The blank a grid's cell keeps on either side of its text.
int cellTextMargin(const QWidget* view);
// The width of a cell's text with its margins, and the width of a grid's column (its cell and
// the grid line) that shows the text whole in that font.
int cellTextWidth(const QWidget* view, const QString& text, const QFont& font);
int widthToShowWhole(const QWidget* view, const QString& text, const QFont& font);
// The width a grid's column needs to show any value its field can hold whole at the type size.
int widthForAnyValue(const QWidget* view, const TableModel& model, int column, int points);

// Widens the grid's columns (never narrows them) to show the values of the rows whole at the
// type size: of every row, or of the rows first..last. Gives the width each column needs, in
// the order given (0 for a hidden one).
QList<int> widenToValues(QTableView* grid, const TableModel& model, const QList<int>& columns, int points,
                         int firstRow = 0, int lastRow = -1);

} // namespace tw::ui

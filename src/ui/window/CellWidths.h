#pragma once

#include <QString>

class QAbstractItemView;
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
// The width a grid's column needs to show every value of its field whole at the type size
// (widest: what the field can hold at all; otherwise what the table holds now).
enum class Widest
{
    Possible,
    Held,
};
int widthForValues(const QWidget* view, const TableModel& model, int column, int points, Widest widest);

} // namespace tw::ui

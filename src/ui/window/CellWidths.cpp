/*
 * Computes cell and column widths for the grids from the table's field definitions and stored
 * values. widestValue gives the widest text a field could ever hold, and widestShown the widest it
 * holds now. cellTextWidth and widthToShowWhole turn a text into pixels, using the same style
 * margin the view paints with. widthForAnyValue and widenToValues apply these to TableModel
 * columns at a given point size, and widenToValues only ever widens a column.
 */
#include "ui/window/CellWidths.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <cmath>

#include "store/DecimalSeparator.h"
#include "store/Table.h"
#include "ui/window/TableModel.h"

namespace tw::ui {

QString widestValue(const store::Table& table, const char* field)
{
    // An unknown field gives an empty string, which measures as margins only.
    const store::FieldProperties* properties = table.fieldProperties(field);
    if (!properties)
        return {};
    // A text field is sized by its length with zeros, because a digit is a wide character in
    // typical fonts; a length of 6 gives "000000".
    if (properties->kind == store::FieldKind::Text)
        return QString(table.fieldLength(field), u'0');
    // With no display format, the field's width in '#' characters is used. For example, a format
    // "###.##" turns into "000" + separator + "00".
    QString shown = properties->displayFormat.isEmpty() ? QString(properties->width, u'#') : properties->displayFormat;
    for (QChar& c : shown) {
        if (c == u'#')
            c = u'0';
        else if (c == u'.')
            c = store::decimalSeparator();
    }
    return shown;
}

QString widestShown(const store::Table& table, const char* field)
{
    const store::FieldProperties* properties = table.fieldProperties(field);
    const int rows = table.recordCount();
    if (!properties || rows == 0)
        return {};
    int widest = 0;
    if (properties->kind == store::FieldKind::Text) {
        // For text, the row with the most stored bytes wins, and row 0 is the starting candidate.
        // On a tie the earlier row is kept.
        for (int row = 1; row < rows; ++row)
            if (table.bytesAt(row, field).size() > table.bytesAt(widest, field).size())
                widest = row;
        return table.displayTextAt(widest, field);
    }
    // Numbers are read, not formatted, row by row: the widest is the one farthest from zero
    // (a negative one with its sign).
    double farthest = 0;
    bool negative = false;
    for (int row = 0; row < rows; ++row) {
        const double value = table.numberAt(row, field);
        // On equal magnitude a negative value replaces a positive one, because its sign adds a
        // character. For values 5, -5 and 3, row 1 ("-5") is chosen.
        if (std::abs(value) > farthest || (value < 0 && std::abs(value) == farthest && !negative)) {
            farthest = std::abs(value);
            negative = value < 0;
            widest = row;
        }
    }
    return table.displayTextAt(widest, field);
}

// This mirrors how the style places item text: the focus frame's horizontal margin plus one pixel
// on each side.
int cellTextMargin(const QWidget* view)
{
    // As the style lays out an item's text.
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

int cellTextWidth(const QWidget* view, const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text) + 2 * cellTextMargin(view);
}

int widthToShowWhole(const QWidget* view, const QString& text, const QFont& font)
{
    return cellTextWidth(view, text, font) + 1; // and the grid line
}


int widthForAnyValue(const QWidget* view, const TableModel& model, int column, int points)
{
    const store::Table* table = model.table();
    if (!table)
        return 0;
    QFont font = view->font();
    // The point size is set on a copy of the view's font, so the view itself is left unchanged.
    font.setPointSize(points);
    return widthToShowWhole(view, widestValue(*table, model.columns()[size_t(column)].field), font);
}

QList<int> widenToValues(QTableView* grid, const TableModel& model, const QList<int>& columns, int points,
                         int firstRow, int lastRow)
{
    QList<int> needed;
    const store::Table* table = model.table();
    QFont font = grid->font();
    font.setPointSize(points);
    for (const int column : columns) {
        // A missing table or a hidden column reports 0 and is left alone, which keeps the result
        // aligned one-to-one with the columns given.
        if (!table || grid->isColumnHidden(column)) {
            needed << 0;
            continue;
        }
        const char* field = model.columns()[size_t(column)].field;
        int width = 0;
        // A negative lastRow means all rows, and then only the single widest row per field is
        // measured. A range measures each row in it, so a stored value can widen the column even
        // when it is not the longest text.
        if (lastRow < 0) {
            width = widthToShowWhole(grid, widestShown(*table, field), font);
        } else {
            for (int row = firstRow; row <= lastRow; ++row)
                width = std::max(width, widthToShowWhole(grid, table->displayTextAt(row, field), font));
        }
        // A column is never narrowed here. The value returned is still the width that was needed,
        // so callers can track it even when it was smaller than the current width.
        if (width > grid->columnWidth(column))
            grid->setColumnWidth(column, width);
        needed << width;
    }
    return needed;
}

} // namespace tw::ui

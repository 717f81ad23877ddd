/*
 * Serves a store::Table to Qt views as a flat table model. Rows are records read on demand,
 * columns come from a fixed GridColumn list, and edits, inserts and removals go straight to the
 * table, which is flushed after each accepted change. One inserted row at a time is tracked as
 * untouched until it gets its first value; it is removed again on dropUntouchedRow(), before
 * another table is attached, and when the model turns read-only. Table refusals go out through
 * onRefused, and row changes that reach the file through onRowsChanged. The goods and department
 * models give their columns and turn a non-blank single-sale entry into "+".
 */
#include "ui/window/TableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "resources/WindowTexts.h"
#include "store/Table.h"

namespace tw::ui {

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The order must match GoodsTableModel::Column, since stored() compares the column's position with
// F_ODIN. The last four columns are read-only with maroon titles, and ERR has width 0 for the
// grid's default.
std::vector<GridColumn> goodsColumns()
{
    namespace t = texts;
    return {
        {"ART", t::kGoodsArticle, 26, false, false},
        {"IM_TOV", t::kGoodsName, 65, false, false},
        {"CENA_TOV", t::kGoodsPrice, 40, false, false, Qt::AlignRight | Qt::AlignVCenter},
        {"OSTATOK", t::kGoodsStock, 42, false, false, Qt::AlignRight | Qt::AlignVCenter},
        {"KOD_OTD", t::kGoodsDept, 20, false, false, Qt::AlignRight | Qt::AlignVCenter},
        {"SH_KOD", t::kGoodsBarcode, 63, false, false},
        {"F_ODIN", t::kGoodsSingleSale, 14, false, false, kCentred},
        {"KOL_VO", t::kGoodsQuantity, 38, true, true, Qt::AlignRight | Qt::AlignVCenter},
        {"SUMMA", t::kGoodsAmount, 48, true, true, Qt::AlignRight | Qt::AlignVCenter},
        {"TIP_PROD", t::kGoodsTurnoverKind, 23, true, true, kCentred},
        {"ERR", t::kErrorColumn, 0, true, true, kCentred},
    };
}

std::vector<GridColumn> deptColumns()
{
    namespace t = texts;
    // The order must match DeptTableModel::Column. K_OTD is read-only but keeps a normal title.
    return {
        {"K_OTD", t::kDeptNumber, 20, true, false, Qt::AlignRight | Qt::AlignVCenter},
        {"IM_OTD", t::kDeptName, 72, false, false},
        {"CENA_OTD", t::kDeptPrice, 39, false, false, Qt::AlignRight | Qt::AlignVCenter},
        {"F_ODIN", t::kDeptSingleSale, 16, false, false, kCentred},
        {"F_NLG", t::kDeptTaxGroup, 24, false, false, kCentred},
        {"SUM_PROD", t::kDeptSold, 53, true, true, Qt::AlignRight | Qt::AlignVCenter},
        {"SUM_VIPLAT", t::kDeptPaidOut, 55, true, true, Qt::AlignRight | Qt::AlignVCenter},
        {"ERR", t::kErrorColumn, 19, true, true, kCentred},
    };
}

} // namespace

TableModel::TableModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void TableModel::attach(store::Table* table)
{
    // The untouched row is dropped while the old table is still attached, so it is removed from
    // the table it was added to.
    dropUntouchedRow(); // never handed on as data
    beginResetModel();
    // A closed table is treated like none: the model shows no rows and refuses every edit.
    m_table = table && table->isOpen() ? table : nullptr;
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: a valid parent has no children.
    return parent.isValid() || !m_table ? 0 : m_table->recordCount();
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString TableModel::shownText(int row, const GridColumn& column) const
{
    const QString text = m_table->displayTextAt(row, column.field);
    // A column with its own texts context shows the trimmed field text through ownTextShown();
    // other columns show the table's display text as it is.
    return column.ownTextsContext ? ownTextShown(column.ownTextsContext, text.trimmed()) : text;
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!m_table || !index.isValid())
        return {};
    // The view's column number is the position in m_columns.
    const GridColumn& c = m_columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return shownText(index.row(), c);
    case Qt::ToolTipRole: {
        // The whole value, for a cell too narrow to show it (the delegate decides).
        const QString whole = shownText(index.row(), c).trimmed();
        // A cell that is blank after trimming gets no tooltip at all.
        return whole.isEmpty() ? QVariant() : QVariant(whole);
    }
    case Qt::EditRole:
        // The editor starts from the table's edit text, which can differ from the display text.
        return m_table->editTextAt(index.row(), c.field);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.alignment);
    case Qt::FontRole: {
        QFont font;
        // With setCellFonts(1, 10, 8), column 1 is shown at 10 points and every other column at 8.
        font.setPointSize(index.column() == m_magnified ? m_magnifiedPoints : m_otherPoints);
        return font;
    }
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A vertical header or a section outside the columns falls back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& c = m_columns[size_t(section)];
    if (role == Qt::DisplayRole)
        return c.title;
    if (role == Qt::ForegroundRole && c.maroonTitle)
        return QBrush(QColor(128, 0, 0));
    return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    if (!m_table || !index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell is editable only when the model is not read-only, the column is not read-only, and
    // the column is not locked.
    if (!m_readOnly && !m_columns[size_t(index.column())].readOnly && !m_locked.contains(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The check goes through flags(), so read-only and locked columns refuse values set from code
    // as well as typed ones.
    if (!m_table || !index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const char* field = m_columns[size_t(index.column())].field;
    // stored() lets the subclasses change the typed text, for example a single-sale entry.
    const QString text = stored(index.column(), value.toString());
    // Storing the same text writes nothing, flushes nothing, and leaves an untouched row
    // untouched.
    if (text == m_table->editTextAt(index.row(), field))
        return true; // unchanged: nothing to store
    // The table checks the value; on refusal its message goes to onRefused and the view keeps the
    // old value.
    const Status stored = m_table->setTextAt(index.row(), field, text);
    if (!stored) {
        if (onRefused)
            onRefused(stored.message());
        return false;
    }
    // The first stored value turns the untouched row into a row of the data, which onRowsChanged
    // reports after the flush.
    const bool added = index.row() == m_untouched;
    if (added)
        m_untouched = -1; // a row of the data now
    emit dataChanged(index, index);
    flushToFile();
    if (added && onRowsChanged)
        onRowsChanged();
    return true;
}

void TableModel::flushToFile()
{
    // A posted row is in the file at once: another program (or a crash) finds it there.
    if (const Status written = m_table->flush(); !written && onRefused)
        onRefused(written.message());
}

bool TableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // One row at a time, and only while no other added row waits untouched.
    if (!rowsChangeable() || parent.isValid() || count != 1 || row < 0 || row > rowCount() || m_untouched >= 0)
        return false;
    // The row is announced before the table inserts it. If the insert fails, resetAfterRefusal()
    // resets the whole model so the views drop the row again.
    beginInsertRows({}, row, row);
    const Status inserted = m_table->insertAt(row);
    endInsertRows();
    if (!inserted) {
        resetAfterRefusal(inserted);
        return false;
    }
    // The row can be added at rowCount(), after the last record, and it stays untouched until a
    // value is stored.
    m_untouched = row;
    return true;
}

bool TableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (!rowsChangeable() || parent.isValid() || count < 1 || row < 0 || row + count > rowCount())
        return false;
    // Removing only the untouched row never touched the file, so it is neither flushed nor
    // reported. For example, with row 5 untouched, removeRows(5, 1) gives wasInFile false.
    const bool wasInFile = !(count == 1 && row == m_untouched);
    // Before the views hear of it: the cursor they move off the row must find it gone already.
    if (m_untouched >= row + count)
        m_untouched -= count;
    else if (m_untouched >= row)
        m_untouched = -1;
    // The untouched index has already been moved. With row 7 untouched, removing rows 2 and 3
    // makes it 5; when the untouched row lies inside the removed range, it becomes -1.
    beginRemoveRows({}, row, row + count - 1);
    Status removed = Status::ok();
    // Each removal is made at the same index, since later records move up into it; the loop stops
    // at the first refusal.
    for (int i = 0; i < count && removed; ++i)
        removed = m_table->removeAt(row);
    endRemoveRows();
    // After a partial removal the table and the views may disagree, so the model is reset.
    if (!removed) {
        resetAfterRefusal(removed);
        return false;
    }
    if (wasInFile) {
        flushToFile();
        if (onRowsChanged)
            onRowsChanged();
    }
    return true;
}

// Rows are added or removed only with a table attached, the model not read-only, and the table in
// Browse state.
bool TableModel::rowsChangeable() const
{
    // The cursor's own pending edit (the engine's) is never moved under it.
    return m_table && !m_readOnly && m_table->state() == store::Table::State::Browse;
}

void TableModel::resetAfterRefusal(const Status& refusal)
{
    // A full reset makes the views read the table again as it now stands.
    beginResetModel();
    m_untouched = -1;
    endResetModel();
    if (onRefused)
        onRefused(refusal.message());
}

void TableModel::dropUntouchedRow()
{
    // removeRows() also sets m_untouched back to -1.
    if (m_untouched >= 0)
        removeRows(m_untouched, 1);
}

void TableModel::setCellFonts(int magnifiedColumn, int magnifiedPoints, int otherPoints)
{
    m_magnified = magnifiedColumn;
    m_magnifiedPoints = magnifiedPoints;
    m_otherPoints = otherPoints;
    // Only FontRole is reported as changed, over all cells; with no rows, no signal is sent.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

void TableModel::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    // The row is dropped before m_readOnly is set, since rowsChangeable(), and with it
    // removeRows(), refuses while read-only.
    if (readOnly)
        dropUntouchedRow();
    m_readOnly = readOnly;
}

void TableModel::setLocked(int column, bool locked)
{
    // Setting the state a column already has does nothing, so m_locked never holds a column twice.
    if (locked == m_locked.contains(column))
        return;
    if (locked)
        m_locked << column;
    else
        m_locked.removeAll(column);
}

QString TableModel::stored(int, const QString& typed) const
{
    return typed;
}

QString singleSaleFlag(const QString& typed)
{
    // Text of only blanks is returned unchanged, and so is an empty text; "x" or "0" becomes "+".
    return typed.trimmed().isEmpty() ? typed : QStringLiteral("+");
}

QChar singleSaleKey(int key, const QString& text)
{
    // Tab and Backtab give a null character, so the cell takes nothing.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return {};
    // Return and Enter give a carriage return.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return u'\r';
    // Only a single blank or "+" passes as typed.
    if (text == u" " || text == u"+")
        return text[0];
    // Any other key, Escape included, gives "+".
    return u'+';
}

GoodsTableModel::GoodsTableModel(QObject* parent) : TableModel(goodsColumns(), parent) {}

// F_ODIN is this enum's own position, which differs from the department model's.
QString GoodsTableModel::stored(int column, const QString& typed) const
{
    return column == F_ODIN ? singleSaleFlag(typed) : typed;
}

DeptTableModel::DeptTableModel(QObject* parent) : TableModel(deptColumns(), parent) {}

QString DeptTableModel::stored(int column, const QString& typed) const
{
    return column == F_ODIN ? singleSaleFlag(typed) : typed;
}

} // namespace tw::ui

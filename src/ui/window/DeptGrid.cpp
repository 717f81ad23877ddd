/*
 * Controls the departments grid: its pick-list editors, how columns are fitted and widened, the
 * status line, and the key handling. Focus moves reach columnEntered or rowChanged through the
 * selection model. These lock the name and tax columns on a row with turnover when the data came
 * from the register, set the status text, and magnify and widen the current column. fitToValues
 * keeps the number columns wide enough for the stored values, and coordinates with
 * widenToShowWhole so that a temporarily widened column is restored no narrower than its values
 * need. Key presses are filtered to limit the single-sale and tax columns to their fixed values.
 */
#include "ui/window/DeptGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <functional>
#include <QTableView>

#include "resources/WindowTexts.h"
#include "store/DataOrigin.h"
#include "store/Table.h"
#include "ui/window/CellWidths.h"
#include "ui/window/FormHost.h"
#include "ui/window/GridRows.h"
#include "ui/window/TableModel.h"

namespace tw::ui {

namespace {

using C = DeptTableModel::Column;
// The number columns, never shown in part.
const QList<int> kFitted = {C::K_OTD, C::CENA_OTD, C::SUM_PROD, C::SUM_VIPLAT};
// This is the name column's width when the price and single-sale columns are hidden, so the name
// takes up the space they leave.
constexpr int kWideNameWidth = 129; // the name column without the price and single-sale columns

bool editingKey(const QKeyEvent* key)
{
    // A key counts as editing when it produces text, without Ctrl or Alt, and is not Tab or
    // Backtab. Tab and Backtab produce text but move the focus instead.
    return !key->text().isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
           && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
}

// A drop-down editor of fixed choices for one column.
class PickListDelegate : public QStyledItemDelegate
{
public:
    PickListDelegate(std::function<QStringList()> choices, QObject* parent)
        : QStyledItemDelegate(parent), m_choices(std::move(choices))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        // The choices are fetched each time an editor is created, so a list that has changed since
        // the grid was built is used.
        box->addItems(m_choices());
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // A value not in the list gives -1 from findText, which is raised to 0 so the first choice
        // is shown.
        box->setCurrentIndex(std::max(0, int(box->findText(index.data(Qt::EditRole).toString()))));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    std::function<QStringList()> m_choices;
};

} // namespace

QString withoutTurnoverNotice(QString text)
{
    // Every occurrence of the notice is removed, regardless of case, so it can be appended again
    // without doubling.
    return text.remove(texts::kTurnoverNotice, Qt::CaseInsensitive);
}

DeptGrid::DeptGrid(FormHost& host, QTableView* grid, TableModel* model)
    : QObject(grid), m_host(host), m_grid(grid), m_model(model)
{
    grid->installEventFilter(this);
    // The same font call that left() makes, so the grid opens in its resting state.
    m_model->setCellFonts(-1, kMagnifiedPoints, kRestingPoints); // the departments' cells are small from the start
    // The tax group from the register's codes (until they are known, the list the window
    // starts with); the single-sale flag "+" or blank.
    grid->setItemDelegateForColumn(C::F_NLG, new PickListDelegate(
                                                 [this] {
                                                     const QStringList codes = taxCodes();
                                                     // An empty list of register codes falls back to the
                                                     // window's initial list, so the drop-down is never
                                                     // empty.
                                                     return codes.isEmpty() ? texts::kUnknownTaxCodes : codes;
                                                 },
                                                 grid));
    grid->setItemDelegateForColumn(
        C::F_ODIN, new PickListDelegate([] { return QStringList{QStringLiteral("+"), QStringLiteral(" ")}; }, grid));
    grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    grid->horizontalHeader()->setFixedHeight(29);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // Changes made by code while the grid has no focus are ignored. A change of column
                // counts as entering a column, and a change within the same column counts as a row
                // change.
                if (!m_grid->hasFocus() || !now.isValid())
                    return;
                if (!before.isValid() || before.column() != now.column())
                    columnEntered(now.column());
                else
                    rowChanged();
            });
    // A department can be deleted, none added: the register has as many as it has.
    // Number columns widen to what the table holds, and to a value stored.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { fitToValues(); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // An empty role list means that every role changed. Only the changed rows are
                // measured.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    fitToValues(from.row(), to.row());
            });
    m_rows = new GridRows(host, grid, model, {false, [this](int row) {
                                                  // The confirmation names the department by its code,
                                                  // with surrounding blanks trimmed.
                                                  return texts::kDeleteDepartment.arg(
                                                      m_model->table()->displayTextAt(row, "K_OTD").trimmed());
                                              }});
}

void DeptGrid::showSalesColumns(bool shown)
{
    // Nothing happens when the columns are already in the requested state, so the name column's
    // width is not reset without need.
    if (m_grid->isColumnHidden(C::CENA_OTD) == !shown)
        return;
    m_grid->setColumnHidden(C::CENA_OTD, !shown);
    m_grid->setColumnHidden(C::F_ODIN, !shown);
    m_grid->setColumnWidth(C::IM_OTD, shown ? m_model->columns()[C::IM_OTD].width : kWideNameWidth);
}

bool DeptGrid::hasTurnover(int row) const
{
    const store::Table* t = m_model->table();
    // Without a table no row has turnover. Otherwise any non-zero sales or payout sum counts as
    // turnover.
    return t && (t->numberAt(row, "SUM_PROD") != 0 || t->numberAt(row, "SUM_VIPLAT") != 0);
}

QStringList DeptGrid::taxCodes() const
{
    return m_host.shown().window.link.deptTaxPickList;
}

bool DeptGrid::applyLock()
{
    // The lock follows the current row, and both the name and the tax group follow it together.
    const bool locked = hasTurnover(m_grid->currentIndex().row());
    m_model->setLocked(C::IM_OTD, locked);
    m_model->setLocked(C::F_NLG, locked);
    return locked;
}

void DeptGrid::entered()
{
    if (!m_model->table())
        return; // the section rules hand the focus on
    const QModelIndex current = m_grid->currentIndex();
    // With no current cell, selecting row 0's name column fires currentChanged, which runs
    // columnEntered. An existing current cell is entered directly.
    if (!current.isValid() && m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, C::IM_OTD)); // enters its column
    else if (current.isValid())
        columnEntered(current.column());
}

void DeptGrid::fitToValues(int firstRow, int lastRow)
{
    // Fitting uses the resting size, because that is the size of every column other than the
    // current one.
    const QList<int> needed = widenToValues(m_grid, *m_model, kFitted, kRestingPoints, firstRow, lastRow);
    // The column widened under the cursor goes back no narrower than its values need.
    if (const qsizetype i = kFitted.indexOf(m_widenedColumn); i >= 0)
        m_widthBefore = std::max(m_widthBefore, needed[i]);
}

void DeptGrid::widenToShowWhole(int column)
{
    // The previous widening is undone first, so at most one column is ever widened.
    restoreWidened();
    if (!m_model->table() || !kFitted.contains(column))
        return;
    const int needed = widthForAnyValue(m_grid, *m_model, column, kMagnifiedPoints);
    // Only a column that cannot show its widest possible value at the magnified size is widened,
    // and its earlier width is kept for restoring.
    if (needed <= m_grid->columnWidth(column))
        return;
    m_widenedColumn = column;
    m_widthBefore = m_grid->columnWidth(column);
    m_grid->setColumnWidth(column, needed);
}

void DeptGrid::restoreWidened()
{
    // A value of -1 means that no column is widened.
    if (m_widenedColumn >= 0)
        m_grid->setColumnWidth(m_widenedColumn, m_widthBefore);
    m_widenedColumn = -1;
}

void DeptGrid::left()
{
    restoreWidened();
    m_model->setCellFonts(-1, kMagnifiedPoints, kRestingPoints);
    m_model->setLocked(C::IM_OTD, false);
    m_model->setLocked(C::F_NLG, false);
    // Leaving the grid unlocks both columns and clears the status line, so the state of a locked
    // row does not remain visible elsewhere.
    m_host.edit([](exchange::WindowState& s) { s.frame().statusText.clear(); });
}

void DeptGrid::columnEntered(int column)
{
    QString text; // the line is switched on and emptied
    // Locks and the turnover notice apply only when the departments were read from the register.
    if (m_host.shown().window.operations.origins.DeptOrigin == store::DataOrigin::Ecr) {
        const bool locked = applyLock();
        if (locked && (column == C::IM_OTD || column == C::F_NLG))
            text += texts::kTurnoverNotice;
    }
    // In the single-sale and tax columns, the column's hint replaces the text built so far.
    if (column == C::F_ODIN)
        text = texts::kStatusSingleSale;
    else if (column == C::F_NLG)
        text = texts::kTaxGroupChoice + taxCodes().join(QStringLiteral(", "));
    // Columns after SUM_VIPLAT get no magnified column.
    m_model->setCellFonts(column <= C::SUM_VIPLAT ? column : -1, kMagnifiedPoints, kRestingPoints);
    widenToShowWhole(column);
    m_host.edit([text](exchange::WindowState& s) { s.frame().setStatus(text); });
}

void DeptGrid::rowChanged()
{
    if (m_host.shown().window.operations.origins.DeptOrigin != store::DataOrigin::Ecr)
        return;
    // The status text is rebuilt from what is shown: the notice is stripped and then added again
    // for a locked row in the name or tax column. Moving between rows therefore switches the
    // notice on and off without repeating it.
    const int column = m_grid->currentIndex().column();
    const bool locked = applyLock();
    const QString shown = m_host.shown().window.frame().statusText;
    QString text = withoutTurnoverNotice(shown);
    if (locked && (column == C::IM_OTD || column == C::F_NLG))
        text += texts::kTurnoverNotice; // here it stays after the tax codes as well
    m_host.edit([text](exchange::WindowState& s) { s.frame().statusText = text; });
}

bool DeptGrid::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_model->table())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // GridRows handles its own row keys, such as deleting a row, before anything here.
    if (m_rows->keyPressed(key))
        return true;
    const QModelIndex current = m_grid->currentIndex();
    // No row below the register's last department.
    if (key->key() == Qt::Key_Down && current.row() + 1 >= m_host.shown().connection.EcrConfig.depQnt
        && m_host.shown().connection.EcrConfig.depQnt > 0)
        return true;
    if (!current.isValid() || !editingKey(key))
        return false;
    // Enter and Return go to the view, which opens or commits the editor as usual.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return false;
    if (current.column() == C::F_ODIN) {
        // The key is stored directly, with no editor; a key that maps to no value changes nothing.
        // Either way the key is consumed, so no text editor opens on this column.
        if (const QChar typed = singleSaleKey(key->key(), key->text()); !typed.isNull())
            m_model->setData(current, QString(typed), Qt::EditRole);
        return true;
    }
    if (current.column() == C::F_NLG) {
        // Only the register's own tax codes, exactly as it spells them.
        if (taxCodes().contains(key->text()) && (m_model->flags(current) & Qt::ItemIsEditable))
            m_model->setData(current, key->text(), Qt::EditRole);
        return true;
    }
    // In all other columns an editing key goes on to the view, which starts the cell editor with
    // it.
    return false;
}

} // namespace tw::ui

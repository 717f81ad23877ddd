/*
 * Adds and deletes a grid's rows from the keyboard: the grid's own filter hands each key to
 * keyPressed, which handles Ctrl+Delete, Insert, and Down past the last row. A row that is added
 * but still untouched is dropped without asking when the cursor moves to another row, when
 * Ctrl+Delete hits it, or when left() is called as the focus leaves the grid.
 */
#include "ui/window/GridRows.h"

#include <QKeyEvent>
#include <QTableView>

#include "resources/WindowTexts.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/FormHost.h"
#include "ui/window/TableModel.h"

namespace tw::ui {

GridRows::GridRows(FormHost& host, QTableView* grid, TableModel* model, Rules rules)
    : QObject(grid), m_host(host), m_grid(grid), m_model(model), m_rules(std::move(rules))
{
    // An added row the cursor leaves untouched goes again.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (before.isValid() && before.row() == m_model->untouchedRow()
                    && (!now.isValid() || now.row() != before.row()))
                    m_model->dropUntouchedRow();
            });
}

bool GridRows::keyPressed(const QKeyEvent* key)
{
    if (!m_model->table())
        return false;
    // The keypad flag is dropped so keypad Delete, Insert and Down act like the main keys.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const QModelIndex current = m_grid->currentIndex();
    // Ctrl+Delete is consumed even when deleteCurrent deletes nothing.
    if (key->key() == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
        deleteCurrent();
        return true;
    }
    if (!m_rules.adds || modifiers != Qt::NoModifier)
        return false;
    const bool onAddedRow = current.isValid() && current.row() == m_model->untouchedRow();
    if (key->key() == Qt::Key_Insert) {
        // Insert puts the new row at the current row's place, pushing that row down, or at row 0
        // without a current cell; while the untouched added row is current, no second row is
        // added.
        if (!onAddedRow)
            add(current.isValid() ? current.row() : 0);
        return true;
    }
    // With 10 rows and the cursor on row 9, Down appends row 10.
    if (key->key() == Qt::Key_Down && (!current.isValid() || current.row() == m_model->rowCount() - 1)) {
        if (!onAddedRow)
            add(m_model->rowCount());
        return true;
    }
    return false;
}

void GridRows::add(int row)
{
    const QModelIndex current = m_grid->currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    // If the model refuses the row, the cursor stays where it was.
    if (!m_model->insertRows(row, 1))
        return;
    m_grid->setCurrentIndex(m_model->index(row, column));
    m_grid->scrollTo(m_grid->currentIndex());
}

void GridRows::deleteCurrent()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || m_model->readOnly())
        return; // nothing to ask while an operation runs
    const int row = current.row();
    if (row == m_model->untouchedRow()) {
        m_model->dropUntouchedRow(); // nothing of it was stored: nothing to ask
        return;
    }
    // Answering no keeps the row.
    if (!m_host.boxes().askYesNo(m_host.form(), texts::kDeleteRowCaption, m_rules.question(row)))
        return;
    if (!m_model->removeRows(row, 1))
        return;
    // The cursor keeps its row number, or moves to the new last row: deleting row 9 of 10 lands on
    // row 8, in the same column.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), current.column()));
}

void GridRows::left()
{
    m_model->dropUntouchedRow();
}

} // namespace tw::ui

#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace tw::ui {

// The cell editor of the grids: a value the table refuses (its own message has been shown)
// leaves the cell in editing with what the operator typed, to be corrected or cancelled.
class CellEditing : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    mutable QPersistentModelIndex m_refusedCell;
    mutable QString m_refusedText;
};

} // namespace tw::ui

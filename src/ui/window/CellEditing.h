#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace tw::ui {

// The cell editor of the grids: a value the table refuses (its own message has been shown)
// leaves the cell in editing with what the operator typed, to be corrected or cancelled.
// A value too wide for its cell is clipped, never elided, and its tooltip shows it whole.
class CellEditing : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell shows its whole text at its present width and font.
    bool showsWhole(const QAbstractItemView* view, const QModelIndex& index) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    mutable QPersistentModelIndex m_refusedCell;
    mutable QString m_refusedText;
};

} // namespace tw::ui

/*
 * Item delegate for the grids with two jobs. It suppresses a cell's tooltip when its text already
 * fits, measuring with the same cellTextWidth that sizes the columns. It also keeps a refused edit
 * open: setModelData stores the cell and the typed text when the model rejects them, and schedules
 * the editor to reopen, where setEditorData puts the text back once.
 */
#include "ui/window/CellEditing.h"

#include "ui/window/CellWidths.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tw::ui {

namespace {

bool textFits(const QStyleOptionViewItem& option, const QWidget* view)
{
    // Both sides are measured in pixels. The comparison uses the cell's own rectangle and font, so
    // a magnified column is judged at its magnified size.
    return cellTextWidth(view, option.text, option.font) <= option.rect.width();
}

} // namespace

bool CellEditing::showsWhole(const QAbstractItemView* view, const QModelIndex& index) const
{
    // This builds the same style option the view would paint with, so the answer matches what is
    // actually drawn.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.rect = view->visualRect(index);
    initStyleOption(&option, index);
    return textFits(option, view);
}

bool CellEditing::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index)
{
    // Only tooltip events are intercepted. A fitting cell's tooltip is hidden and the event
    // reported as handled, and every other case goes to the base delegate.
    if (event->type() == QEvent::ToolTip) {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        if (textFits(shown, view)) {
            QToolTip::hideText(); // nothing hidden to tell
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void CellEditing::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The stored text is used only for the refused cell, and only once: the index is cleared, so
    // the next opening shows the model's value again.
    if (line && m_refusedCell.isValid() && index == m_refusedCell) {
        line->setText(m_refusedText);
        m_refusedCell = QPersistentModelIndex();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CellEditing::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString typed = line->text();
    // When setData accepts the value, nothing else happens. A refusal is expected to have shown
    // its own message already.
    if (model->setData(index, typed, Qt::EditRole))
        return;
    // The view closes this editor when this returns: the cell is opened again with the text.
    m_refusedCell = index;
    m_refusedText = typed;
    // The view is held through a QPointer, and the cell through a persistent index, so the
    // deferred call does nothing if the view is destroyed or the row is removed in the meantime.
    QPointer<QAbstractItemView> view = qobject_cast<QAbstractItemView*>(parent());
    const QPersistentModelIndex cell(index);
    // A zero timeout runs the call after control returns to the event loop, which is after the
    // view has closed the current editor. Calling edit at once would clash with that closing.
    QTimer::singleShot(0, view, [view, cell] {
        if (!view || !cell.isValid())
            return;
        view->setCurrentIndex(cell);
        view->edit(cell);
    });
}

} // namespace tw::ui

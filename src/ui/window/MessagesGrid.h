#pragma once

#include <QAbstractItemView>
#include <QObject>

class QTableView;

namespace tw::ui {

class FormHost;
class MessageTableModel;

// What the receipt messages grid does beyond showing the table: Enter and a double
// click switch "2h" and "On" (nothing else is typed there), the status line explains the cell
// under the cursor, the titles say in green and red what can be changed on the row, and the
// cursor keeps off the cells that cannot be changed. While the grid has the focus the text
// cell is always open for typing.
class MessagesGrid : public QObject
{
public:
    MessagesGrid(FormHost& host, QTableView* grid, MessageTableModel* model);

    // The focus entered or left the grid (after the section rules let it in).
    void entered();
    void left();

    // Switches the mark of the cell under the cursor ("2h" or "On").
    void indicatorsChanged();
    // The status line for the cell under the cursor.
    void showComment();
    // Title colours for the row under the cursor.
    void showTitles();
    // Moves the cursor off a cell that cannot be changed.
    void focusChanged();

    // The status text for a cell; empty when that cell leaves the status text as it is.
    QString statusText(int row, int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After a key or mouse button is released over the grid.
    void released();
    void setAlwaysEditing(bool on);

    FormHost& m_host;
    QTableView* m_grid;
    MessageTableModel* m_model;
    QAbstractItemView::EditTriggers m_restingTriggers;
    bool m_alwaysEditing = false;
    bool m_releasing = false;
};

} // namespace tw::ui

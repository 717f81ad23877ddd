#pragma once

#include "exchange/goods/GoodsSearch.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace tw::store {
class Table;
}

namespace tw::ui {

class MessageBoxes;

// "Поиск": finds the next article whose value in the goods grid's selected column matches what
// the operator types (Enter searches, Enter again continues, Esc closes). The search itself is
// GoodsSearch; the dialog shows the mode's input fields (the value, or "с" and "по" for a
// range), the prompt and the two hint lines, shows the messages and reports
// every article found, so that the grid can follow. For a column the search does not cover it
// shows no input field and can only be closed.
class GoodsSearchDialog : public QDialog
{
    Q_OBJECT

public:
    // goods: the open goods table; field: the field of the grid's selected column; currentRow:
    // the grid's current row (0-based, -1 for none); decimalSeparator: the system's, for prices
    // and stocks.
    GoodsSearchDialog(const store::Table& goods, const QString& field, int currentRow, QChar decimalSeparator,
           MessageBoxes& boxes, QWidget* mainWindow);

    // Whether the selected column is one the search covers.
    bool searchable() const { return m_search.has_value(); }
    // The row the grid is to show: the article found last, otherwise the row it showed before.
    int currentRow() const { return m_search ? m_search->currentRow() : m_openedRow; }

signals:
    // An article was found; the grid moves its cursor to the row.
    void rowFound(int row);

private:
    void inputEdited();
    void enterPressed();
    void showHint();
    QLineEdit* input(exchange::GoodsSearchInputField field) const;

    MessageBoxes& m_boxes;
    std::optional<exchange::GoodsSearch> m_search;
    int m_openedRow = -1;
    QLabel* m_hint = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
};

// Shows the search dialog modally and gives the focus back to the main window. onFound is
// called with the row of every article found while the dialog is open; returns the row the grid
// is to show when the dialog closes.
int searchGoodsInDialog(QWidget* mainWindow, const store::Table& goods, const QString& field, int currentRow,
                        QChar decimalSeparator, MessageBoxes& boxes,
                        const std::function<void(int)>& onFound = {});

} // namespace tw::ui

#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QTableView;

namespace tw::ui {

class FormHost;
class TableModel;

// Adding and deleting rows in a grid over a working table, as in every data grid: Down on the
// last row appends a record and Insert inserts one before the cursor (where the grid allows it);
// a row added and left untouched is dropped when the cursor or the focus leaves it; Ctrl+Delete
// deletes the row under the cursor after a Yes/No question.
class GridRows : public QObject
{
public:
    struct Rules
    {
        bool adds = false;                         // Down on the last row and Insert add rows
        std::function<QString(int row)> question;  // what is asked before the row is deleted
    };

    GridRows(FormHost& host, QTableView* grid, TableModel* model, Rules rules);

    // A key for the grid; true when it added or deleted a row (or was the grid's to drop).
    bool keyPressed(const QKeyEvent* key);
    // The focus left the grid.
    void left();

private:
    void add(int row);
    void deleteCurrent();

    FormHost& m_host;
    QTableView* m_grid;
    TableModel* m_model;
    Rules m_rules;
};

} // namespace tw::ui

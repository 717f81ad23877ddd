#pragma once

#include <QLabel>

#include "ui/worker/TableClaims.h"

class QTableView;

namespace tw::ui {

// Said in the middle of a grid whose table an operation fills or changes meanwhile: the grid
// shows no rows then, and the operator sees why.
class GridBusyNote : public QLabel
{
public:
    explicit GridBusyNote(QTableView* grid);

    // What the running job does with the grid's table (None when no job owns it).
    void showFor(TableUse use);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_viewport;
};

} // namespace tw::ui

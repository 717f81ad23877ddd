#pragma once

#include <QString>
#include <functional>

#include "store/Status.h"
#include "store/Table.h"

namespace tw::store {

// The table objects of the main window, each bound to its schema. Their paths are set by
// openWorking() (working folder + file name) or by whoever points them elsewhere.
struct WorkingTables
{
    WorkingTables();

    Table goodsTable;  // goods
    Table deptTable;  // Dept
    Table paramTable;  // Param923.DBF
    Table mesgTable;  // mesg
    Table cashiersTable;  // cashiers.DBF
    Table mfrParamTable;  // MFR_PARAM
    Table goodsControlTable;  // goods_control
    Table deptControlTable;  // dept_control
    Table mesgControlTable; // mesg_control
    Table cashiersControlTable; // cashiers_control
    Table paramControlTable; // param923_control

    Table& goods() { return goodsTable; }
    Table& dept() { return deptTable; }
    Table& param() { return paramTable; }
    Table& mesg() { return mesgTable; }
    Table& cashiers() { return cashiersTable; }
    Table& mfrParam() { return mfrParamTable; }
    Table& goodsControl() { return goodsControlTable; }
    Table& deptControl() { return deptControlTable; }
    Table& mesgControl() { return mesgControlTable; }
    Table& cashiersControl() { return cashiersControlTable; }

    // Folder of the working files, with no trailing separator.
    void setWorkingDir(const QString& dir) { m_workingDir = dir; }
    const QString& workingDir() const { return m_workingDir; }
    QString workingPath(const QString& fileName) const;

    // The one way tables are opened: close, point at the working file, exclusive use, open,
    // first record. Tells beforeChange first.
    Status openWorking(Table& table);

    // Told before a table is closed, reopened or has its field limits changed by the engine, on
    // the engine's thread: whoever else shows the table lets go of it first (the window's grid).
    std::function<void(Table&)> beforeChange;
    void announceChange(Table& table)
    {
        if (beforeChange)
            beforeChange(table);
    }

    // Closes every table object (when the main window closes); the first that could not write
    // what it held is reported.
    Status closeAll();

private:
    QString m_workingDir;
};

} // namespace tw::store

#pragma once

#include <QString>
#include <functional>

#include "Status.h"
#include "Table.h"

namespace tw::store {

// The table objects of the main window, each bound to its schema. Their paths are set by
// openWorking() (working folder + file name) or by whoever points them elsewhere.
struct WorkingTables
{
    WorkingTables();

    Table Table1;  // goods
    Table Table2;  // Dept
    Table Table3;  // Param923.DBF
    Table Table4;  // mesg
    Table Table6;  // cashiers.DBF
    Table Table7;  // MFR_PARAM
    Table Table8;  // goods_control
    Table Table9;  // dept_control
    Table Table10; // mesg_control
    Table Table11; // cashiers_control
    Table Table12; // param923_control

    Table& goods() { return Table1; }
    Table& dept() { return Table2; }
    Table& param() { return Table3; }
    Table& mesg() { return Table4; }
    Table& cashiers() { return Table6; }
    Table& mfrParam() { return Table7; }
    Table& goodsControl() { return Table8; }
    Table& deptControl() { return Table9; }
    Table& mesgControl() { return Table10; }
    Table& cashiersControl() { return Table11; }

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

/*
 * Holds the main window's table objects, each built from its schema; the control tables reuse a
 * schema under their own name and file. openWorking() announces the change, closes, points the
 * table at its working file, opens it exclusively and moves to the first record.
 */
#include "store/WorkingTables.h"

#include <QDir>

#include "store/Schemas.h"

namespace tw::store {

WorkingTables::WorkingTables()
    : goodsTable(goodsSchema())
    , deptTable(deptSchema())
    , paramTable(paramSchema())
    , mesgTable(mesgSchema())
    , cashiersTable(cashiersSchema())
    , mfrParamTable(mfrParamSchema())
    , goodsControlTable(twinOf(goodsSchema(), QStringLiteral("goods_control"), QStringLiteral("goods_control.dbf")))
    , deptControlTable(twinOf(deptSchema(), QStringLiteral("dept_control"), QStringLiteral("dept_control.dbf")))
    , mesgControlTable(twinOf(mesgSchema(), QStringLiteral("mesg_control"), QStringLiteral("mesg_control.dbf")))
    , cashiersControlTable(twinOf(cashiersSchema(), QStringLiteral("cashiers_control"), QStringLiteral("cashiers_control.dbf")))
    , paramControlTable(twinOf(paramSchema(), QStringLiteral("param923_control"), QStringLiteral("param923_control.dbf")))
{
}

QString WorkingTables::workingPath(const QString& fileName) const
{
    return QDir(m_workingDir).filePath(fileName);
}

Status WorkingTables::openWorking(Table& table)
{
    announceChange(table);
    // What was pending on the table goes to its file first; when that fails the caller hears
    // of it, rather than getting a table reopened without it.
    if (Status closed = table.close(); !closed)
        return closed;
    // A failed setPath skips open() and first() but still sets exclusive use.
    Status status = table.setPath(workingPath(table.schema().fileName));
    table.setExclusive(true);
    if (status)
        status = table.open();
    if (status)
        status = table.first();
    return status;
}

Status WorkingTables::closeAll()
{
    Status closed;
    // Every table is closed even after an earlier one fails.
    for (Table* t : {&goodsTable, &deptTable, &paramTable, &mesgTable, &cashiersTable, &mfrParamTable, &goodsControlTable, &deptControlTable, &mesgControlTable, &cashiersControlTable,
                     &paramControlTable})
        closed.also(t->close());
    return closed;
}

} // namespace tw::store

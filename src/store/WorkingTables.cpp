#include "WorkingTables.h"

#include <QDir>

#include "Schemas.h"

namespace tw::store {

WorkingTables::WorkingTables()
    : Table1(goodsSchema())
    , Table2(deptSchema())
    , Table3(paramSchema())
    , Table4(mesgSchema())
    , Table6(cashiersSchema())
    , Table7(mfrParamSchema())
    , Table8(twinOf(goodsSchema(), QStringLiteral("goods_control"), QStringLiteral("goods_control.dbf")))
    , Table9(twinOf(deptSchema(), QStringLiteral("dept_control"), QStringLiteral("dept_control.dbf")))
    , Table10(twinOf(mesgSchema(), QStringLiteral("mesg_control"), QStringLiteral("mesg_control.dbf")))
    , Table11(twinOf(cashiersSchema(), QStringLiteral("cashiers_control"), QStringLiteral("cashiers_control.dbf")))
    , Table12(twinOf(paramSchema(), QStringLiteral("param923_control"), QStringLiteral("param923_control.dbf")))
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
    for (Table* t : {&Table1, &Table2, &Table3, &Table4, &Table6, &Table7, &Table8, &Table9, &Table10, &Table11,
                     &Table12})
        closed.also(t->close());
    return closed;
}

} // namespace tw::store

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
    table.close();
    table.setPath(workingPath(table.schema().fileName));
    table.setExclusive(true);
    Status status = table.open();
    if (status)
        status = table.first();
    return status;
}

void WorkingTables::closeAll()
{
    for (Table* t : {&Table1, &Table2, &Table3, &Table4, &Table6, &Table7, &Table8, &Table9, &Table10, &Table11,
                     &Table12})
        t->close();
}

} // namespace tw::store

#pragma once

#include <QByteArray>
#include <QList>

#include "store/DbfFormat.h"
#include "store/TableSchema.h"

namespace tw::store {

// The layouts of the working tables. The control twins share the layout of their table; the
// templates in the program folder's DBF/ are generated from these.
const TableSchema& goodsSchema();    // goods, goods_control
const TableSchema& deptSchema();     // Dept, dept_control
const TableSchema& paramSchema();    // Param923.DBF, param923_control
const TableSchema& mesgSchema();     // mesg, mesg_control
const TableSchema& cashiersSchema(); // cashiers.DBF, cashiers_control
const TableSchema& mfrParamSchema(); // MFR_PARAM

// The schema with another declared name and working file (for the control twins).
TableSchema twinOf(const TableSchema& schema, const QString& declaredName, const QString& fileName);

// The six template tables in the order start-up copies them.
QList<const TableSchema*> templateSchemas();

DbfHeader headerFor(const TableSchema& schema, quint8 languageDriver = dbf::kCodePageWindows1251);
// An empty table file of this layout.
QByteArray emptyTableFile(const TableSchema& schema, quint8 languageDriver = dbf::kCodePageWindows1251);

} // namespace tw::store

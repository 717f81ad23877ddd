/*
 * Converts the text columns of six table kinds between the Windows-1251 and OEM 866 code pages.
 * passes() lists each kind with a pointer to its member in WorkingTables, its schema, its working
 * and saved file names and the columns to convert; passFor() finds a table's entry by its schema's
 * file name. convertTable() walks every record of one open table, maps those columns and then sets
 * the code-page byte. convertToOem() applies it to a saved data set's files through fresh table
 * objects, and convertFromOem() applies it in place to whichever working tables are open.
 */
#include "store/OemConversion.h"

#include <QByteArrayList>

#include "resources/StoreTexts.h"
#include "store/CodePages.h"
#include "store/Schemas.h"
#include "store/WorkingTables.h"

namespace tw::store {

namespace {

struct Pass
{
    // Selects the table of this kind inside a WorkingTables, so convertFromOem can reach it
    // without naming each member.
    Table WorkingTables::*table;
    // Builds the schema for a fresh table object in convertToOem.
    const TableSchema& (*schema)();
    const char* workingFile;
    const char* savedFile;
    QByteArrayList columns;
};

// The tables of a pass, in their order, with the text columns each converts. No other column is
// touched: bar codes, factory-setting keys and verification marks keep their bytes.
const QList<Pass>& passes()
{
    // Built once on first use; the order here is the order in which files are converted.
    static const QList<Pass> list = {
        {&WorkingTables::deptTable, deptSchema, "dept.dbf", "C_dept.dbf", {"IM_OTD", "F_NLG"}},
        {&WorkingTables::mesgTable, mesgSchema, "mesg.dbf", "C_mesg.dbf", {"MESG", "TIP", "T_MSG", "H_MSG", "ON_OFF"}},
        {&WorkingTables::cashiersTable, cashiersSchema, "cashiers.dbf", "C_cashiers.dbf", {"NAME"}},
        {&WorkingTables::mfrParamTable, mfrParamSchema, "MFR_param.dbf", "C_MfrPar.dbf", {"NAME_PARAM", "VALUE", "ON_OFF"}},
        {&WorkingTables::goodsTable, goodsSchema, "goods.dbf", "C_goods.dbf", {"IM_TOV", "TIP_PROD"}},
        {&WorkingTables::paramTable, paramSchema, "param923.dbf", "C_param.dbf", {"NEKKA"}},
    };
    return list;
}

const Pass* passFor(const Table& table)
{
    for (const Pass& p : passes()) {
        // Matches the schema's file name with the working name, so a table opened on its saved
        // file (as in convertToOem) is still found.
        if (table.schema().fileName == QLatin1StringView(p.workingFile))
            return &p;
    }
    // A table kind without a pass makes convertTable fail and savedFileName return an empty
    // string.
    return nullptr;
}

} // namespace

Status convertTable(Table& table, OemDirection direction)
{
    const Pass* pass = passFor(table);
    if (!pass)
        return Status::fail(texts::kTableNotConverted.arg(table.declaredName()));
    Status status = table.first();
    while (status && !table.eof()) {
        status = table.edit();
        for (const QByteArray& column : pass->columns) {
            if (!status)
                break;
            // The whole stored width is read, not just the run-time length, so no byte beyond it
            // is left unconverted.
            const QByteArray value = table.storedBytes(column);
            // A blank value needs no mapping and is left as it is.
            if (value.isEmpty())
                continue;
            const QByteArray mapped = direction == OemDirection::ToOem ? windowsToOem(value) : oemToWindows(value);
            status = table.storeBytes(column, mapped);
        }
        if (status)
            status = table.post();
        if (status)
            status = table.next();
    }
    // The pending edit is dropped, and the code-page byte is not changed when any record fails.
    if (!status) {
        table.cancel();
        return status;
    }
    // The code-page byte is set only after every record converted, so it names the page the text
    // is now in.
    table.setLanguageDriver(direction == OemDirection::ToOem ? dbf::kCodePageOem866 : dbf::kCodePageWindows1251);
    status = table.flush();
    if (status)
        status = table.first();
    return status;
}

QString savedFileName(const Table& table)
{
    const Pass* pass = passFor(table);
    return pass ? QString::fromLatin1(pass->savedFile) : QString();
}

Status convertToOem(const QString& destination, const QString& separator)
{
    for (const Pass& pass : passes()) {
        // A table object of its own: the working tables are neither closed nor moved.
        Table table(pass.schema());
        // The saved file name is used, while the schema keeps the working name for passFor.
        Status status = table.setPath(destination + separator + QString::fromLatin1(pass.savedFile));
        if (status)
            status = table.open();
        if (status)
            status = convertTable(table, OemDirection::ToOem);
        // The table is closed on every path; also() folds the close's outcome into status.
        status.also(table.close());
        if (!status)
            return status; // the files after this one stay in the Windows page
    }
    return Status::ok();
}

Status convertFromOem(WorkingTables& tables)
{
    for (const Pass& pass : passes()) {
        // The member pointer picks this pass's table out of the working set.
        Table& table = tables.*(pass.table);
        // Tables that are not open are skipped rather than refused.
        if (!table.isOpen())
            continue;
        Status status = convertTable(table, OemDirection::FromOem);
        // Stops at the first failure; tables converted before it stay in the Windows page.
        if (!status)
            return status;
    }
    return Status::ok();
}

} // namespace tw::store

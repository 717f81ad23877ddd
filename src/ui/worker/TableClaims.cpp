/*
 * Maps each ShownTable to its table object in WorkingTables, and a table object back to its
 * ShownTable by identity.
 */
#include "ui/worker/TableClaims.h"

#include "store/WorkingTables.h"

namespace tw::ui {

store::Table& tableOf(store::WorkingTables& tables, ShownTable table)
{
    switch (table) {
    case ShownTable::Goods:
        return tables.goods();
    case ShownTable::Departments:
        return tables.dept();
    case ShownTable::Params:
        return tables.param();
    case ShownTable::Messages:
        return tables.mesg();
    case ShownTable::Cashiers:
        return tables.cashiers();
    case ShownTable::Factory:
        // Factory, like any value outside the enumeration, ends at the factory parameters table.
        break;
    }
    return tables.mfrParam();
}

std::optional<ShownTable> shownTableOf(store::WorkingTables& tables, const store::Table& table)
{
    for (int i = 0; i < kShownTables; ++i) {
        // Compares addresses, so only the very object matches; a control table matches none and
        // gives nullopt.
        if (&tableOf(tables, ShownTable(i)) == &table)
            return ShownTable(i);
    }
    return std::nullopt;
}

} // namespace tw::ui

#pragma once

#include <QString>

#include "store/Status.h"

namespace tw::store {

struct WorkingTables;
class Table;

enum class OemDirection
{
    ToOem,
    FromOem,
};

// Maps the text columns that a data set converts, in place, for every record of an open table,
// flushes it and returns to the first record. The code-page byte follows the direction.
Status convertTable(Table& table, OemDirection direction);

// Converts the six files of a saved data set to the OEM page, each addressed as destination +
// separator + file name, through table objects of its own.
Status convertToOem(const QString& destination, const QString& separator);

// Converts the open working tables back from the OEM page, in place.
Status convertFromOem(WorkingTables& tables);

// The saved file name of each table kind in a data set folder.
QString savedFileName(const Table& table);

} // namespace tw::store

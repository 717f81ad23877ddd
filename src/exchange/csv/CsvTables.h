#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "store/Status.h"

namespace tw::store {
class Table;
struct WorkingTables;
} // namespace tw::store

namespace tw::exchange {

// The two tables price lists move in and out of.
enum class CsvTable
{
    Goods,
    Departments,
};

// What the register allows, for the checks of an import; 0 (or empty) where it is not known.
struct CsvLimits
{
    int artQnt = 0;
    int depQnt = 0;
    QByteArray taxCods; // Windows-1251 letters of the tax groups
};

// The working table of the kind.
store::Table& csvTable(store::WorkingTables& tables, CsvTable which);

// Writes every record of the table into a CSV file, replaced whole: UTF-8, a header row of the
// field names (the verification mark left out), "," between fields, numbers with ".".
Status exportCsv(const store::Table& table, const QString& path, int* written = nullptr);

struct CsvImportResult
{
    bool ok = false;
    QStringList errors; // each with its row and column; nothing was changed when any
    QStringList notes;  // columns left out, and what was taken
    int records = 0;
};

// Reads a CSV file into the goods or departments working table. Every value is checked against
// its field (width, decimals, the table's own rules) and the register's limits (articles,
// departments, tax groups, bar code digits, no article or department twice); any error leaves
// the table as it was. A valid file replaces the table's records whole: they are built in a
// scratch copy beside the working file, which then takes its place in one step.
CsvImportResult importCsv(store::WorkingTables& tables, CsvTable which, const QString& path, const CsvLimits& limits);

} // namespace tw::exchange

#pragma once

#include <QString>
#include <vector>

namespace tw::store {
class Table;
struct WorkingTables;
} // namespace tw::store

namespace tw::listings {

// The six listings, each over its own data.
enum class ListingKind
{
    Factory,
    Params,
    Messages,
    Cashiers,
    Departments,
    Goods,
};

// What one print run prints: the goods, departments or parameters button, or "все данные".
enum class PrintSet
{
    Goods,
    Departments,
    Params, // parameters, messages, cashiers and factory settings
    All,
};

// The listings of a print run in the order they are printed.
std::vector<ListingKind> listingsOf(PrintSet set);

// The working table a listing prints one line per record of; none for the parameters listing,
// which is filled from the window (its table must still be open to print it).
const store::Table* tableOf(ListingKind kind, const store::WorkingTables& tables);
store::Table* tableOf(ListingKind kind, store::WorkingTables& tables);

// Whether every table the print run needs is open.
bool tablesOpenFor(PrintSet set, const store::WorkingTables& tables);

// The listing's name, for a preview window or a file.
QString listingName(ListingKind kind);

} // namespace tw::listings

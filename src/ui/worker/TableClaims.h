#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace tw::store {
class Table;
struct WorkingTables;
}

namespace tw::ui {

// The working tables the window shows in its grids (the parameters table stands behind the
// parameter fields).
enum class ShownTable : std::uint8_t
{
    Goods,
    Departments,
    Params,
    Messages,
    Cashiers,
    Factory,
};
constexpr int kShownTables = 6;

// What a job does with a shown table. A table it leaves alone stays the window's; one it reads
// is read by both (the window shows it, nobody changes it); one it fills or changes is the
// job's alone until the job ends.
enum class TableUse : std::uint8_t
{
    None,
    Read,
    Fill,   // emptied and filled again (a read, a load, new data)
    Change, // reopened or marked (a write's verification, new limits)
};

struct TableClaims
{
    std::array<TableUse, kShownTables> use{};

    static TableClaims none() { return {}; }
    static TableClaims of(TableUse use, std::initializer_list<ShownTable> tables)
    {
        TableClaims claims;
        return claims.with(use, tables);
    }
    static TableClaims all(TableUse use) { return TableClaims().withAll(use); }

    TableClaims& with(TableUse what, std::initializer_list<ShownTable> tables)
    {
        for (ShownTable t : tables)
            use[size_t(t)] = what;
        return *this;
    }
    TableClaims& withAll(TableUse what)
    {
        use.fill(what);
        return *this;
    }

    TableUse of(ShownTable table) const { return use[size_t(table)]; }
    // Whether the job may change the table, so that nobody else may look at it meanwhile.
    bool owns(ShownTable table) const { return of(table) == TableUse::Fill || of(table) == TableUse::Change; }

    bool operator==(const TableClaims&) const = default;
};

// The four tables the parameters read fills besides the parameters themselves.
inline constexpr std::initializer_list<ShownTable> kParamTables = {ShownTable::Params, ShownTable::Messages,
                                                                   ShownTable::Cashiers, ShownTable::Factory};

// Which shown table a table object is; none for the control tables.
std::optional<ShownTable> shownTableOf(store::WorkingTables& tables, const store::Table& table);
// The table object of a shown table.
store::Table& tableOf(store::WorkingTables& tables, ShownTable table);

} // namespace tw::ui

/*
 * Maps print runs to their listings, and listings to their working tables and names. workingTable
 * is the one switch from kind to table. Both tableOf overloads and tablesOpenFor share it, so the
 * const and mutable paths cannot disagree.
 */
#include "listings/Listings.h"

#include "resources/ListingTexts.h"
#include "store/WorkingTables.h"

namespace tw::listings {

std::vector<ListingKind> listingsOf(PrintSet set)
{
    using K = ListingKind;
    switch (set) {
    case PrintSet::Goods:
        return {K::Goods};
    case PrintSet::Departments:
        return {K::Departments};
    case PrintSet::Params:
        return {K::Factory, K::Params, K::Messages, K::Cashiers};
    case PrintSet::All:
        // All falls out of the switch to the full list: the parameters set followed by departments
        // and goods.
        break;
    }
    return {K::Factory, K::Params, K::Messages, K::Cashiers, K::Departments, K::Goods};
}

namespace {

// The table of a listing, const or not as the tables are.
template<typename Tables>
auto& workingTable(ListingKind kind, Tables& tables)
{
    // Goods breaks out to the final return, so every path returns a reference to a member of
    // tables.
    switch (kind) {
    case ListingKind::Factory:
        return tables.mfrParamTable;
    case ListingKind::Params:
        return tables.paramTable;
    case ListingKind::Messages:
        return tables.mesgTable;
    case ListingKind::Cashiers:
        return tables.cashiersTable;
    case ListingKind::Departments:
        return tables.deptTable;
    case ListingKind::Goods:
        break;
    }
    return tables.goodsTable;
}

} // namespace

const store::Table* tableOf(ListingKind kind, const store::WorkingTables& tables)
{
    // workingTable still maps Params to paramTable; only here is that hidden as null.
    return kind == ListingKind::Params ? nullptr : &workingTable(kind, tables);
}

store::Table* tableOf(ListingKind kind, store::WorkingTables& tables)
{
    return kind == ListingKind::Params ? nullptr : &workingTable(kind, tables);
}

bool tablesOpenFor(PrintSet set, const store::WorkingTables& tables)
{
    // Uses workingTable rather than tableOf, so a set containing the Params listing still requires
    // paramTable to be open.
    for (ListingKind kind : listingsOf(set))
        if (!workingTable(kind, tables).isOpen())
            return false;
    return true;
}

QString listingName(ListingKind kind)
{
    switch (kind) {
    case ListingKind::Factory:
        return texts::kFactoryTitle;
    case ListingKind::Params:
        return texts::kGeneralTitle;
    case ListingKind::Messages:
        return texts::kMessagesTitle;
    case ListingKind::Cashiers:
        return texts::kCashiersTitle;
    case ListingKind::Departments:
        return texts::kDeptTitle;
    case ListingKind::Goods:
        break;
    }
    return texts::kGoodsTitle;
}

} // namespace tw::listings

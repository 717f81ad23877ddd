/*
 * Each move asserts, in debug builds only, that the table is in neither the Edit nor the Insert
 * state, and then drops the move's status. It relies on RecordEdit's post-or-cancel leaving no
 * edit pending.
 */
#include "exchange/records/TableCursor.h"

#include "store/Table.h"

namespace tw::exchange {

namespace {

bool editPending(const store::Table& table)
{
    return table.state() == store::Table::State::Edit || table.state() == store::Table::State::Insert;
}

} // namespace

void rewind(store::Table& table)
{
    Q_ASSERT(!editPending(table));
    (void)table.first();
}

void stepForward(store::Table& table)
{
    Q_ASSERT(!editPending(table));
    (void)table.next();
}

void windToLast(store::Table& table)
{
    Q_ASSERT(!editPending(table));
    (void)table.last();
}

} // namespace tw::exchange

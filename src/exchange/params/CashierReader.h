#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

class EcrSession;

// Reads the cashiers (passwords 918, records 921) into the cashiers table and shows the
// register's maximum in cashiersMaxCaption. False when the operator gave up, the table is then empty, or
// when the table refused something (listed in the diagnostics).
bool readCashiers(EcrSession& session);

// Empties an open cashiers table (or its control twin) and appends cashier k with its name and
// password (also as the password last known to be in the register). A cashier keeps its place
// when a value of it is refused: the diagnostics lines of such cashiers are added to
// `refusals`. Fails, ending the fill, when the table cannot be emptied or takes no more rows.
Status fillCashierTable(store::Table& table, const QStringList& names, const QList<int>& passwords,
                        QStringList& refusals);

// The names of all cashiers from the gathered 921 records.
QStringList cashierNames(EcrSession& session, const QByteArray& records);

} // namespace tw::exchange

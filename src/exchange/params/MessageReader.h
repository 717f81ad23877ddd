#pragma once

#include <QList>
#include <QStringList>

#include "exchange/params/MessageRecord.h"
#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

class EcrSession;

// Reads the receipt messages (922) into the messages table. False when the operator gave up,
// the table is then left empty, or when the table refused something (listed in the
// diagnostics).
bool readMessages(EcrSession& session);

// Empties an open messages table (or its control twin) and appends the rows; texts are cut to
// the field's run-time length. A row keeps its place when a value of it is refused: the
// diagnostics lines of such rows are added to `refusals`. Fails, ending the fill, when the table
// cannot be emptied or takes no more rows.
Status fillMessageTable(store::Table& table, const QList<MessageRow>& rows, QStringList& refusals);

} // namespace tw::exchange

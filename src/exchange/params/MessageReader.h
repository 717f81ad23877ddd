#pragma once

#include <QList>

#include "MessageRecord.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

class EcrSession;

// Reads the receipt messages (922) into the messages table. False when the operator gave up;
// the table is then left empty.
bool Read922(EcrSession& session);

// Empties an open messages table (or its control twin) and appends the rows; texts are cut to
// the field's run-time length.
void fillMessageTable(store::Table& table, const QList<MessageRow>& rows);

} // namespace tw::exchange

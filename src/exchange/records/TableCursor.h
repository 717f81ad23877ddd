#pragma once

namespace tw::store {
class Table;
}

namespace tw::exchange {

// Cursor moves on the exchange's tables between edits. Every edit the exchange makes on them
// goes through RecordEdit.h, which ends it with a post or a cancel; with no edit pending, a move
// has nothing to post and cannot fail.
void rewind(store::Table& table);        // to the first record
void stepForward(store::Table& table);   // to the next record, or eof
void windToLast(store::Table& table);    // to the last record

} // namespace tw::exchange

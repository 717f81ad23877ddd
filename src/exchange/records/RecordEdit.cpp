/*
 * Wraps each record edit on a store table in begin, fill and post, and cancels whenever a step is
 * refused, so no append or edit is left pending. The whole variants pass the fill's status on, so
 * one refused value cancels the record. The in-place variants hand the fill's status back through
 * `refused` and post with an ok status, so the record is kept with whatever values the table took.
 */
#include "exchange/records/RecordEdit.h"

#include "store/Table.h"

namespace tw::exchange {

namespace {

// Posts the record `fill` set, or cancels it when the fill or the post is refused.
Status postOrCancel(store::Table& table, const Status& filled)
{
    // A failed fill skips the post and returns the fill's own status. A failed fill or a failed
    // post then cancels.
    const Status status = filled ? table.post() : filled;
    if (!status)
        table.cancel();
    return status;
}

} // namespace

Status setTextCut(store::Table& table, QByteArrayView field, QByteArray bytes)
{
    // The full value is tried first. Only when it is refused is it cut to the field's length and
    // set again.
    if (table.setBytes(field, bytes))
        return Status::ok();
    const int length = table.fieldLength(field);
    // A length of 0 or less leaves the value whole, so the second try returns the table's refusal
    // again.
    if (length > 0)
        bytes.truncate(length);
    return table.setBytes(field, bytes);
}

Status appendWhole(store::Table& table, const RecordFill& fill)
{
    const Status appended = table.append();
    if (!appended)
        return appended;
    return postOrCancel(table, fill(table));
}

Status appendInPlace(store::Table& table, const RecordFill& fill, Status& refused)
{
    const Status appended = table.append();
    if (!appended)
        return appended;
    refused = fill(table);
    // The fill's refusals are already in `refused`, so the post goes ahead with an ok status and
    // only an append or post failure cancels the record.
    return postOrCancel(table, Status::ok());
}

Status changeInPlace(store::Table& table, const RecordFill& change, Status& refused)
{
    // The wrapping fill always reports ok to changeRecord, so the change is posted even when
    // `change` was refused. Its status reaches the caller only through `refused`.
    return changeRecord(table, [&](store::Table& t) {
        refused = change(t);
        return Status::ok();
    });
}

Status changeRecordAt(store::Table& table, int recNo, const RecordFill& change)
{
    const Status found = table.setRecNo(recNo);
    // When the record cannot be reached, its status is returned and no edit is started.
    return found ? changeRecord(table, change) : found;
}

Status changeRecord(store::Table& table, const RecordFill& change)
{
    const Status editing = table.edit();
    if (!editing)
        return editing;
    return postOrCancel(table, change(table));
}

} // namespace tw::exchange

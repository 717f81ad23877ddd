#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

// The values of one record that its table refused, collected so that all of them are reported.
class RefusedValues
{
public:
    void check(const Status& status)
    {
        if (!status)
            m_reasons.append(status.message());
    }
    // Ok, or a failure with one refusal per line.
    Status status() const
    {
        return m_reasons.isEmpty() ? Status::ok() : Status::fail(m_reasons.join(QLatin1Char('\r')));
    }

private:
    QStringList m_reasons;
};

// Records from the register whose values their table refused: article or department number ->
// the table's reasons, one per line.
using RefusedRecords = QMap<int, QString>;

// Sets the fields of the record being edited; returns the values the table refused.
using RecordFill = std::function<Status(store::Table&)>;

// Sets a text field; a value longer than the field's run-time length is cut to it.
Status setTextCut(store::Table& table, QByteArrayView field, QByteArray bytes);

// Every edit below ends with a post or a cancel, so none is left pending (see TableCursor.h).

// Appends a record filled by `fill`, kept only when the table takes every value and the record
// as a whole; otherwise it is cancelled and the status says why.
Status appendWhole(store::Table& table, const RecordFill& fill);

// Appends a record filled by `fill` and keeps it in its place: refused values leave their fields
// at the defaults and are returned in `refused`. Fails, the record cancelled, only when the table
// takes no record at all.
Status appendInPlace(store::Table& table, const RecordFill& fill, Status& refused);

// Changes the current record with `change` and posts it: refused values keep their old content
// and are returned in `refused`. Fails, the change cancelled, only when the record cannot be
// edited or posted at all.
Status changeInPlace(store::Table& table, const RecordFill& change, Status& refused);

// Changes record `recNo` (1-based) with `change` and posts it; a refusal cancels the change.
Status changeRecordAt(store::Table& table, int recNo, const RecordFill& change);

// The same on the current record.
Status changeRecord(store::Table& table, const RecordFill& change);

} // namespace tw::exchange

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "store/DbfFormat.h"
#include "store/FieldNameKey.h"
#include "store/LookupHint.h"
#include "store/RecordCodec.h"
#include "store/Status.h"
#include "store/TableSchema.h"

namespace tw::store {

// The columns of an open table, as its file lays them out and its schema describes them, found
// by name without regard to case.
class TableColumns
{
public:
    // Builds the columns of the file's fields; a field of the schema that the file stores in a
    // column of another type is refused, and the columns are left empty.
    Status load(const QList<DbfField>& fields, const TableSchema& schema, const QString& path);
    void clear();

    const RecordColumn* find(QByteArrayView field) const; // nullptr when there is none
    Status missingField(QByteArrayView field) const;

    Status checkRecord(const char* record) const; // every constraint, as post() checks them
    QByteArray defaultRecord(int recordLength) const; // as append() starts a record

private:
    struct Column : RecordColumn
    {
        FieldNameKey key; // of props.name, as the file spells it
        LookupHint next;  // the column asked for after this one the last time
    };

    const Column* findBySearch(QByteArrayView field) const;

    std::vector<Column> m_columns;
    std::vector<int> m_constrained; // columns whose constraint post() checks
    LookupHint m_lastColumn;        // the column find() found last, tried first next time
    QString m_tableName;            // the declared name, for messages
};

// Callers mostly ask for fields in the same order record after record: the field asked for after
// the last one found, the time before, is tried first, with nothing else to pay for. Kept inline,
// as every field read and write goes through it.
inline const RecordColumn* TableColumns::find(QByteArrayView field) const
{
    const FieldNameKey key = FieldNameKey::of(field);
    const size_t lastIndex = m_lastColumn.get();
    if (lastIndex < m_columns.size()) {
        const Column& last = m_columns[lastIndex];
        if (last.key == key)
            return &last;
        const size_t nextIndex = last.next.get();
        if (nextIndex < m_columns.size() && m_columns[nextIndex].key == key && key.valid()) {
            m_lastColumn.set(nextIndex);
            return &m_columns[nextIndex];
        }
        const Column* found = findBySearch(field);
        if (found)
            last.next.set(size_t(found - m_columns.data()));
        return found;
    }
    return findBySearch(field);
}

} // namespace tw::store

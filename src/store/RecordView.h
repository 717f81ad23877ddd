#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "store/RecordCodec.h"
#include "store/Status.h"
#include "store/TableColumns.h"

namespace tw::store {

// The fields of one record buffer, by name. The table builds one over the current record for its
// cursor accessors and one over a row for its row accessors, so both read alike; it is two
// pointers and allocates nothing of its own. A buffer of nullptr (no current record, a row out
// of range) and a field the table does not have read as blank.
class RecordView
{
public:
    RecordView(const char* record, const TableColumns& columns)
        : m_record(record)
        , m_columns(&columns)
    {
    }

    QByteArray bytes(QByteArrayView field) const { return read(field, codec::bytesIn); }
    QByteArray storedBytes(QByteArrayView field) const { return read(field, codec::storedBytesIn); }
    QString wholeText(QByteArrayView field) const { return read(field, codec::wholeTextIn); }
    QString text(QByteArrayView field) const { return read(field, codec::textIn); }
    double number(QByteArrayView field) const { return read(field, codec::numberIn); }
    int integer(QByteArrayView field) const { return read(field, codec::integerIn); }
    bool flag(QByteArrayView field) const { return read(field, codec::flagIn); }
    bool isBlank(QByteArrayView field) const { return read(field, codec::blankIn, true); }
    QVariant value(QByteArrayView field) const { return read(field, codec::valueIn); }
    QString displayText(QByteArrayView field) const { return read(field, codec::displayTextIn); }
    QString editText(QByteArrayView field) const { return read(field, codec::editTextIn); }

private:
    // What the codec reads, or `missing` for a field the table does not have.
    template<typename Value>
    Value read(QByteArrayView field, Value (*in)(const char*, const RecordColumn&), Value missing = {}) const
    {
        const RecordColumn* c = m_columns->find(field);
        return c ? in(m_record, *c) : missing;
    }

    const char* m_record;
    const TableColumns* m_columns;
};

// Checked writes into one record buffer, by name. A refused value, or a field the table does not
// have, leaves the buffer as it was.
class RecordRef
{
public:
    RecordRef(char* record, const TableColumns& columns)
        : m_record(record)
        , m_columns(&columns)
    {
    }

    Status setBytes(QByteArrayView field, QByteArrayView bytes) const { return write(field, codec::putBytes, bytes); }
    Status setText(QByteArrayView field, const QString& text) const { return write(field, codec::putText, text); }
    Status setNumber(QByteArrayView field, double value) const { return write(field, codec::putNumber, value); }
    Status setFlag(QByteArrayView field, bool value) const { return write(field, codec::putFlag, value); }
    Status setValue(QByteArrayView field, const QVariant& value) const { return write(field, codec::putValue, value); }
    Status clear(QByteArrayView field) const { return write(field, codec::clearIn); }

private:
    // What the codec's write says, or a refusal for a field the table does not have.
    template<typename Put, typename... Value>
    Status write(QByteArrayView field, Put put, const Value&... value) const
    {
        const RecordColumn* c = m_columns->find(field);
        return c ? put(m_record, *c, value...) : m_columns->missingField(field);
    }

    char* m_record;
    const TableColumns* m_columns;
};

} // namespace tw::store

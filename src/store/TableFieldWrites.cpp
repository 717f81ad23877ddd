#include "store/Table.h"

#include <cstring>

#include "resources/StoreTexts.h"

// The table's checked writes by name. The cursor setters and the row setters both hand the
// record they mean to a record reference, as the readers hand it to a record view, so both
// paths check a value alike.

namespace tw::store {

using namespace codec;

// --- the current record -------------------------------------------------------------------------

Status Table::ensureEditing() const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::ok();
    if (m_state == State::Inactive)
        return Status::fail(texts::kTableNotOpen.arg(m_schema.declaredName));
    return Status::fail(texts::kTableNotEditing.arg(m_schema.declaredName));
}

Status Table::storeBytes(QByteArrayView field, QByteArrayView bytes)
{
    Status status = ensureEditing();
    if (!status)
        return status;
    const RecordColumn* c = m_columns.find(field);
    if (!c || c->props.kind != FieldKind::Text)
        return Status::fail(texts::kNoSuchTextField.arg(m_schema.declaredName, QString::fromLatin1(field)));
    return putStoredBytes(m_editBuffer.data(), *c, bytes);
}

// The cursor setters write into the edit buffer of the current record.

template<typename Write>
Status Table::writeCurrent(Write write)
{
    if (m_state != State::Edit && m_state != State::Insert)
        return ensureEditing();
    return write(RecordRef(m_editBuffer.data(), m_columns));
}

Status Table::setBytes(QByteArrayView field, QByteArrayView bytes)
{
    return writeCurrent([&](RecordRef record) { return record.setBytes(field, bytes); });
}

Status Table::setText(QByteArrayView field, const QString& text)
{
    return writeCurrent([&](RecordRef record) { return record.setText(field, text); });
}

Status Table::setNumber(QByteArrayView field, double value)
{
    return writeCurrent([&](RecordRef record) { return record.setNumber(field, value); });
}

Status Table::setInteger(QByteArrayView field, int value)
{
    return setNumber(field, double(value));
}

Status Table::setFlag(QByteArrayView field, bool value)
{
    return writeCurrent([&](RecordRef record) { return record.setFlag(field, value); });
}

Status Table::setValue(QByteArrayView field, const QVariant& value)
{
    return writeCurrent([&](RecordRef record) { return record.setValue(field, value); });
}

Status Table::clear(QByteArrayView field)
{
    return writeCurrent([&](RecordRef record) { return record.clear(field); });
}

// --- any row ------------------------------------------------------------------------------------

template<typename Write>
Status Table::writeAt(int row, Write write)
{
    if (!isOpen())
        return Status::fail(texts::kTableNotOpen.arg(m_schema.declaredName));
    if (row < 0 || row >= int(m_image.recordCount()))
        return Status::fail(texts::kNoSuchRecord.arg(m_schema.declaredName).arg(qint64(row) + 1));
    if (m_state == State::Edit && row == m_index)
        return write(RecordRef(m_editBuffer.data(), m_columns));
    // As if the row were edited, the field set and the record posted, with the cursor unmoved.
    QByteArray record(m_image.record(row), m_image.recordLength);
    Status status = write(RecordRef(record.data(), m_columns));
    if (status)
        status = m_columns.checkRecord(record.constData());
    if (!status)
        return status;
    memcpy(m_image.record(row), record.constData(), size_t(m_image.recordLength));
    m_dirty = true;
    return Status::ok();
}

Status Table::setTextAt(int row, QByteArrayView field, const QString& text)
{
    return writeAt(row, [&](RecordRef record) { return record.setText(field, text); });
}

Status Table::setValueAt(int row, QByteArrayView field, const QVariant& value)
{
    return writeAt(row, [&](RecordRef record) { return record.setValue(field, value); });
}

} // namespace tw::store

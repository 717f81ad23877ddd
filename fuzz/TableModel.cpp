/*
 * Keeps, in plain vectors, what a table object must hold and accept after each operation, so a
 * fuzz run can compare a real table against it. The constructor builds a blank-padded default
 * record from the schema's field defaults, and columnOf and setColumn slice and overwrite
 * fixed-width columns at the header's offsets. Records sit in `file` while the table is closed and
 * in `records` while it is open: opened() copies in the live ones, and close() writes `records`
 * back. Moves, appends and closes first call post(), which accepts a buffer only when every field
 * passes its oracle's rule.
 */
#include "TableModel.h"

#include "store/CodePages.h"
#include "store/Schemas.h"

namespace tw::fuzz {

using store::FieldKind;

TableModel::TableModel(const store::TableSchema& schema)
    : m_columns(store::headerFor(schema).fields)
{
    m_default = QByteArray(store::headerFor(schema).recordLength(), ' ');
    for (int i = 0; i < schema.fields.size(); ++i) {
        const store::FieldProperties& f = schema.fields[i];
        m_oracles.emplace_back(f);
        // A new record holds each field's default: numbers with the field's decimals.
        if (!f.defaultValue.isEmpty()) {
            // Text defaults go through the code page conversion, and numbers are printed with the
            // field's decimals and right-aligned, e.g. default "5" with 2 decimals in width 8
            // becomes "    5.00".
            const QByteArray raw = f.kind == FieldKind::Text
                                       ? store::toCp1251(f.defaultValue)
                                       : QByteArray::number(f.defaultValue.toDouble(), 'f', f.decimals)
                                             .rightJustified(f.width, ' ');
            setColumn(m_default, i, raw.leftJustified(f.width, ' '));
        }
    }
}

QByteArrayView TableModel::columnOf(const QByteArray& record, int field) const
{
    const store::DbfField& c = m_columns[field];
    return QByteArrayView(record).sliced(c.offset, c.length);
}

void TableModel::setColumn(QByteArray& record, int field, QByteArrayView raw) const
{
    const store::DbfField& c = m_columns[field];
    // Longer values are cut to the column and shorter ones padded with blanks, so the record
    // length never changes.
    record.replace(c.offset, c.length, raw.first(qMin(raw.size(), qsizetype(c.length))).toByteArray().leftJustified(c.length, ' '));
}

bool TableModel::passes(const QByteArray& record) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (!oracle(i).ruleHolds(columnOf(record, i)))
            return false;
    return true;
}

std::optional<bool> TableModel::fileReadable() const
{
    bool unsure = false;
    for (const QByteArray& record : file) {
        if (record[0] == '*')
            continue;
        // Any flag byte other than blank or '*' makes the file unreadable, and text columns are
        // never checked.
        if (record[0] != ' ')
            return false;
        for (int i = 0; i < fieldCount(); ++i) {
            if (oracle(i).field().kind != FieldKind::Text && !readNumber(columnOf(record, i), &unsure))
                return false;
        }
    }
    // A definite failure anywhere wins over doubt; only when none occurs does an unsure number
    // leave the outcome open.
    return unsure ? std::nullopt : std::optional<bool>(true);
}

const QByteArray* TableModel::cursorRecord() const
{
    if (editing())
        return &buffer;
    return state != State::Closed && index >= 0 ? &records[size_t(index)] : nullptr;
}

void TableModel::setPosition(int i)
{
    index = i;
    // A negative position marks both ends reached; callers reset eof or bof where only one
    // applies.
    eof = bof = i < 0;
}

bool TableModel::close()
{
    if (state == State::Closed)
        return true;
    const bool posted = post();
    // A buffer that breaks a rule is dropped, yet the table still closes and the failure is
    // reported.
    if (!posted)
        cancel();
    file = records;
    records.clear();
    state = State::Closed;
    setPosition(-1);
    return posted;
}

void TableModel::opened()
{
    records.clear();
    for (const QByteArray& record : file)
        if (record[0] != '*')
            records.push_back(record);
    state = State::Browse;
    setPosition(records.empty() ? -1 : 0);
    // bof stays set after opening even when records exist; only a move or a post clears it.
    bof = true;
}

bool TableModel::post()
{
    if (!editing())
        return true;
    if (!passes(buffer))
        return false;
    if (state == State::Insert) {
        records.push_back(buffer);
        // An inserted record always goes to the end, and the cursor follows it.
        index = count() - 1;
    } else {
        records[size_t(index)] = buffer;
    }
    state = State::Browse;
    eof = bof = false;
    return true;
}

void TableModel::cancel()
{
    if (editing()) {
        state = State::Browse;
        setPosition(index < count() ? index : count() - 1);
    }
}

bool TableModel::append()
{
    if (state == State::Closed || !post())
        return false;
    buffer = m_default;
    state = State::Insert;
    eof = bof = false;
    return true;
}

bool TableModel::edit()
{
    if (state == State::Closed)
        return false;
    if (editing())
        return true;
    // Editing with no current record starts an insert instead.
    if (index < 0)
        return append();
    buffer = records[size_t(index)];
    state = State::Edit;
    return true;
}

bool TableModel::remove()
{
    if (state == State::Closed)
        return false;
    if (state == State::Insert) {
        cancel();
        return true;
    }
    cancel();
    if (index < 0)
        return false;
    records.erase(records.begin() + index);
    // The cursor moves to the following record, or to the new last one, e.g. deleting index 2 of 3
    // records leaves index 1.
    setPosition(qMin(index, count() - 1));
    return true;
}

bool TableModel::empty()
{
    if (state == State::Closed)
        return false;
    cancel();
    records.clear();
    setPosition(-1);
    return true;
}

bool TableModel::first()
{
    if (state == State::Closed)
        return true;
    if (!post())
        return false;
    setPosition(records.empty() ? -1 : 0);
    bof = true;
    return true;
}

bool TableModel::last()
{
    if (state == State::Closed)
        return true;
    if (!post())
        return false;
    setPosition(count() - 1);
    eof = true;
    return true;
}

bool TableModel::next()
{
    if (state == State::Closed)
        return true;
    if (!post())
        return false;
    if (index + 1 < count()) {
        ++index;
        eof = bof = false;
    } else {
        eof = true;
    }
    return true;
}

bool TableModel::prior()
{
    if (state == State::Closed)
        return true;
    if (!post())
        return false;
    if (index > 0) {
        --index;
        eof = bof = false;
    } else {
        bof = true;
    }
    return true;
}

bool TableModel::setRecNo(int recNo)
{
    // Record numbers count from 1, and out-of-range ones are refused before any pending edit is
    // posted.
    if (recNo < 1 || recNo > count() || !post())
        return false;
    setPosition(recNo - 1);
    return true;
}

} // namespace tw::fuzz

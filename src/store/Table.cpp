/*
 * Keeps one table file in memory as an image, its header bytes followed by fixed-length records,
 * while a FileLock on the file is held from open() to close(). A cursor (m_index, with m_bof and
 * m_eof) moves over the records. edit() and append() copy a record or the default record into
 * m_editBuffer, post() checks it and copies it into the image, and cancel() drops it; every move
 * posts a pending edit first. Changes only mark the image dirty: flush() writes it whole through
 * the lock, and close() posts, flushes and hands the image to CheckedImages. Buffers come from
 * BufferCache and go back to it.
 */
#include "store/Table.h"

#include <QDate>
#include <cstring>

#include "resources/StoreTexts.h"
#include "store/BufferCache.h"
#include "store/CheckedImages.h"
#include "store/CodePages.h"
#include "store/FieldCodec.h"
#include "store/FileLock.h"
#include "store/RecordCheck.h"

namespace tw::store {

using namespace codec;

Table::Table(TableSchema schema)
    : m_schema(std::move(schema))
{
}

Table::~Table()
{
    // Nobody is left to tell: an owner whose changes matter closes the table itself and reads
    // what close() says.
    static_cast<void>(close());
}

// The old file is closed, and so flushed, before the path changes. The path is taken even when
// that close failed, and the close status is returned.
Status Table::setPath(const QString& path)
{
    const Status closed = close();
    m_path = path;
    return closed;
}

Status Table::loadColumns()
{
    // Matches the file's fields against the schema; checkRecords() then gets the image this path
    // left at its last close, if there is one.
    Status status = m_columns.load(m_image.header.fields, m_schema, m_path);
    if (!status)
        return status;
    // Every record must hold readable numbers and flags; a file that lies is refused whole.
    DbfImage checked = CheckedImages::take(m_path);
    status = checkRecords(m_image, checked, m_path);
    BufferCache::giveBack(std::move(checked.bytes));
    return status;
}

Status Table::open()
{
    if (Status closed = close(); !closed)
        return closed;
    if (m_path.isEmpty())
        return Status::fail(texts::kTableHasNoFile.arg(m_schema.declaredName));
    Status status;
    // The lock is shared or exclusive according to m_exclusive; on failure, status holds the
    // reason.
    std::unique_ptr<FileLock> lock = FileLock::acquire(m_path, m_exclusive, status);
    if (!lock)
        return status;
    DbfImage image;
    status = readDbf(lock->readAll(BufferCache::take(lock->size())), image);
    if (!status)
        return status.withContext(texts::kTableFileError.arg(m_path));
    m_image = std::move(image);
    status = loadColumns();
    // A refused file leaves the table closed: image and columns are reset, and the lock, still a
    // local, is released on return.
    if (!status) {
        m_image = DbfImage();
        m_columns.clear();
        return status;
    }
    // The lock is kept only once the file has been accepted.
    m_lock = std::move(lock);
    m_defaultRecord = m_columns.defaultRecord(m_image.recordLength);
    // Blank-filled and one record long; every edit and append copies a whole record into it.
    m_editBuffer = QByteArray(m_image.recordLength, ' ');
    m_state = State::Browse;
    m_dirty = false;
    // The first record is current with m_bof set, while an empty table has no current record and
    // both ends set.
    setPosition(m_image.recordCount() == 0 ? -1 : 0);
    m_bof = true;
    return Status::ok();
}

Status Table::close()
{
    if (m_state == State::Inactive)
        return Status::ok();
    // A pending edit is posted first. When the check refuses it, the edit is dropped so the table
    // can still close, and that refusal is returned ahead of any flush failure.
    Status status = postIfEditing();
    if (!status)
        cancel();
    const Status flushed = flush();
    if (status && !flushed)
        status = flushed;
    // Released only after flush(), which writes through the lock.
    m_lock.reset();
    // Every record was checked when read or written: reopening the file need not check again
    // the records that are still the same.
    CheckedImages::keep(m_path, std::move(m_image));
    m_image = DbfImage();
    m_columns.clear();
    m_editBuffer.clear();
    m_state = State::Inactive;
    m_index = -1;
    m_eof = m_bof = true;
    return status;
}

Status Table::empty()
{
    if (!isOpen())
        return Status::fail(texts::kTableNotOpen.arg(m_schema.declaredName));
    if (!m_exclusive)
        return Status::fail(texts::kClearNeedsExclusive.arg(m_schema.declaredName));
    cancel();
    // Drops every record but keeps the header bytes; the file changes on the next flush().
    m_image.bytes.truncate(m_image.headerLength);
    m_dirty = true;
    setPosition(-1);
    return Status::ok();
}

Status Table::flush()
{
    if (!isOpen() || !m_dirty)
        return Status::ok();
    m_image.header.lastUpdate = QDate::currentDate();
    // Encoded from the header just dated, before the bytes go out.
    m_image.encodeHeaderBytes();
    // The end marker goes on for the write only, so the file is written in one call.
    m_image.bytes.append(dbf::kEndMarker);
    Status status = m_lock->replaceContent(m_image.bytes);
    m_image.bytes.chop(1);
    // Dirty is cleared only on success, so the next flush() or close() tries a failed write again.
    if (status)
        m_dirty = false;
    return status;
}

DbfTable Table::data() const
{
    DbfTable table;
    table.header = m_image.header;
    const qsizetype count = m_image.recordCount();
    table.records.reserve(size_t(count));
    // Each record is copied out of the image, so the result does not follow later changes.
    for (qsizetype i = 0; i < count; ++i)
        table.records.emplace_back(m_image.record(i), m_image.recordLength);
    return table;
}

QByteArray Table::fileContent() const
{
    if (!isOpen())
        return {};
    // Built on a copy, so the table's own image and dirty flag stay as they are; the bytes equal
    // what flush() would write now.
    DbfImage image;
    image.header = m_image.header;
    image.bytes = m_image.bytes;
    image.headerLength = m_image.headerLength;
    image.recordLength = m_image.recordLength;
    if (m_dirty)
        image.header.lastUpdate = QDate::currentDate(); // as flush() would date it
    image.encodeHeaderBytes();
    image.bytes.append(dbf::kEndMarker);
    return image.bytes;
}

void Table::setLanguageDriver(quint8 driver)
{
    // A closed table ignores the call, and setting the same driver does not mark the table dirty.
    if (isOpen() && m_image.header.languageDriver != driver) {
        m_image.header.languageDriver = driver;
        m_dirty = true;
    }
}

int Table::recordCount() const
{
    return isOpen() ? int(m_image.recordCount()) : 0;
}

Status Table::append()
{
    if (!isOpen())
        return Status::fail(texts::kTableNotOpen.arg(m_schema.declaredName));
    Status status = postIfEditing();
    if (!status)
        return status;
    // The new record lives only in the edit buffer until post(); meanwhile recNo() reports one
    // past the last record.
    memcpy(m_editBuffer.data(), m_defaultRecord.constData(), size_t(m_image.recordLength));
    m_state = State::Insert;
    m_eof = m_bof = false;
    return Status::ok();
}

Status Table::edit()
{
    if (!isOpen())
        return Status::fail(texts::kTableNotOpen.arg(m_schema.declaredName));
    // When already editing, the buffer is kept, so the changes made so far are not lost.
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::ok();
    if (m_index < 0)
        return append(); // editing an empty table starts a new record, as the grids do
    memcpy(m_editBuffer.data(), m_image.record(m_index), size_t(m_image.recordLength));
    m_state = State::Edit;
    return Status::ok();
}

Status Table::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return Status::ok();
    // A refused record changes nothing: the state stays Edit or Insert and the buffer is kept for
    // correction or cancel().
    Status status = m_columns.checkRecord(m_editBuffer.constData());
    if (!status)
        return status;
    if (m_state == State::Insert) {
        QByteArray& bytes = m_image.bytes;
        if (bytes.capacity() - bytes.size() < m_image.recordLength) {
            // Room for as many records again at least, in memory another table may have left.
            QByteArray larger = BufferCache::takeLargest(2 * bytes.size() + m_image.recordLength);
            larger.resize(bytes.size());
            memcpy(larger.data(), bytes.constData(), size_t(bytes.size()));
            // The old buffer goes back to the cache for another table.
            BufferCache::giveBack(std::exchange(bytes, std::move(larger)));
        }
        const qsizetype at = bytes.size();
        bytes.resize(at + m_image.recordLength);
        memcpy(bytes.data() + at, m_editBuffer.constData(), size_t(m_image.recordLength));
        // The appended record becomes current.
        m_index = int(m_image.recordCount()) - 1;
    } else {
        memcpy(m_image.record(m_index), m_editBuffer.constData(), size_t(m_image.recordLength));
    }
    m_state = State::Browse;
    m_dirty = true;
    m_eof = m_bof = false;
    return Status::ok();
}

void Table::cancel()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        m_state = State::Browse;
        const int count = int(m_image.recordCount());
        // After an append the position returns to the record that was current before it; when
        // there was none, the table is left with no current record.
        setPosition(m_index < count ? m_index : count - 1);
    }
}

Status Table::deleteRecord()
{
    if (!isOpen())
        return Status::fail(texts::kTableNotOpen.arg(m_schema.declaredName));
    // An unposted new record is removed by simply dropping it.
    if (m_state == State::Insert) {
        cancel();
        return Status::ok();
    }
    cancel();
    if (m_index < 0)
        return Status::fail(texts::kTableEmpty.arg(m_schema.declaredName));
    m_image.bytes.remove(m_image.headerLength + qsizetype(m_index) * m_image.recordLength, m_image.recordLength);
    m_dirty = true;
    // The next record takes the place of the deleted one: deleting the last of three records makes
    // index 1 current, and deleting the only record leaves none.
    setPosition(qMin(m_index, int(m_image.recordCount()) - 1));
    return Status::ok();
}

Status Table::postIfEditing()
{
    return (m_state == State::Edit || m_state == State::Insert) ? post() : Status::ok();
}

void Table::setPosition(int index)
{
    m_index = index;
    // Both ends are set exactly when there is no current record.
    m_eof = m_bof = index < 0;
}

Status Table::first()
{
    Status status = postIfEditing();
    if (!status)
        return status;
    setPosition(m_image.recordCount() == 0 ? -1 : 0);
    // The start is marked even though a record is current, as open() does.
    m_bof = true;
    return Status::ok();
}

Status Table::last()
{
    Status status = postIfEditing();
    if (!status)
        return status;
    setPosition(int(m_image.recordCount()) - 1);
    m_eof = true;
    return Status::ok();
}

Status Table::next()
{
    Status status = postIfEditing();
    if (!status)
        return status;
    if (m_index + 1 < int(m_image.recordCount())) {
        ++m_index;
        m_bof = m_eof = false;
    } else {
        // At the last record the index stays and only m_eof is set; prior() mirrors this at the
        // first record.
        m_eof = true;
    }
    return Status::ok();
}

Status Table::prior()
{
    Status status = postIfEditing();
    if (!status)
        return status;
    if (m_index > 0) {
        --m_index;
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
    return Status::ok();
}

Status Table::moveBy(int n)
{
    // Stops early at an end: from index 0 of three records, moveBy(5) moves to index 2, then sets
    // m_eof, and the rest of n is dropped.
    for (; n > 0 && !m_eof; --n) {
        Status status = next();
        if (!status)
            return status;
    }
    for (; n < 0 && !m_bof; ++n) {
        Status status = prior();
        if (!status)
            return status;
    }
    return Status::ok();
}

int Table::recNo() const
{
    // The number is one-based. While a new record is unposted it counts as the one after the last,
    // and with no current record the result is 0.
    if (m_state == State::Insert)
        return int(m_image.recordCount()) + 1;
    return m_index + 1;
}

Status Table::setRecNo(int recNo)
{
    // Checked before posting, so an out-of-range number leaves a pending edit pending.
    if (recNo < 1 || recNo > int(m_image.recordCount()))
        return Status::fail(texts::kNoSuchRecord.arg(m_schema.declaredName).arg(recNo));
    Status status = postIfEditing();
    if (!status)
        return status;
    setPosition(recNo - 1);
    return Status::ok();
}

bool Table::locate(QByteArrayView field, const QVariant& value)
{
    const RecordColumn* c = m_columns.find(field);
    // An unknown field or a refused pending edit finds nothing.
    if (!c || !postIfEditing())
        return false;
    const bool text = c->props.kind == FieldKind::Text;
    const QString wanted = value.toString();
    const double number = value.toDouble();
    const qsizetype count = m_image.recordCount();
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView raw(m_image.record(i) + c->offset, c->length);
        // Text cells are compared without trailing blanks and without case. A cell that is not a
        // number counts as 0, and so does a value that is not a number, so locating 0 also finds
        // blank cells. The first match becomes current; without a match the position stays.
        const bool match = text ? fromCp1251(trimmedRight(raw)).compare(wanted, Qt::CaseInsensitive) == 0
                                : parseNumeric(raw).value_or(0) == number;
        if (match) {
            setPosition(int(i));
            return true;
        }
    }
    return false;
}

// --- rows inserted and removed by number -------------------------------------------------------

Status Table::rowsChangeable(int row, int lastRow) const
{
    // lastRow is the highest row allowed: insertAt() passes the record count, so a row may be
    // added after the last, and removeAt() passes the last index. Rows are refused during an edit
    // because post() writes the edit buffer back at m_index.
    if (!isOpen())
        return Status::fail(texts::kTableNotOpen.arg(m_schema.declaredName));
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::fail(texts::kRecordBeingEdited.arg(m_schema.declaredName));
    // The row is widened before adding one, so the number shown for the largest int does not
    // overflow.
    if (row < 0 || row > lastRow)
        return Status::fail(texts::kNoSuchRecord.arg(m_schema.declaredName).arg(qint64(row) + 1));
    return Status::ok();
}

Status Table::insertAt(int row)
{
    if (Status refused = rowsChangeable(row, recordCount()); !refused)
        return refused;
    // The default record is inserted as it stands, without going through the edit buffer or
    // checkRecord().
    m_image.bytes.insert(m_image.headerLength + qsizetype(row) * m_image.recordLength, m_defaultRecord);
    // The current record keeps its place: with index 2, inserting at row 1 makes it 3, while
    // inserting after it changes nothing.
    if (m_index >= row)
        ++m_index;
    else if (m_index < 0)
        setPosition(row); // the first record of an empty table is current
    m_dirty = true;
    return Status::ok();
}

Status Table::removeAt(int row)
{
    const int count = recordCount();
    if (Status refused = rowsChangeable(row, count - 1); !refused)
        return refused;
    m_image.bytes.remove(m_image.headerLength + qsizetype(row) * m_image.recordLength, m_image.recordLength);
    // Removing a row before the current one shifts the index down, and removing while the last
    // record is current keeps the index in range. With three records and index 2, removing row 0
    // gives 1; removing the only record leaves none.
    if (m_index > row || m_index == count - 1)
        --m_index;
    setPosition(m_index);
    m_dirty = true;
    return Status::ok();
}

// --- properties ---------------------------------------------------------------------------------

bool Table::hasField(QByteArrayView field) const
{
    // Answers from the open file's columns, or from the schema alone when the table is closed.
    return m_columns.find(field) || m_schema.field(field);
}

const FieldProperties* Table::fieldProperties(QByteArrayView field) const
{
    if (const RecordColumn* c = m_columns.find(field))
        return &c->props;
    return m_schema.field(field);
}

Status Table::setFieldLength(QByteArrayView field, int length)
{
    // Only the schema changes; open() hands it to the column loading again.
    if (isOpen())
        return Status::fail(texts::kResizeNeedsClosed.arg(QString::fromLatin1(field)));
    return m_schema.setFieldLength(field, length);
}

int Table::fieldLength(QByteArrayView field) const
{
    const FieldProperties* f = fieldProperties(field);
    // Returns 0 for a field that neither the file nor the schema has.
    return f ? f->runTimeLength() : 0;
}

Status Table::setConstraint(QByteArrayView field, const QString& constraint, const QString& message)
{
    if (isOpen())
        return Status::fail(texts::kConstraintNeedsClosed.arg(QString::fromLatin1(field)));
    return m_schema.setConstraint(field, constraint, message);
}

QString Table::constraint(QByteArrayView field) const
{
    const FieldProperties* f = fieldProperties(field);
    // Empty for an unknown field, as is the message below.
    return f ? f->constraint : QString();
}

QString Table::constraintMessage(QByteArrayView field) const
{
    const FieldProperties* f = fieldProperties(field);
    return f ? f->constraintMessage : QString();
}

} // namespace tw::store

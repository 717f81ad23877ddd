#include "Table.h"

#include <QDate>
#include <cmath>
#include <cstring>
#include <limits>

#include "BufferCache.h"
#include "CheckedImages.h"
#include "CodePages.h"
#include "DecimalSeparator.h"
#include "FieldCodec.h"
#include "FileLock.h"
#include "PictureFormat.h"
#include "RecordCheck.h"
#include "StoreTexts.h"

namespace tw::store {

using namespace codec;

namespace {

QString fieldName(QByteArrayView field)
{
    return QString::fromLatin1(field.data(), field.size());
}

int clampedInt(double v)
{
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(roundHalfAway(v));
}

} // namespace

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

Status Table::setPath(const QString& path)
{
    const Status closed = close();
    m_path = path;
    return closed;
}

Status Table::loadColumns()
{
    m_columns.clear();
    m_constrained.clear();
    m_lastColumn.set(0);
    const auto& fields = m_image.header.fields;
    for (int i = 0; i < fields.size(); ++i) {
        const DbfField& f = fields[i];
        Column c;
        c.offset = f.offset;
        c.length = f.length;
        if (const FieldProperties* props = m_schema.field(f.name)) {
            if (!compatible(props->kind, f.type))
                return Status::fail(QString::fromUtf8(texts::kFieldTypeUnfit)
                                        .arg(fieldName(f.name), m_path, QString::fromLatin1(&f.type, 1)));
            c.props = *props;
        } else {
            c.props.name = f.name;
            c.props.kind = kindOf(f);
        }
        c.props.width = f.length;
        c.props.decimals = f.decimals;
        c.key = FieldNameKey::of(c.props.name);
        c.next.set(size_t(i) + 1);
        // The constraint is read here once; every value set and every post only runs it.
        if (!c.props.constraint.isEmpty() && (c.props.kind == FieldKind::Number || c.props.kind == FieldKind::Small)) {
            c.rule = Constraint::compile(c.props.constraint, c.props.name, &c.ruleError);
            c.constrained = true;
            m_constrained.push_back(i);
        }
        m_columns.push_back(std::move(c));
    }

    // Every record must hold readable numbers and flags; a file that lies is refused whole.
    DbfImage checked = CheckedImages::take(m_path);
    Status status = checkRecords(m_image, checked, m_path);
    BufferCache::giveBack(std::move(checked.bytes));
    return status;
}

Status Table::open()
{
    if (Status closed = close(); !closed)
        return closed;
    if (m_path.isEmpty())
        return Status::fail(QString::fromUtf8(texts::kTableHasNoFile).arg(m_schema.declaredName));
    Status status;
    std::unique_ptr<FileLock> lock = FileLock::acquire(m_path, m_exclusive, status);
    if (!lock)
        return status;
    DbfImage image;
    status = readDbf(lock->readAll(BufferCache::take(lock->size())), image);
    if (!status)
        return status.withContext(QString::fromUtf8(texts::kTableFileError).arg(m_path));
    m_image = std::move(image);
    status = loadColumns();
    if (!status) {
        m_image = DbfImage();
        m_columns.clear();
        m_constrained.clear();
        return status;
    }
    m_lock = std::move(lock);
    m_defaultRecord = defaultRecord();
    m_editBuffer = QByteArray(m_image.recordLength, ' ');
    m_state = State::Browse;
    m_dirty = false;
    setPosition(m_image.recordCount() == 0 ? -1 : 0);
    m_bof = true;
    return Status::ok();
}

Status Table::close()
{
    if (m_state == State::Inactive)
        return Status::ok();
    Status status = postIfEditing();
    if (!status)
        cancel();
    const Status flushed = flush();
    if (status && !flushed)
        status = flushed;
    m_lock.reset();
    // Every record was checked when read or written: reopening the file need not check again
    // the records that are still the same.
    CheckedImages::keep(m_path, std::move(m_image));
    m_image = DbfImage();
    m_columns.clear();
    m_constrained.clear();
    m_editBuffer.clear();
    m_state = State::Inactive;
    m_index = -1;
    m_eof = m_bof = true;
    return status;
}

Status Table::empty()
{
    if (!isOpen())
        return Status::fail(QString::fromUtf8(texts::kTableNotOpen).arg(m_schema.declaredName));
    if (!m_exclusive)
        return Status::fail(QString::fromUtf8(texts::kClearNeedsExclusive).arg(m_schema.declaredName));
    cancel();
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
    m_image.encodeHeaderBytes();
    // The end marker goes on for the write only, so the file is written in one call.
    m_image.bytes.append(dbf::kEndMarker);
    Status status = m_lock->replaceContent(m_image.bytes);
    m_image.bytes.chop(1);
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
    for (qsizetype i = 0; i < count; ++i)
        table.records.emplace_back(m_image.record(i), m_image.recordLength);
    return table;
}

QByteArray Table::fileContent() const
{
    if (!isOpen())
        return {};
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
    if (isOpen() && m_image.header.languageDriver != driver) {
        m_image.header.languageDriver = driver;
        m_dirty = true;
    }
}

int Table::recordCount() const
{
    return isOpen() ? int(m_image.recordCount()) : 0;
}

QByteArray Table::defaultRecord() const
{
    QByteArray rec(m_image.recordLength, ' ');
    for (const Column& c : m_columns) {
        if (c.props.defaultValue.isEmpty())
            continue;
        QByteArray raw;
        if (c.props.kind == FieldKind::Text) {
            raw = toCp1251(c.props.defaultValue);
        } else if (c.props.kind == FieldKind::Logical) {
            raw = c.props.defaultValue.startsWith(u'T', Qt::CaseInsensitive) ? "T" : "F";
        } else if (const auto v = parseDecimalText(c.props.defaultValue)) {
            raw = QByteArray::number(*v, 'f', c.props.decimals).rightJustified(c.length, ' ');
        }
        if (raw.size() <= c.length)
            rec.replace(c.offset, raw.size(), raw.leftJustified(c.length, ' '));
    }
    return rec;
}

Status Table::append()
{
    if (!isOpen())
        return Status::fail(QString::fromUtf8(texts::kTableNotOpen).arg(m_schema.declaredName));
    Status status = postIfEditing();
    if (!status)
        return status;
    memcpy(m_editBuffer.data(), m_defaultRecord.constData(), size_t(m_image.recordLength));
    m_state = State::Insert;
    m_eof = m_bof = false;
    return Status::ok();
}

Status Table::edit()
{
    if (!isOpen())
        return Status::fail(QString::fromUtf8(texts::kTableNotOpen).arg(m_schema.declaredName));
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::ok();
    if (m_index < 0)
        return append(); // editing an empty table starts a new record, as the grids do
    memcpy(m_editBuffer.data(), m_image.record(m_index), size_t(m_image.recordLength));
    m_state = State::Edit;
    return Status::ok();
}

Status Table::checkRecord(const char* record) const
{
    for (const int i : m_constrained) {
        const Column& c = m_columns[size_t(i)];
        Status status = checkConstraint(c, QByteArrayView(record + c.offset, c.length));
        if (!status)
            return status;
    }
    return Status::ok();
}

Status Table::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return Status::ok();
    Status status = checkRecord(m_editBuffer.constData());
    if (!status)
        return status;
    if (m_state == State::Insert) {
        QByteArray& bytes = m_image.bytes;
        if (bytes.capacity() - bytes.size() < m_image.recordLength) {
            // Room for as many records again at least, in memory another table may have left.
            QByteArray larger = BufferCache::takeLargest(2 * bytes.size() + m_image.recordLength);
            larger.resize(bytes.size());
            memcpy(larger.data(), bytes.constData(), size_t(bytes.size()));
            BufferCache::giveBack(std::exchange(bytes, std::move(larger)));
        }
        const qsizetype at = bytes.size();
        bytes.resize(at + m_image.recordLength);
        memcpy(bytes.data() + at, m_editBuffer.constData(), size_t(m_image.recordLength));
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
        setPosition(m_index < count ? m_index : count - 1);
    }
}

Status Table::deleteRecord()
{
    if (!isOpen())
        return Status::fail(QString::fromUtf8(texts::kTableNotOpen).arg(m_schema.declaredName));
    if (m_state == State::Insert) {
        cancel();
        return Status::ok();
    }
    cancel();
    if (m_index < 0)
        return Status::fail(QString::fromUtf8(texts::kTableEmpty).arg(m_schema.declaredName));
    m_image.bytes.remove(m_image.headerLength + qsizetype(m_index) * m_image.recordLength, m_image.recordLength);
    m_dirty = true;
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
    m_eof = m_bof = index < 0;
}

Status Table::first()
{
    Status status = postIfEditing();
    if (!status)
        return status;
    setPosition(m_image.recordCount() == 0 ? -1 : 0);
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
    if (m_state == State::Insert)
        return int(m_image.recordCount()) + 1;
    return m_index + 1;
}

Status Table::setRecNo(int recNo)
{
    if (recNo < 1 || recNo > int(m_image.recordCount()))
        return Status::fail(QString::fromUtf8(texts::kNoSuchRecord).arg(m_schema.declaredName).arg(recNo));
    Status status = postIfEditing();
    if (!status)
        return status;
    setPosition(recNo - 1);
    return Status::ok();
}

bool Table::locate(QByteArrayView field, const QVariant& value)
{
    const Column* c = column(field);
    if (!c || !postIfEditing())
        return false;
    const bool text = c->props.kind == FieldKind::Text;
    const QString wanted = value.toString();
    const double number = value.toDouble();
    const qsizetype count = m_image.recordCount();
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView raw(m_image.record(i) + c->offset, c->length);
        const bool match = text ? fromCp1251(trimmedRight(raw)).compare(wanted, Qt::CaseInsensitive) == 0
                                : parseNumeric(raw).value_or(0) == number;
        if (match) {
            setPosition(int(i));
            return true;
        }
    }
    return false;
}

// --- fields -------------------------------------------------------------------------------------

const Table::Column* Table::column(QByteArrayView field) const
{
    // Callers mostly ask for fields in the same order record after record: the field asked for
    // after the last one found, the time before, is tried first, with nothing else to pay for.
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
        const Column* found = findColumn(field);
        if (found)
            last.next.set(size_t(found - m_columns.data()));
        return found;
    }
    return findColumn(field);
}

Q_NEVER_INLINE const Table::Column* Table::findColumn(QByteArrayView field) const
{
    const size_t count = m_columns.size();
    const FieldNameKey key = FieldNameKey::of(field);
    // Most callers spell the name as the file does; that match costs no case folding.
    if (key.valid()) {
        for (size_t i = 0; i < count; ++i) {
            if (m_columns[i].key == key) {
                m_lastColumn.set(i);
                return &m_columns[i];
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (m_columns[i].props.name.compare(field, Qt::CaseInsensitive) == 0) {
            m_lastColumn.set(i);
            return &m_columns[i];
        }
    }
    return nullptr;
}

const char* Table::currentRecord() const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return m_editBuffer.constData();
    if (m_index >= 0 && m_index < int(m_image.recordCount()))
        return m_image.record(m_index);
    return nullptr;
}

const char* Table::rowRecord(int row) const
{
    if (!isOpen() || row < 0 || row >= int(m_image.recordCount()))
        return nullptr;
    if (m_state == State::Edit && row == m_index)
        return m_editBuffer.constData();
    return m_image.record(row);
}

Status Table::missingField(QByteArrayView field) const
{
    return Status::fail(QString::fromUtf8(texts::kNoSuchField).arg(m_schema.declaredName, fieldName(field)));
}

bool Table::hasField(QByteArrayView field) const
{
    return column(field) || m_schema.field(field);
}

const FieldProperties* Table::fieldProperties(QByteArrayView field) const
{
    if (const Column* c = column(field))
        return &c->props;
    return m_schema.field(field);
}

QByteArray Table::bytesIn(const char* record, const Column& c) const
{
    if (!record)
        return {};
    QByteArrayView raw(record + c.offset, c.length);
    if (c.props.kind == FieldKind::Text && c.props.length > 0 && raw.size() > c.props.length)
        raw = raw.first(c.props.length);
    const QByteArrayView t = trimmedRight(raw);
    return QByteArray(t.data(), t.size());
}

bool Table::blankIn(const char* record, const Column& c) const
{
    return !record || trimmed(QByteArrayView(record + c.offset, c.length)).isEmpty();
}

double Table::numberIn(const char* record, const Column& c) const
{
    if (!record)
        return 0;
    switch (c.props.kind) {
    case FieldKind::Number:
    case FieldKind::Small: return parseNumeric(QByteArrayView(record + c.offset, c.length)).value_or(0);
    case FieldKind::Logical: return flagIn(record, c) ? 1 : 0;
    case FieldKind::Text: return parseDecimalText(textIn(record, c)).value_or(0);
    }
    return 0;
}

bool Table::flagIn(const char* record, const Column& c) const
{
    if (!record)
        return false;
    if (c.props.kind == FieldKind::Logical)
        return parseLogical(record[c.offset]).value_or(false);
    return numberIn(record, c) != 0;
}

QString Table::textIn(const char* record, const Column& c) const
{
    switch (c.props.kind) {
    case FieldKind::Text: return fromCp1251(bytesIn(record, c));
    case FieldKind::Logical: return blankIn(record, c) ? QString() : flagIn(record, c) ? QStringLiteral("True") : QStringLiteral("False");
    case FieldKind::Small:
    case FieldKind::Number:
        if (blankIn(record, c))
            return {};
        return QString::number(numberIn(record, c), 'g', 15).replace(u'.', decimalSeparator());
    }
    return {};
}

QVariant Table::valueIn(const char* record, const Column& c) const
{
    if (blankIn(record, c))
        return {};
    switch (c.props.kind) {
    case FieldKind::Text: return textIn(record, c);
    case FieldKind::Number: return numberIn(record, c);
    case FieldKind::Small: return clampedInt(numberIn(record, c));
    case FieldKind::Logical: return flagIn(record, c);
    }
    return {};
}

QString Table::pictureTextIn(const char* record, const Column& c, const QString& picture) const
{
    if ((c.props.kind == FieldKind::Number || c.props.kind == FieldKind::Small) && !picture.isEmpty()) {
        if (blankIn(record, c))
            return {};
        return formatPicture(numberIn(record, c), picture, decimalSeparator());
    }
    return textIn(record, c);
}

QByteArray Table::asBytes(QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? bytesIn(currentRecord(), *c) : QByteArray();
}

QByteArray Table::storedBytes(QByteArrayView field) const
{
    const Column* c = column(field);
    const char* record = currentRecord();
    if (!c || !record)
        return {};
    const QByteArrayView t = trimmedRight(QByteArrayView(record + c->offset, c->length));
    return QByteArray(t.data(), t.size());
}

Status Table::storeBytes(QByteArrayView field, QByteArrayView bytes)
{
    Status status = ensureEditing();
    if (!status)
        return status;
    const Column* c = column(field);
    if (!c || c->props.kind != FieldKind::Text)
        return Status::fail(QString::fromUtf8(texts::kNoSuchTextField).arg(m_schema.declaredName, fieldName(field)));
    if (bytes.size() > c->props.width)
        return Status::fail(QString::fromUtf8(texts::kValueTooLong).arg(fieldName(c->props.name)).arg(c->props.width));
    putLeft(m_editBuffer.data() + c->offset, c->length, bytes);
    return Status::ok();
}

bool Table::isBlank(QByteArrayView field) const
{
    const Column* c = column(field);
    return !c || blankIn(currentRecord(), *c);
}

double Table::asNumber(QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? numberIn(currentRecord(), *c) : 0;
}

int Table::asInteger(QByteArrayView field) const
{
    return clampedInt(asNumber(field));
}

bool Table::asFlag(QByteArrayView field) const
{
    const Column* c = column(field);
    return c && flagIn(currentRecord(), *c);
}

QString Table::asText(QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? textIn(currentRecord(), *c) : QString();
}

QVariant Table::value(QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? valueIn(currentRecord(), *c) : QVariant();
}

QString Table::displayText(QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? pictureTextIn(currentRecord(), *c, c->props.displayFormat) : QString();
}

QString Table::editText(QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? pictureTextIn(currentRecord(), *c, c->props.editFormat) : QString();
}

// --- checked writes -----------------------------------------------------------------------------

Status Table::ensureEditing() const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::ok();
    if (m_state == State::Inactive)
        return Status::fail(QString::fromUtf8(texts::kTableNotOpen).arg(m_schema.declaredName));
    return Status::fail(QString::fromUtf8(texts::kTableNotEditing).arg(m_schema.declaredName));
}

Status Table::checkConstraint(const Column& c, QByteArrayView raw) const
{
    if (!c.constrained)
        return Status::ok();
    if (trimmed(raw).isEmpty())
        return Status::ok();
    if (!c.rule)
        return Status::fail(QString::fromUtf8(texts::kConstraintUnreadable).arg(fieldName(c.props.name), c.ruleError));
    if (!c.rule->holds(parseNumeric(raw).value_or(0)))
        return Status::fail(c.props.constraintMessage.isEmpty() ? c.props.constraint : c.props.constraintMessage);
    return Status::ok();
}

Status Table::putBytes(char* record, const Column& c, QByteArrayView bytes) const
{
    if (c.props.kind != FieldKind::Text)
        return putText(record, c, fromCp1251(bytes));
    const int limit = c.props.length > 0 ? qMin(c.props.length, c.props.width) : c.props.width;
    if (bytes.size() > limit)
        return Status::fail(QString::fromUtf8(texts::kValueTooLong).arg(fieldName(c.props.name)).arg(limit));
    putLeft(record + c.offset, c.length, bytes);
    return Status::ok();
}

Status Table::putText(char* record, const Column& c, const QString& text) const
{
    switch (c.props.kind) {
    case FieldKind::Text: return putBytes(record, c, toCp1251(text));
    case FieldKind::Logical: {
        const QString t = text.trimmed();
        if (t.isEmpty()) {
            putLeft(record + c.offset, c.length, {});
            return Status::ok();
        }
        const QChar first = t.front().toUpper();
        if (first == u'T' || first == u'Y' || first == u'+' || first == u'1')
            return putFlag(record, c, true);
        if (first == u'F' || first == u'N' || first == u'-' || first == u'0')
            return putFlag(record, c, false);
        break;
    }
    case FieldKind::Number:
    case FieldKind::Small:
        if (text.trimmed().isEmpty()) {
            putLeft(record + c.offset, c.length, {});
            return Status::ok();
        }
        if (const auto v = parseDecimalText(text))
            return putNumber(record, c, *v);
        break;
    }
    return Status::fail(QString::fromUtf8(texts::kInvalidValueFor).arg(text, fieldName(c.props.name)));
}

Status Table::putNumber(char* record, const Column& c, double value) const
{
    if (!std::isfinite(value))
        return Status::fail(QString::fromUtf8(texts::kInvalidValue).arg(fieldName(c.props.name)));
    switch (c.props.kind) {
    case FieldKind::Text: return putBytes(record, c, QByteArray::number(value, 'g', 15));
    case FieldKind::Logical: return putFlag(record, c, value != 0);
    case FieldKind::Small:
        value = roundHalfAway(value);
        if (value < -32768 || value > 32767)
            return Status::fail(QString::fromUtf8(texts::kValueDoesNotFit)
                                    .arg(QString::number(value, 'f', 0), fieldName(c.props.name)));
        break;
    case FieldKind::Number: break;
    }
    char buffer[400];
    const QByteArrayView raw = formatFixed(value, c.props.decimals, buffer, sizeof(buffer));
    if (raw.isEmpty())
        return Status::fail(QString::fromUtf8(texts::kSomeValueDoesNotFit).arg(fieldName(c.props.name)));
    // The field's own rule speaks first: its message tells the operator the allowed range.
    if (c.constrained) {
        Status status = checkConstraint(c, raw);
        if (!status)
            return status;
    }
    if (raw.size() > c.props.width)
        return Status::fail(QString::fromUtf8(texts::kValueDoesNotFit)
                                .arg(QString::number(value, 'g', 15), fieldName(c.props.name)));
    putRight(record + c.offset, c.length, raw);
    return Status::ok();
}

Status Table::putFlag(char* record, const Column& c, bool value) const
{
    if (c.props.kind != FieldKind::Logical)
        return putNumber(record, c, value ? 1 : 0);
    putLeft(record + c.offset, c.length, value ? "T" : "F");
    return Status::ok();
}

Status Table::putValue(char* record, const Column& c, const QVariant& value) const
{
    if (!value.isValid() || value.isNull()) {
        putLeft(record + c.offset, c.length, {});
        return Status::ok();
    }
    switch (value.typeId()) {
    case QMetaType::Bool: return putFlag(record, c, value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double: return putNumber(record, c, value.toDouble());
    case QMetaType::QByteArray: return putBytes(record, c, value.toByteArray());
    default: return putText(record, c, value.toString());
    }
}

// The cursor setters write into the edit buffer of the current record.

template<typename Put>
Status Table::writeCurrent(QByteArrayView field, Put put)
{
    if (m_state != State::Edit && m_state != State::Insert)
        return ensureEditing();
    const Column* c = column(field);
    return c ? put(m_editBuffer.data(), *c) : missingField(field);
}

Status Table::setBytes(QByteArrayView field, QByteArrayView bytes)
{
    return writeCurrent(field, [&](char* record, const Column& c) { return putBytes(record, c, bytes); });
}

Status Table::setText(QByteArrayView field, const QString& text)
{
    return writeCurrent(field, [&](char* record, const Column& c) { return putText(record, c, text); });
}

Status Table::setNumber(QByteArrayView field, double value)
{
    return writeCurrent(field, [&](char* record, const Column& c) { return putNumber(record, c, value); });
}

Status Table::setInteger(QByteArrayView field, int value)
{
    return setNumber(field, double(value));
}

Status Table::setFlag(QByteArrayView field, bool value)
{
    return writeCurrent(field, [&](char* record, const Column& c) { return putFlag(record, c, value); });
}

Status Table::setValue(QByteArrayView field, const QVariant& value)
{
    return writeCurrent(field, [&](char* record, const Column& c) { return putValue(record, c, value); });
}

Status Table::clear(QByteArrayView field)
{
    return writeCurrent(field, [](char* record, const Column& c) {
        putLeft(record + c.offset, c.length, {});
        return Status::ok();
    });
}

// --- row-addressed access -----------------------------------------------------------------------

QByteArray Table::bytesAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? bytesIn(rowRecord(row), *c) : QByteArray();
}

QString Table::textAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? textIn(rowRecord(row), *c) : QString();
}

QString Table::wholeTextAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    const char* record = rowRecord(row);
    if (!c || !record)
        return {};
    if (c->props.kind != FieldKind::Text)
        return textIn(record, *c);
    return fromCp1251(trimmedRight(QByteArrayView(record + c->offset, c->length)).toByteArray());
}

double Table::numberAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? numberIn(rowRecord(row), *c) : 0;
}

bool Table::isBlankAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    return !c || blankIn(rowRecord(row), *c);
}

QVariant Table::valueAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? valueIn(rowRecord(row), *c) : QVariant();
}

QString Table::displayTextAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? pictureTextIn(rowRecord(row), *c, c->props.displayFormat) : QString();
}

QString Table::editTextAt(int row, QByteArrayView field) const
{
    const Column* c = column(field);
    return c ? pictureTextIn(rowRecord(row), *c, c->props.editFormat) : QString();
}

template<typename Put>
Status Table::writeAt(int row, QByteArrayView field, Put put)
{
    if (!isOpen())
        return Status::fail(QString::fromUtf8(texts::kTableNotOpen).arg(m_schema.declaredName));
    if (row < 0 || row >= int(m_image.recordCount()))
        return Status::fail(QString::fromUtf8(texts::kNoSuchRecord).arg(m_schema.declaredName).arg(qint64(row) + 1));
    const Column* c = column(field);
    if (!c)
        return missingField(field);
    if (m_state == State::Edit && row == m_index)
        return put(m_editBuffer.data(), *c);
    // As if the row were edited, the field set and the record posted, with the cursor unmoved.
    QByteArray record(m_image.record(row), m_image.recordLength);
    Status status = put(record.data(), *c);
    if (status)
        status = checkRecord(record.constData());
    if (!status)
        return status;
    memcpy(m_image.record(row), record.constData(), size_t(m_image.recordLength));
    m_dirty = true;
    return Status::ok();
}

Status Table::setTextAt(int row, QByteArrayView field, const QString& text)
{
    return writeAt(row, field, [&](char* record, const Column& c) { return putText(record, c, text); });
}

Status Table::setValueAt(int row, QByteArrayView field, const QVariant& value)
{
    return writeAt(row, field, [&](char* record, const Column& c) { return putValue(record, c, value); });
}

Status Table::rowsChangeable(int row, int lastRow) const
{
    if (!isOpen())
        return Status::fail(QString::fromUtf8(texts::kTableNotOpen).arg(m_schema.declaredName));
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::fail(QString::fromUtf8(texts::kRecordBeingEdited).arg(m_schema.declaredName));
    if (row < 0 || row > lastRow)
        return Status::fail(QString::fromUtf8(texts::kNoSuchRecord).arg(m_schema.declaredName).arg(qint64(row) + 1));
    return Status::ok();
}

Status Table::insertAt(int row)
{
    if (Status refused = rowsChangeable(row, recordCount()); !refused)
        return refused;
    m_image.bytes.insert(m_image.headerLength + qsizetype(row) * m_image.recordLength, m_defaultRecord);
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
    if (m_index > row || m_index == count - 1)
        --m_index;
    setPosition(m_index);
    m_dirty = true;
    return Status::ok();
}

// --- properties ---------------------------------------------------------------------------------

Status Table::setFieldLength(QByteArrayView field, int length)
{
    if (isOpen())
        return Status::fail(QString::fromUtf8(texts::kResizeNeedsClosed).arg(fieldName(field)));
    for (FieldProperties& f : m_schema.fields) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
            if (f.kind != FieldKind::Text || length <= 0)
                return Status::fail(QString::fromUtf8(texts::kInvalidFieldLength).arg(length).arg(fieldName(field)));
            // A length only narrows the column; it never widens it.
            f.length = qMin(length, f.width);
            return Status::ok();
        }
    }
    return missingField(field);
}

int Table::fieldLength(QByteArrayView field) const
{
    const FieldProperties* f = fieldProperties(field);
    if (!f)
        return 0;
    return f->length > 0 ? qMin(f->length, f->width) : f->width;
}

Status Table::setConstraint(QByteArrayView field, const QString& constraint, const QString& message)
{
    if (isOpen())
        return Status::fail(QString::fromUtf8(texts::kConstraintNeedsClosed).arg(fieldName(field)));
    for (FieldProperties& f : m_schema.fields) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
            f.constraint = constraint;
            f.constraintMessage = message;
            return Status::ok();
        }
    }
    return missingField(field);
}

QString Table::constraint(QByteArrayView field) const
{
    const FieldProperties* f = fieldProperties(field);
    return f ? f->constraint : QString();
}

QString Table::constraintMessage(QByteArrayView field) const
{
    const FieldProperties* f = fieldProperties(field);
    return f ? f->constraintMessage : QString();
}

} // namespace tw::store

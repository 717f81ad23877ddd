#include "Table.h"

#include <QDate>
#include <cmath>
#include <limits>

#include "CodePages.h"
#include "Constraint.h"
#include "DecimalSeparator.h"
#include "FieldCodec.h"
#include "FileLock.h"
#include "PictureFormat.h"

namespace tw::store {

using namespace codec;

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

QString fieldName(QByteArrayView field)
{
    return QString::fromLatin1(field.data(), field.size());
}

} // namespace

Table::Table(TableSchema schema)
    : m_schema(std::move(schema))
{
}

Table::~Table()
{
    close();
}

void Table::setPath(const QString& path)
{
    close();
    m_path = path;
}

Status Table::loadColumns()
{
    m_columns.clear();
    const auto& fields = m_data.header.fields;
    for (int i = 0; i < fields.size(); ++i) {
        const DbfField& f = fields[i];
        Column c;
        c.fileIndex = i;
        c.offset = f.offset;
        c.length = f.length;
        if (const FieldSpec* props = m_schema.field(f.name)) {
            if (!compatible(props->kind, f.type))
                return Status::fail(u8("Поле %1 таблицы %2 имеет тип \"%3\", не подходящий для этой таблицы.")
                                        .arg(fieldName(f.name), m_path, QString::fromLatin1(&f.type, 1)));
            c.props = *props;
        } else {
            c.props.name = f.name;
            c.props.kind = kindOf(f);
        }
        c.props.width = f.length;
        c.props.decimals = f.decimals;
        m_columns.push_back(std::move(c));
    }
    // Every record must hold readable numbers and flags; a file that lies is refused whole.
    for (size_t r = 0; r < m_data.records.size(); ++r) {
        const QByteArray& rec = m_data.records[r];
        for (const Column& c : m_columns) {
            const DbfField& f = fields[c.fileIndex];
            const QByteArrayView raw = QByteArrayView(rec).sliced(f.offset, f.length);
            bool good = true;
            if (f.type == 'N' || f.type == 'F')
                good = isNumericText(raw);
            else if (f.type == 'L')
                good = parseLogical(raw[0]).has_value();
            if (!good)
                return Status::fail(u8("Таблица %1, запись %2: поле %3 содержит недопустимое значение \"%4\".")
                                        .arg(m_path)
                                        .arg(r + 1)
                                        .arg(fieldName(f.name), QString::fromLatin1(trimmed(raw))));
        }
    }
    return Status::ok();
}

Status Table::open()
{
    close();
    if (m_path.isEmpty())
        return Status::fail(u8("Для таблицы %1 не задан файл.").arg(m_schema.declaredName));
    Status status;
    std::unique_ptr<FileLock> lock = FileLock::acquire(m_path, m_exclusive, status);
    if (!lock)
        return status;
    DbfTable data;
    status = readDbf(lock->readAll(), data);
    if (!status)
        return status.withContext(u8("Ошибка в файле таблицы %1:").arg(m_path));
    m_data = std::move(data);
    status = loadColumns();
    if (!status) {
        m_data = DbfTable();
        m_columns.clear();
        return status;
    }
    m_lock = std::move(lock);
    m_defaultRecord = defaultRecord();
    m_state = State::Browse;
    m_dirty = false;
    setPosition(m_data.records.empty() ? -1 : 0);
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
    m_data = DbfTable();
    m_columns.clear();
    m_state = State::Inactive;
    m_index = -1;
    m_eof = m_bof = true;
    return status;
}

Status Table::empty()
{
    if (!isOpen())
        return Status::fail(u8("Таблица %1 не открыта.").arg(m_schema.declaredName));
    if (!m_exclusive)
        return Status::fail(u8("Таблицу %1 можно очистить только при монопольном доступе.").arg(m_schema.declaredName));
    cancel();
    m_data.records.clear();
    m_dirty = true;
    setPosition(-1);
    return Status::ok();
}

Status Table::flush()
{
    if (!isOpen() || !m_dirty)
        return Status::ok();
    m_data.header.lastUpdate = QDate::currentDate();
    const int recordLength = m_data.header.recordLength();
    QByteArray bytes = encodeHeader(m_data.header, quint32(m_data.records.size()));
    bytes.reserve(bytes.size() + qsizetype(m_data.records.size()) * recordLength + 1);
    for (const QByteArray& rec : m_data.records)
        bytes.append(rec);
    bytes.append(dbf::kEndMarker);
    Status status = m_lock->replaceContent(bytes);
    if (status)
        m_dirty = false;
    return status;
}

void Table::setLanguageDriver(quint8 driver)
{
    if (isOpen() && m_data.header.languageDriver != driver) {
        m_data.header.languageDriver = driver;
        m_dirty = true;
    }
}

int Table::recordCount() const
{
    return isOpen() ? int(m_data.records.size()) : 0;
}

QByteArray Table::blankRecord() const
{
    return QByteArray(m_data.header.recordLength(), ' ');
}

QByteArray Table::defaultRecord() const
{
    QByteArray rec = blankRecord();
    for (const Column& c : m_columns) {
        if (c.props.defaultValue.isEmpty())
            continue;
        const DbfField& f = m_data.header.fields[c.fileIndex];
        QByteArray raw;
        if (c.props.kind == FieldKind::Text) {
            raw = toCp1251(c.props.defaultValue);
        } else if (c.props.kind == FieldKind::Logical) {
            raw = c.props.defaultValue.startsWith(u'T', Qt::CaseInsensitive) ? "T" : "F";
        } else if (const auto v = parseDecimalText(c.props.defaultValue)) {
            raw = QByteArray::number(*v, 'f', f.decimals).rightJustified(f.length, ' ');
        }
        if (raw.size() <= f.length)
            rec.replace(f.offset, raw.size(), raw.leftJustified(f.length, ' '));
    }
    return rec;
}

Status Table::append()
{
    if (!isOpen())
        return Status::fail(u8("Таблица %1 не открыта.").arg(m_schema.declaredName));
    Status status = postIfEditing();
    if (!status)
        return status;
    m_editBuffer = m_defaultRecord;
    m_state = State::Insert;
    m_eof = m_bof = false;
    return Status::ok();
}

Status Table::edit()
{
    if (!isOpen())
        return Status::fail(u8("Таблица %1 не открыта.").arg(m_schema.declaredName));
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::ok();
    if (m_index < 0)
        return append(); // editing an empty table starts a new record, as the grids do
    m_editBuffer = m_data.records[size_t(m_index)];
    m_state = State::Edit;
    return Status::ok();
}

Status Table::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return Status::ok();
    for (const Column& c : m_columns) {
        if (c.props.constraint.isEmpty())
            continue;
        Status status = checkConstraint(c, QByteArrayView(m_editBuffer).sliced(c.offset, c.length));
        if (!status)
            return status;
    }
    if (m_state == State::Insert) {
        m_data.records.push_back(m_editBuffer);
        m_index = int(m_data.records.size()) - 1;
    } else {
        m_data.records[size_t(m_index)] = m_editBuffer;
    }
    m_editBuffer.clear();
    m_state = State::Browse;
    m_dirty = true;
    m_eof = m_bof = false;
    return Status::ok();
}

void Table::cancel()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        m_editBuffer.clear();
        m_state = State::Browse;
        setPosition(m_index < int(m_data.records.size()) ? m_index : int(m_data.records.size()) - 1);
    }
}

Status Table::deleteRecord()
{
    if (!isOpen())
        return Status::fail(u8("Таблица %1 не открыта.").arg(m_schema.declaredName));
    if (m_state == State::Insert) {
        cancel();
        return Status::ok();
    }
    cancel();
    if (m_index < 0)
        return Status::fail(u8("В таблице %1 нет записей.").arg(m_schema.declaredName));
    m_data.records.erase(m_data.records.begin() + m_index);
    m_dirty = true;
    setPosition(qMin(m_index, int(m_data.records.size()) - 1));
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
    setPosition(m_data.records.empty() ? -1 : 0);
    m_bof = true;
    return Status::ok();
}

Status Table::last()
{
    Status status = postIfEditing();
    if (!status)
        return status;
    setPosition(int(m_data.records.size()) - 1);
    m_eof = true;
    return Status::ok();
}

Status Table::next()
{
    Status status = postIfEditing();
    if (!status)
        return status;
    if (m_index + 1 < int(m_data.records.size())) {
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
        return int(m_data.records.size()) + 1;
    return m_index + 1;
}

Status Table::setRecNo(int recNo)
{
    if (recNo < 1 || recNo > int(m_data.records.size()))
        return Status::fail(u8("В таблице %1 нет записи №%2.").arg(m_schema.declaredName).arg(recNo));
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
    const DbfField& f = m_data.header.fields[c->fileIndex];
    const bool text = c->props.kind == FieldKind::Text;
    const QString wanted = value.toString();
    const double number = value.toDouble();
    for (size_t i = 0; i < m_data.records.size(); ++i) {
        const QByteArrayView raw = QByteArrayView(m_data.records[i]).sliced(f.offset, f.length);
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
    // Most callers spell the name as the file does; that match costs no case folding.
    for (const Column& c : m_columns) {
        if (c.props.name.size() == field.size() && memcmp(c.props.name.constData(), field.data(), size_t(field.size())) == 0)
            return &c;
    }
    for (const Column& c : m_columns) {
        if (c.props.name.compare(field, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

Table::Column* Table::column(QByteArrayView field)
{
    return const_cast<Column*>(std::as_const(*this).column(field));
}

const QByteArray* Table::currentRecordOrNull() const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return &m_editBuffer;
    if (m_index >= 0 && m_index < int(m_data.records.size()))
        return &m_data.records[size_t(m_index)];
    return nullptr;
}

QByteArrayView Table::rawField(const Column& c) const
{
    const QByteArray* rec = currentRecordOrNull();
    if (!rec)
        return {};
    return QByteArrayView(*rec).sliced(c.offset, c.length);
}

bool Table::hasField(QByteArrayView field) const
{
    return column(field) || m_schema.field(field);
}

const FieldSpec* Table::fieldSpec(QByteArrayView field) const
{
    if (const Column* c = column(field))
        return &c->props;
    return m_schema.field(field);
}

QByteArray Table::asBytes(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c)
        return {};
    QByteArrayView raw = rawField(*c);
    if (c->props.kind == FieldKind::Text && c->props.length > 0 && raw.size() > c->props.length)
        raw = raw.first(c->props.length);
    const QByteArrayView t = trimmedRight(raw);
    return QByteArray(t.data(), t.size());
}

QByteArray Table::storedBytes(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c)
        return {};
    const QByteArrayView t = trimmedRight(rawField(*c));
    return QByteArray(t.data(), t.size());
}

Status Table::storeBytes(QByteArrayView field, QByteArrayView bytes)
{
    Status status = ensureEditing();
    if (!status)
        return status;
    const Column* c = column(field);
    if (!c || c->props.kind != FieldKind::Text)
        return Status::fail(u8("В таблице %1 нет текстового поля %2.").arg(m_schema.declaredName, fieldName(field)));
    if (bytes.size() > c->props.width)
        return Status::fail(u8("Значение поля %1 длиннее %2 символов.").arg(fieldName(c->props.name)).arg(c->props.width));
    return storeRaw(*c, bytes);
}

bool Table::isBlank(QByteArrayView field) const
{
    const Column* c = column(field);
    return !c || trimmed(rawField(*c)).isEmpty();
}

double Table::asNumber(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c)
        return 0;
    switch (c->props.kind) {
    case FieldKind::Number:
    case FieldKind::Small: return parseNumeric(rawField(*c)).value_or(0);
    case FieldKind::Logical: return asFlag(field) ? 1 : 0;
    case FieldKind::Text: return parseDecimalText(asText(field)).value_or(0);
    }
    return 0;
}

int Table::asInteger(QByteArrayView field) const
{
    const double v = asNumber(field);
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::lround(v));
}

bool Table::asFlag(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c)
        return false;
    if (c->props.kind == FieldKind::Logical) {
        const QByteArrayView raw = rawField(*c);
        return !raw.isEmpty() && parseLogical(raw[0]).value_or(false);
    }
    return asNumber(field) != 0;
}

QString Table::asText(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c)
        return {};
    switch (c->props.kind) {
    case FieldKind::Text: return fromCp1251(asBytes(field));
    case FieldKind::Logical: return isBlank(field) ? QString() : asFlag(field) ? u8("True") : u8("False");
    case FieldKind::Small:
    case FieldKind::Number:
        if (isBlank(field))
            return {};
        return QString::number(asNumber(field), 'g', 15).replace(u'.', decimalSeparator());
    }
    return {};
}

QVariant Table::value(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c || isBlank(field))
        return {};
    switch (c->props.kind) {
    case FieldKind::Text: return asText(field);
    case FieldKind::Number: return asNumber(field);
    case FieldKind::Small: return asInteger(field);
    case FieldKind::Logical: return asFlag(field);
    }
    return {};
}

Status Table::ensureEditing()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return Status::ok();
    if (m_state == State::Inactive)
        return Status::fail(u8("Таблица %1 не открыта.").arg(m_schema.declaredName));
    return Status::fail(u8("Таблица %1 не в режиме редактирования.").arg(m_schema.declaredName));
}

Status Table::checkConstraint(const Column& c, QByteArrayView raw) const
{
    if (c.props.constraint.isEmpty() || c.props.kind == FieldKind::Text || c.props.kind == FieldKind::Logical)
        return Status::ok();
    if (trimmed(raw).isEmpty())
        return Status::ok();
    const double v = parseNumeric(raw).value_or(0);
    QString why;
    const std::optional<bool> holds = evaluateConstraint(c.props.constraint, c.props.name, v, &why);
    if (!holds)
        return Status::fail(u8("Ограничение поля %1 не читается: %2").arg(fieldName(c.props.name), why));
    if (!*holds)
        return Status::fail(c.props.constraintMessage.isEmpty() ? c.props.constraint : c.props.constraintMessage);
    return Status::ok();
}

Status Table::storeRaw(const Column& c, QByteArrayView raw)
{
    if (!c.props.constraint.isEmpty()) {
        Status status = checkConstraint(c, raw);
        if (!status)
            return status;
    }
    char* field = m_editBuffer.data() + c.offset;
    const qsizetype n = qMin<qsizetype>(raw.size(), c.length);
    memcpy(field, raw.data(), size_t(n));
    memset(field + n, ' ', size_t(c.length - n));
    return Status::ok();
}

Status Table::setBytes(QByteArrayView field, QByteArrayView bytes)
{
    Status status = ensureEditing();
    if (!status)
        return status;
    const Column* c = column(field);
    if (!c)
        return Status::fail(u8("В таблице %1 нет поля %2.").arg(m_schema.declaredName, fieldName(field)));
    if (c->props.kind != FieldKind::Text)
        return setText(field, fromCp1251(bytes));
    const int limit = c->props.length > 0 ? qMin(c->props.length, c->props.width) : c->props.width;
    if (bytes.size() > limit)
        return Status::fail(u8("Значение поля %1 длиннее %2 символов.").arg(fieldName(c->props.name)).arg(limit));
    return storeRaw(*c, bytes);
}

Status Table::setText(QByteArrayView field, const QString& text)
{
    const Column* c = column(field);
    if (!c)
        return Status::fail(u8("В таблице %1 нет поля %2.").arg(m_schema.declaredName, fieldName(field)));
    switch (c->props.kind) {
    case FieldKind::Text: return setBytes(field, toCp1251(text));
    case FieldKind::Logical: {
        const QString t = text.trimmed();
        if (t.isEmpty())
            return clear(field);
        const QChar first = t.front().toUpper();
        if (first == u'T' || first == u'Y' || first == u'+' || first == u'1')
            return setFlag(field, true);
        if (first == u'F' || first == u'N' || first == u'-' || first == u'0')
            return setFlag(field, false);
        break;
    }
    case FieldKind::Number:
    case FieldKind::Small:
        if (text.trimmed().isEmpty())
            return clear(field);
        if (const auto v = parseDecimalText(text))
            return setNumber(field, *v);
        break;
    }
    return Status::fail(u8("\"%1\" - недопустимое значение для поля %2.").arg(text, fieldName(c->props.name)));
}

Status Table::setNumber(QByteArrayView field, double value)
{
    Status status = ensureEditing();
    if (!status)
        return status;
    const Column* c = column(field);
    if (!c)
        return Status::fail(u8("В таблице %1 нет поля %2.").arg(m_schema.declaredName, fieldName(field)));
    if (!std::isfinite(value))
        return Status::fail(u8("Недопустимое значение для поля %1.").arg(fieldName(c->props.name)));
    switch (c->props.kind) {
    case FieldKind::Text: return setBytes(field, QByteArray::number(value, 'g', 15));
    case FieldKind::Logical: return setFlag(field, value != 0);
    case FieldKind::Small:
        value = std::round(value);
        if (value < -32768 || value > 32767)
            return Status::fail(u8("Значение %1 не помещается в поле %2.")
                                    .arg(QString::number(value, 'f', 0), fieldName(c->props.name)));
        break;
    case FieldKind::Number: break;
    }
    char buffer[400];
    const QByteArrayView raw = formatFixed(value, c->props.decimals, buffer, sizeof(buffer));
    if (raw.isEmpty())
        return Status::fail(u8("Значение не помещается в поле %1.").arg(fieldName(c->props.name)));
    // The field's own rule speaks first: its message tells the operator the allowed range.
    status = checkConstraint(*c, raw);
    if (!status)
        return status;
    if (raw.size() > c->props.width)
        return Status::fail(u8("Значение %1 не помещается в поле %2.")
                                .arg(QString::number(value, 'g', 15), fieldName(c->props.name)));
    // Numbers stand right-aligned in their column.
    char* target = m_editBuffer.data() + c->offset;
    memset(target, ' ', size_t(c->length - raw.size()));
    memcpy(target + c->length - raw.size(), raw.data(), size_t(raw.size()));
    return Status::ok();
}

Status Table::setInteger(QByteArrayView field, int value)
{
    return setNumber(field, double(value));
}

Status Table::setFlag(QByteArrayView field, bool value)
{
    Status status = ensureEditing();
    if (!status)
        return status;
    const Column* c = column(field);
    if (!c)
        return Status::fail(u8("В таблице %1 нет поля %2.").arg(m_schema.declaredName, fieldName(field)));
    if (c->props.kind != FieldKind::Logical)
        return setNumber(field, value ? 1 : 0);
    return storeRaw(*c, value ? "T" : "F");
}

Status Table::setValue(QByteArrayView field, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return clear(field);
    switch (value.typeId()) {
    case QMetaType::Bool: return setFlag(field, value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double: return setNumber(field, value.toDouble());
    case QMetaType::QByteArray: return setBytes(field, value.toByteArray());
    default: return setText(field, value.toString());
    }
}

Status Table::clear(QByteArrayView field)
{
    Status status = ensureEditing();
    if (!status)
        return status;
    const Column* c = column(field);
    if (!c)
        return Status::fail(u8("В таблице %1 нет поля %2.").arg(m_schema.declaredName, fieldName(field)));
    const DbfField& f = m_data.header.fields[c->fileIndex];
    m_editBuffer.replace(f.offset, f.length, QByteArray(f.length, ' '));
    return Status::ok();
}

// --- properties ---------------------------------------------------------------------------------

Status Table::setFieldLength(QByteArrayView field, int length)
{
    if (isOpen())
        return Status::fail(u8("Длину поля %1 можно менять только у закрытой таблицы.").arg(fieldName(field)));
    for (FieldSpec& f : m_schema.fields) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
            if (f.kind != FieldKind::Text || length <= 0)
                return Status::fail(u8("Недопустимая длина %1 для поля %2.").arg(length).arg(fieldName(field)));
            // A length only narrows the column; it never widens it.
            f.length = qMin(length, f.width);
            return Status::ok();
        }
    }
    return Status::fail(u8("В таблице %1 нет поля %2.").arg(m_schema.declaredName, fieldName(field)));
}

int Table::fieldLength(QByteArrayView field) const
{
    const FieldSpec* f = fieldSpec(field);
    if (!f)
        return 0;
    return f->length > 0 ? qMin(f->length, f->width) : f->width;
}

Status Table::setConstraint(QByteArrayView field, const QString& constraint, const QString& message)
{
    if (isOpen())
        return Status::fail(u8("Ограничение поля %1 можно менять только у закрытой таблицы.").arg(fieldName(field)));
    for (FieldSpec& f : m_schema.fields) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
            f.constraint = constraint;
            f.constraintMessage = message;
            return Status::ok();
        }
    }
    return Status::fail(u8("В таблице %1 нет поля %2.").arg(m_schema.declaredName, fieldName(field)));
}

QString Table::constraint(QByteArrayView field) const
{
    const FieldSpec* f = fieldSpec(field);
    return f ? f->constraint : QString();
}

QString Table::constraintMessage(QByteArrayView field) const
{
    const FieldSpec* f = fieldSpec(field);
    return f ? f->constraintMessage : QString();
}

QString Table::displayText(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c)
        return {};
    if ((c->props.kind == FieldKind::Number || c->props.kind == FieldKind::Small) && !c->props.displayFormat.isEmpty()) {
        if (isBlank(field))
            return {};
        return formatPicture(asNumber(field), c->props.displayFormat, decimalSeparator());
    }
    return asText(field);
}

QString Table::editText(QByteArrayView field) const
{
    const Column* c = column(field);
    if (!c)
        return {};
    if ((c->props.kind == FieldKind::Number || c->props.kind == FieldKind::Small) && !c->props.editFormat.isEmpty()) {
        if (isBlank(field))
            return {};
        return formatPicture(asNumber(field), c->props.editFormat, decimalSeparator());
    }
    return asText(field);
}

} // namespace tw::store

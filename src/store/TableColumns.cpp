/*
 * Builds the column descriptors of an open table by pairing each field of the file with its schema
 * entry, then serves name lookups, record-wide constraint checks and default records from them.
 * load() must run before the rest, since find(), checkRecord() and defaultRecord() read only the
 * vectors it fills. Lookups update mutable hints (m_lastColumn and each column's next) so that a
 * repeated order of field requests skips the search.
 */
#include "store/TableColumns.h"

#include "resources/StoreTexts.h"
#include "store/CodePages.h"
#include "store/FieldCodec.h"

namespace tw::store {

using namespace codec;

Status TableColumns::load(const QList<DbfField>& fields, const TableSchema& schema, const QString& path)
{
    clear();
    // A hint left by an earlier load could point into another layout; resetting it makes the first
    // lookup try column 0.
    m_lastColumn.set(0);
    m_tableName = schema.declaredName;
    for (int i = 0; i < fields.size(); ++i) {
        const DbfField& f = fields[i];
        Column c;
        c.offset = f.offset;
        c.length = f.length;
        // A schema field gives its kind, formats, default and constraint, but width and decimals
        // are always taken from the file below.
        if (const FieldProperties* props = schema.field(f.name)) {
            if (!compatible(props->kind, f.type)) {
                clear();
                return Status::fail(
                    texts::kFieldTypeUnfit.arg(QString::fromLatin1(f.name), path, QString::fromLatin1(&f.type, 1)));
            }
            c.props = *props;
        } else {
            c.props.name = f.name;
            c.props.kind = kindOf(f);
        }
        c.props.width = f.length;
        c.props.decimals = f.decimals;
        c.key = FieldNameKey::of(c.props.name);
        // Each column first guesses the one after it; for the last column this is the column
        // count, out of range, so find() falls back to searching.
        c.next.set(size_t(i) + 1);
        // The constraint is read here once; every value set and every post only runs it.
        if (!c.props.constraint.isEmpty() && (c.props.kind == FieldKind::Number || c.props.kind == FieldKind::Small)) {
            // Only numeric columns get a compiled rule; a constraint on a text or logical field is
            // never checked here.
            c.rule = Constraint::compile(c.props.constraint, c.props.name, &c.ruleError);
            c.constrained = true;
            m_constrained.push_back(i);
        }
        m_columns.push_back(std::move(c));
    }
    return Status::ok();
}

void TableColumns::clear()
{
    m_columns.clear();
    m_constrained.clear();
}

Q_NEVER_INLINE const TableColumns::Column* TableColumns::findBySearch(QByteArrayView field) const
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
    // Reached when the spelling differs from the file's or the key is not valid; the first
    // case-insensitive match wins.
    for (size_t i = 0; i < count; ++i) {
        if (m_columns[i].props.name.compare(field, Qt::CaseInsensitive) == 0) {
            m_lastColumn.set(i);
            return &m_columns[i];
        }
    }
    return nullptr;
}

Status TableColumns::missingField(QByteArrayView field) const
{
    return Status::fail(texts::kNoSuchField.arg(m_tableName, QString::fromLatin1(field)));
}

Status TableColumns::checkRecord(const char* record) const
{
    for (const int i : m_constrained) {
        const Column& c = m_columns[size_t(i)];
        Status status = checkConstraint(c, QByteArrayView(record + c.offset, c.length));
        if (!status)
            return status;
    }
    return Status::ok();
}

QByteArray TableColumns::defaultRecord(int recordLength) const
{
    QByteArray rec(recordLength, ' ');
    for (const Column& c : m_columns) {
        if (c.props.defaultValue.isEmpty())
            continue;
        QByteArray raw;
        if (c.props.kind == FieldKind::Text) {
            raw = toCp1251(c.props.defaultValue);
        } else if (c.props.kind == FieldKind::Logical) {
            // A default starting with T or t stores "T"; any other non-empty default stores "F".
            raw = c.props.defaultValue.startsWith(u'T', Qt::CaseInsensitive) ? "T" : "F";
        } else if (const auto v = parseDecimalText(c.props.defaultValue)) {
            // For example "12.5" with 2 decimals in a column of 8 gives "   12.50"; a default that
            // does not parse leaves raw empty, so the column stays blank.
            raw = QByteArray::number(*v, 'f', c.props.decimals).rightJustified(c.length, ' ');
        }
        // A default that cannot fit its column is left blank rather than cut.
        if (raw.size() <= c.length)
            rec.replace(c.offset, c.length, raw.leftJustified(c.length, ' '));
    }
    return rec;
}

} // namespace tw::store

#include "store/TableSchema.h"

#include "resources/StoreTexts.h"

namespace tw::store {

namespace {

Status missingField(const TableSchema& schema, QByteArrayView name)
{
    return Status::fail(
        texts::kNoSuchField.arg(schema.declaredName, QString::fromLatin1(name)));
}

// A field to change. Copies of a schema share their field list until one changes it: the list is
// detached here, so the change stays in this schema.
FieldProperties* changeableField(TableSchema& schema, QByteArrayView name)
{
    const FieldProperties* found = schema.field(name);
    return found ? &schema.fields[found - schema.fields.constData()] : nullptr;
}

} // namespace

const FieldProperties* TableSchema::field(QByteArrayView name) const
{
    for (const FieldProperties& f : fields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

Status TableSchema::setFieldLength(QByteArrayView name, int length)
{
    FieldProperties* f = changeableField(*this, name);
    if (!f)
        return missingField(*this, name);
    if (f->kind != FieldKind::Text || length <= 0)
        return Status::fail(
            texts::kInvalidFieldLength.arg(length).arg(QString::fromLatin1(name)));
    f->length = qMin(length, f->width);
    return Status::ok();
}

Status TableSchema::setConstraint(QByteArrayView name, const QString& constraint, const QString& message)
{
    FieldProperties* f = changeableField(*this, name);
    if (!f)
        return missingField(*this, name);
    f->constraint = constraint;
    f->constraintMessage = message;
    return Status::ok();
}

} // namespace tw::store

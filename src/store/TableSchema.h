#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "store/Status.h"

namespace tw::store {

// How the program treats a column; the file stores it as a dBase character, numeric or
// logical column.
enum class FieldKind
{
    Text,    // character column, Windows-1251 bytes
    Number,  // numeric column with decimals, a double in memory
    Small,   // numeric column without decimals, a 16-bit signed integer in memory
    Logical, // logical column
};

struct FieldProperties
{
    QByteArray name; // as the file stores it (upper case)
    FieldKind kind = FieldKind::Text;
    int width = 0;    // column width in the file
    int decimals = 0; // for Number
    int length = 0;   // run-time length of a text field; 0 means the column width
    QString displayFormat;
    QString editFormat;
    QString defaultValue; // put into a new record by append; empty means blank
    QString constraint;   // expression over the field, empty when none
    QString constraintMessage;
    // A data set file in another program's layout must have it; without it a load would put
    // defaults where the register's own data belongs.
    bool required = false;

    // The bytes a value may take: the run-time length, never more than the column width.
    int runTimeLength() const { return length > 0 ? qMin(length, width) : width; }
};

struct TableSchema
{
    QString declaredName; // the table object's declared name, e.g. "goods" or "Param923.DBF"
    QString fileName;     // the working file, e.g. "goods.dbf"
    QList<FieldProperties> fields;

    const FieldProperties* field(QByteArrayView name) const; // case-insensitive

    // A text field's run-time length: it only narrows the column, it never widens it.
    Status setFieldLength(QByteArrayView name, int length);
    // A constraint and the message shown when a value breaks it; empty removes it.
    Status setConstraint(QByteArrayView name, const QString& constraint, const QString& message);
};

} // namespace tw::store

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

#include "store/Constraint.h"
#include "store/Status.h"
#include "store/TableSchema.h"

namespace tw::store {

// Where one field stands in a record buffer and what the program makes of it.
struct RecordColumn
{
    int offset = 0; // within a record
    int length = 0;
    FieldProperties props; // schema properties; width and decimals as the file has them
    std::optional<Constraint> rule; // props.constraint, read once at open
    QString ruleError;              // why props.constraint cannot be read
    bool constrained = false;       // a number with a constraint, which post() checks
};

} // namespace tw::store

// One field of a record buffer as the value the table hands out, and the checked writes that
// store a value there. The bytes of the field itself are FieldCodec's.
namespace tw::store::codec {

// A record of nullptr (no current record, a row out of range) reads as blank.
QByteArray bytesIn(const char* record, const RecordColumn& c); // text without trailing blanks
// The whole column without trailing blanks, regardless of the run-time length.
QByteArray storedBytesIn(const char* record, const RecordColumn& c);
QString wholeTextIn(const char* record, const RecordColumn& c); // storedBytesIn() as text
QString textIn(const char* record, const RecordColumn& c);      // numbers with the decimal separator
double numberIn(const char* record, const RecordColumn& c);
int integerIn(const char* record, const RecordColumn& c); // rounded, clamped to int
bool flagIn(const char* record, const RecordColumn& c);
bool blankIn(const char* record, const RecordColumn& c);
QVariant valueIn(const char* record, const RecordColumn& c); // by kind; invalid when blank
// As the grids show (display format) and edit (edit format) it; only numbers have formats.
QString displayTextIn(const char* record, const RecordColumn& c);
QString editTextIn(const char* record, const RecordColumn& c);

// Checked writes: a refused value leaves the record as it was. A value of another kind than the
// field's is converted as the operator would mean it ("+" is true, true is 1).
Status putBytes(char* record, const RecordColumn& c, QByteArrayView bytes);
Status putText(char* record, const RecordColumn& c, const QString& text);
Status putNumber(char* record, const RecordColumn& c, double value);
Status putFlag(char* record, const RecordColumn& c, bool value);
Status putValue(char* record, const RecordColumn& c, const QVariant& value); // invalid clears
Status clearIn(char* record, const RecordColumn& c);                         // never refused
// A text column's whole width, regardless of the run-time length (code-page passes).
Status putStoredBytes(char* record, const RecordColumn& c, QByteArrayView bytes);

// Whether the field's raw text keeps the field's constraint; blank always does.
Status checkConstraint(const RecordColumn& c, QByteArrayView raw);

} // namespace tw::store::codec

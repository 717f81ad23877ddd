/*
 * Reads one field of a record buffer as bytes, text, number, flag or variant, and writes such
 * values back with checks. Readers take a record pointer that may be null, locate the field by the
 * column's offset and length, and interpret it by the schema's field kind, falling back on one
 * another across kinds: numbers read from text, flags from numbers. Writers check before writing:
 * putValue dispatches on the variant's type, putText parses operator text, putNumber formats the
 * value in fixed point and checks the constraint, then the width, before right-aligning it. A
 * refused write returns its failure before touching the record.
 */
#include "store/RecordCodec.h"

#include <cmath>
#include <limits>

#include "resources/StoreTexts.h"
#include "store/CodePages.h"
#include "store/DecimalSeparator.h"
#include "store/FieldCodec.h"
#include "store/PictureFormat.h"

namespace tw::store::codec {

namespace {

// Field names are stored as Latin-1 bytes.
QString nameOf(const RecordColumn& c)
{
    return QString::fromLatin1(c.props.name);
}

QByteArrayView rawIn(const char* record, const RecordColumn& c)
{
    return QByteArrayView(record + c.offset, c.length);
}

// Bounds are tested before converting, so a double out of int range never reaches int(): 3e9 gives
// 2147483647.
int clampedInt(double v)
{
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(roundHalfAway(v));
}

// Numbers under a picture; any other field, and a number without one, as textIn() gives it.
QString pictureTextIn(const char* record, const RecordColumn& c, const QString& picture)
{
    // Only Number and Small fields use pictures; a blank field shows empty rather than as a
    // formatted zero.
    if ((c.props.kind == FieldKind::Number || c.props.kind == FieldKind::Small) && !picture.isEmpty()) {
        if (blankIn(record, c))
            return {};
        return formatPicture(numberIn(record, c), picture, decimalSeparator());
    }
    return textIn(record, c);
}

} // namespace

// --- reading ------------------------------------------------------------------------------------

QByteArray bytesIn(const char* record, const RecordColumn& c)
{
    if (!record)
        return {};
    QByteArrayView raw = rawIn(record, c);
    // A text column wider in the file than the schema's length is cut to the schema's length.
    if (c.props.kind == FieldKind::Text && c.props.length > 0 && raw.size() > c.props.length)
        raw = raw.first(c.props.length);
    // Only trailing blanks go; leading blanks are kept as stored.
    const QByteArrayView t = trimmedRight(raw);
    return QByteArray(t.data(), t.size());
}

QByteArray storedBytesIn(const char* record, const RecordColumn& c)
{
    if (!record)
        return {};
    const QByteArrayView t = trimmedRight(rawIn(record, c));
    return QByteArray(t.data(), t.size());
}

QString wholeTextIn(const char* record, const RecordColumn& c)
{
    if (!record)
        return {};
    // Text columns give their whole stored width; other kinds read as textIn gives them.
    return c.props.kind == FieldKind::Text ? fromCp1251(storedBytesIn(record, c)) : textIn(record, c);
}

bool blankIn(const char* record, const RecordColumn& c)
{
    // A null record or a field of only blanks is blank.
    return !record || trimmed(rawIn(record, c)).isEmpty();
}

double numberIn(const char* record, const RecordColumn& c)
{
    if (!record)
        return 0;
    switch (c.props.kind) {
    case FieldKind::Number:
    // Numeric text that cannot be read counts as 0.
    case FieldKind::Small: return parseNumeric(rawIn(record, c)).value_or(0);
    case FieldKind::Logical: return flagIn(record, c) ? 1 : 0;
    // A text column is read as a decimal in the operator's form, with the decimal separator.
    case FieldKind::Text: return parseDecimalText(textIn(record, c)).value_or(0);
    }
    return 0;
}

int integerIn(const char* record, const RecordColumn& c)
{
    return clampedInt(numberIn(record, c));
}

bool flagIn(const char* record, const RecordColumn& c)
{
    if (!record)
        return false;
    if (c.props.kind == FieldKind::Logical)
        return parseLogical(record[c.offset]).value_or(false);
    // Other kinds are true when their number is not 0.
    return numberIn(record, c) != 0;
}

QString textIn(const char* record, const RecordColumn& c)
{
    switch (c.props.kind) {
    case FieldKind::Text: return fromCp1251(bytesIn(record, c));
    case FieldKind::Logical: return blankIn(record, c) ? QString() : flagIn(record, c) ? QStringLiteral("True") : QStringLiteral("False");
    case FieldKind::Small:
    case FieldKind::Number:
        if (blankIn(record, c))
            return {};
        // Up to 15 significant digits, with the point shown as the decimal separator.
        return QString::number(numberIn(record, c), 'g', 15).replace(u'.', decimalSeparator());
    }
    return {};
}

QVariant valueIn(const char* record, const RecordColumn& c)
{
    // A blank field gives an invalid QVariant, so blank stays distinct from 0, false or empty
    // text.
    if (blankIn(record, c))
        return {};
    switch (c.props.kind) {
    case FieldKind::Text: return textIn(record, c);
    case FieldKind::Number: return numberIn(record, c);
    // Small fields come out as int, rounded and clamped.
    case FieldKind::Small: return integerIn(record, c);
    case FieldKind::Logical: return flagIn(record, c);
    }
    return {};
}

QString displayTextIn(const char* record, const RecordColumn& c)
{
    return pictureTextIn(record, c, c.props.displayFormat);
}

QString editTextIn(const char* record, const RecordColumn& c)
{
    return pictureTextIn(record, c, c.props.editFormat);
}

// --- checked writing ----------------------------------------------------------------------------

Status checkConstraint(const RecordColumn& c, QByteArrayView raw)
{
    // Unconstrained columns and blank values always pass.
    if (!c.constrained)
        return Status::ok();
    if (trimmed(raw).isEmpty())
        return Status::ok();
    // A constraint that could not be read refuses every non-blank value, citing why it could not
    // be read.
    if (!c.rule)
        return Status::fail(texts::kConstraintUnreadable.arg(nameOf(c), c.ruleError));
    // An unreadable number is tested as 0; when the schema gives no message, the constraint's own
    // text is shown.
    if (!c.rule->holds(parseNumeric(raw).value_or(0)))
        return Status::fail(c.props.constraintMessage.isEmpty() ? c.props.constraint : c.props.constraintMessage);
    return Status::ok();
}

Status putBytes(char* record, const RecordColumn& c, QByteArrayView bytes)
{
    // Bytes for a non-text field are decoded from Windows-1251 and parsed like typed text.
    if (c.props.kind != FieldKind::Text)
        return putText(record, c, fromCp1251(bytes));
    // The limit is the run-time length, which may be shorter than the stored column.
    const int limit = c.props.runTimeLength();
    if (bytes.size() > limit)
        return Status::fail(texts::kValueTooLong.arg(nameOf(c)).arg(limit));
    putLeft(record + c.offset, c.length, bytes);
    return Status::ok();
}

Status putStoredBytes(char* record, const RecordColumn& c, QByteArrayView bytes)
{
    // Limited by the file's width, not the run-time length, so code-page passes can rewrite the
    // whole column.
    if (bytes.size() > c.props.width)
        return Status::fail(texts::kValueTooLong.arg(nameOf(c)).arg(c.props.width));
    putLeft(record + c.offset, c.length, bytes);
    return Status::ok();
}

Status putText(char* record, const RecordColumn& c, const QString& text)
{
    switch (c.props.kind) {
    // Text is encoded to Windows-1251 first, so the length limit applies to the encoded bytes.
    case FieldKind::Text: return putBytes(record, c, toCp1251(text));
    case FieldKind::Logical: {
        const QString t = text.trimmed();
        if (t.isEmpty())
            return clearIn(record, c);
        // Only the first letter counts, case aside: "yes" is true, "no" is false, "x" is refused.
        const QChar first = t.front().toUpper();
        if (first == u'T' || first == u'Y' || first == u'+' || first == u'1')
            return putFlag(record, c, true);
        if (first == u'F' || first == u'N' || first == u'-' || first == u'0')
            return putFlag(record, c, false);
        break;
    }
    case FieldKind::Number:
    case FieldKind::Small:
        // Blank input clears the field instead of storing 0.
        if (text.trimmed().isEmpty())
            return clearIn(record, c);
        if (const auto v = parseDecimalText(text))
            return putNumber(record, c, *v);
        break;
    }
    return Status::fail(texts::kInvalidValueFor.arg(text, nameOf(c)));
}

Status putNumber(char* record, const RecordColumn& c, double value)
{
    // NaN and infinities are refused for every kind.
    if (!std::isfinite(value))
        return Status::fail(texts::kInvalidValue.arg(nameOf(c)));
    switch (c.props.kind) {
    // A text column receives the number with up to 15 significant digits.
    case FieldKind::Text: return putBytes(record, c, QByteArray::number(value, 'g', 15));
    case FieldKind::Logical: return putFlag(record, c, value != 0);
    case FieldKind::Small:
        // Small values are rounded first and must fit -32768..32767: 32767.6 becomes 32768 and is
        // refused.
        value = roundHalfAway(value);
        if (value < -32768 || value > 32767)
            return Status::fail(texts::kValueDoesNotFit.arg(QString::number(value, 'f', 0), nameOf(c)));
        break;
    case FieldKind::Number: break;
    }
    char buffer[400];
    const QByteArrayView raw = formatFixed(value, c.props.decimals, buffer, sizeof(buffer));
    // An empty result means the value could not be formatted within the buffer.
    if (raw.isEmpty())
        return Status::fail(texts::kSomeValueDoesNotFit.arg(nameOf(c)));
    // The field's own rule speaks first: its message tells the operator the allowed range.
    if (c.constrained) {
        Status status = checkConstraint(c, raw);
        if (!status)
            return status;
    }
    // Width is checked after the constraint, so an out-of-range value gets the rule's message
    // rather than a width failure.
    if (raw.size() > c.props.width)
        return Status::fail(texts::kValueDoesNotFit.arg(QString::number(value, 'g', 15), nameOf(c)));
    // Numbers are aligned to the right of the field.
    putRight(record + c.offset, c.length, raw);
    return Status::ok();
}

Status putFlag(char* record, const RecordColumn& c, bool value)
{
    // A non-logical field stores true as 1 and false as 0 through putNumber, with its checks.
    if (c.props.kind != FieldKind::Logical)
        return putNumber(record, c, value ? 1 : 0);
    putLeft(record + c.offset, c.length, value ? "T" : "F");
    return Status::ok();
}

Status putValue(char* record, const RecordColumn& c, const QVariant& value)
{
    // An invalid or null variant clears the field.
    if (!value.isValid() || value.isNull())
        return clearIn(record, c);
    switch (value.typeId()) {
    case QMetaType::Bool: return putFlag(record, c, value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double: return putNumber(record, c, value.toDouble());
    case QMetaType::QByteArray: return putBytes(record, c, value.toByteArray());
    // Any other type, unsigned 64-bit integers among them, is written through its text form and
    // parsed by putText.
    default: return putText(record, c, value.toString());
    }
}

Status clearIn(char* record, const RecordColumn& c)
{
    // Clearing checks no constraint, since blank always keeps one, and is never refused.
    putLeft(record + c.offset, c.length, {});
    return Status::ok();
}

} // namespace tw::store::codec

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "store/DbfFormat.h"
#include "store/TableSchema.h"

// The bytes of one field of a dBase record and the values they stand for: blank-padded text,
// right-aligned fixed-point numbers and one-letter logicals.
namespace tw::store::codec {

QByteArrayView trimmedRight(QByteArrayView raw); // without trailing blanks and NULs
QByteArrayView trimmed(QByteArrayView raw);      // and without leading blanks

// A numeric column's text: blank (read as 0) or a decimal number; nothing when it is neither.
std::optional<double> parseNumeric(QByteArrayView raw);

// Rounds half away from zero, as std::round does, without the library call for usual values.
double roundHalfAway(double value);

// Writes value with the given decimals into buffer, without a negative zero; returns the text,
// or an empty view when it does not fit. The text may stand anywhere in buffer.
QByteArrayView formatFixed(double value, int decimals, char* buffer, size_t size);

// Whether a numeric column holds blank or readable decimal text.
bool isNumericText(QByteArrayView raw);

std::optional<bool> parseLogical(char c);

// Text stands left-aligned in its column and numbers right-aligned; blanks fill the rest.
void putLeft(char* field, int width, QByteArrayView bytes); // cut to width
void putRight(char* field, int width, QByteArrayView bytes); // bytes must fit

// Whether a file column of this dBase type can hold a field of this kind.
bool compatible(FieldKind kind, char type);
// The kind of a file column the schema does not describe.
FieldKind kindOf(const DbfField& f);

// Decimal text as the operator types it, with "," or "." as the point.
std::optional<double> parseDecimalText(const QString& text);

// The decimals a number written by another program really uses: the digits after the point up
// to the last one that is not 0, an exponent counted in ("1.50" uses 1, "1.5E1" none, "25E-3"
// three). Nothing when the text (without surrounding blanks) is no decimal number.
std::optional<int> decimalsUsed(QByteArrayView text);

// The digits of a whole number that is not negative, as a text column holds them: "4.82E+3",
// "4820" and "4820.00" all give "4820"; leading zeros stay as written. Nothing for a fraction,
// a negative number or a text that is no number. Read from the text, never through a double,
// so no digit of a long bar code is lost.
std::optional<QByteArray> wholeNumberDigits(QByteArrayView text);

} // namespace tw::store::codec

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tw::link {

// Windows-1251 text to the register's 7-bit character set; lowercase folds to uppercase.
QByteArray textToEcr(const QByteArray& text);

// Register characters of a reply's text field to Windows-1251; "N~" becomes "№".
QByteArray ecrToText(const QByteArray& ecr);

// A name field of a reply: its register characters up to the first zero byte, as Windows-1251.
QByteArray ecrFieldToText(QByteArrayView field);

// A name as it travels inside programming commands: two digits per character (code - 31) of
// the first 24 characters; an empty name travels as one space ("01").
QByteArray nameToDigits(const QByteArray& text);

} // namespace tw::link

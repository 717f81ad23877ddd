#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tw::emu {

// A text field of the register's memory as it goes on the line, in the register's 7-bit
// character set (Cyrillic capitals at 0x60..0x7F, Є І Ї on punctuation codes). Lowercase
// folds to uppercase. Empty when a character has no register code.
std::optional<QByteArray> encodeEcrText(const QString& text);

// The other way: register codes 0x20..0x7F to text; empty when a byte is outside that range.
// encodeEcrText(decodeEcrText(codes)) gives the codes back.
std::optional<QString> decodeEcrText(const QByteArray& codes);

} // namespace tw::emu

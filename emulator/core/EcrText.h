#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tw::emu {

// A text field of the register's memory as it goes on the line, in the register's 7-bit
// character set (Cyrillic capitals at 0x60..0x7F, Є І Ї on punctuation codes). Lowercase
// folds to uppercase. Empty when a character has no register code.
std::optional<QByteArray> encodeEcrText(const QString& text);

} // namespace tw::emu

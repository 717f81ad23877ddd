#pragma once

#include "EcrMemory.h"
#include "ProfileKeys.h"

#include <QString>
#include <QStringList>

namespace tw::emu {

// Profile and state files: UTF-8 text, one "key = value" per line, "#" starts a comment line,
// a value may be put in double quotes to keep its outer spaces. Keys not given keep their
// value. A state file holds only the memory keys.

// Reads `path` into `m`; keys outside `scopes` are refused. Returns the problems found, each
// with the file name and line number; `m` is changed only when there are none.
QStringList readProfileFile(const QString& path, EcrMemory& m, bool memoryKeysOnly);

// Same, from text already read (`origin` names it in messages).
QStringList readProfileText(const QString& origin, const QByteArray& text, EcrMemory& m, bool memoryKeysOnly);

// The file text for `m`: every key with its description as a comment.
QByteArray profileText(const EcrMemory& m, bool memoryKeysOnly);

// Writes the file atomically; returns an error text or nothing.
QString writeProfileFile(const QString& path, const EcrMemory& m, bool memoryKeysOnly);

} // namespace tw::emu

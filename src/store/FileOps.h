#pragma once

#include <QString>

#include "store/Status.h"

namespace tw::store {

// Copies a file over its target so that an interruption leaves either the old or the new
// target whole. Refused when the target is held open for exclusive use.
Status copyFileOver(const QString& source, const QString& target);

// Writes bytes over a file the same way.
Status writeFileOver(const QString& target, const QByteArray& bytes);

// Creates a folder with all missing parents.
Status createFolder(const QString& path);

// Flushes a file, or a folder (its entries: what was renamed into or out of it), to the disk.
bool syncToDisk(const QString& path);

} // namespace tw::store

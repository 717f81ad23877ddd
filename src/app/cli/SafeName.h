#pragma once

#include <QString>

namespace tw::cli {

// `text` as a file or folder name that means the same on Linux and Windows and leads nowhere
// else: letters, digits, "-" and "." kept (no leading or trailing "."), every run of anything
// else one "_", at most 64 characters; `fallback` when nothing is left.
QString safeName(const QString& text, const QString& fallback);

// "-port-P", P the port's safe name: what tells apart the files and folders of registers that
// would otherwise share one.
QString portSuffix(const QString& portEntry);

// The file of one register of several: FILE-port-P.EXT beside FILE (P the port's safe name),
// so that registers running at once never write into one file.
QString fileOfPort(const QString& file, const QString& portEntry);

} // namespace tw::cli

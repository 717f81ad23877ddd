/*
 * Each TempFolder gets a uniquely named folder under the system temporary path, and subfolders are
 * made on demand.
 */
#include "TempFolder.h"

#include <QDir>

namespace tw::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/tillwright-test-XXXXXX")) {}

QString TempFolder::subfolder(const QString& name) const
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(path);
    return path;
}

} // namespace tw::test

#include "cli/RegisterFolders.h"

#include <QDir>

#include "cli/SafeName.h"

namespace tw::cli {

QString folderNameOf(const QString& factoryNumber)
{
    return safeName(factoryNumber, QStringLiteral("unnumbered"));
}

bool RegisterFolders::take(const QString& name)
{
    const QString key = name.toLower();
    if (m_given.contains(key))
        return false;
    m_given.insert(key);
    return true;
}

QString RegisterFolders::claim(const QString& factoryNumber, const QString& portEntry)
{
    const QString number = folderNameOf(factoryNumber);
    const QString ofPort = number + portSuffix(portEntry);
    const std::lock_guard<std::mutex> lock(m_mutex);
    QString name = number;
    // Ports are unique in a run, but two can have one safe name: a count settles that too.
    for (int n = 1; !take(name); ++n)
        name = n == 1 ? ofPort : ofPort + u'-' + QString::number(n);
    return QDir(m_root).filePath(name);
}

} // namespace tw::cli

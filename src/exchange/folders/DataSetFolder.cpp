/*
 * Finds the six data set files in a folder by case-insensitive name match against kDataSetFiles,
 * and builds paths inside a folder. holdsDataSet and isDataSetFileName rest on that same match.
 */
#include "exchange/folders/DataSetFolder.h"

#include <QDir>
#include <algorithm>

namespace tw::exchange {

QString pathInFolder(const QString& folder, const QString& fileName)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + fileName;
    return folder + u'/' + fileName;
}

QStringList findDataSetFiles(const QString& folder)
{
    QString dir = folder;
    // Trailing separators are chopped before listing. The size check keeps a lone "/" root.
    while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(u'\\')))
        dir.chop(1);
    const QStringList present = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList found;
    for (const DataSetFile& file : kDataSetFiles) {
        QString match;
        for (const QString& name : present) {
            if (name.compare(QLatin1StringView(file.savedName), Qt::CaseInsensitive) == 0) {
                match = QDir(dir).filePath(name);
                // The first match in the listing wins; a second copy under another letter case is
                // not returned here.
                break;
            }
        }
        // An empty entry stands for a missing file, so the list always holds six paths in
        // kDataSetFiles order.
        found << match;
    }
    return found;
}

bool holdsDataSet(const QString& folder)
{
    const QStringList found = findDataSetFiles(folder);
    return std::none_of(found.cbegin(), found.cend(), [](const QString& p) { return p.isEmpty(); });
}

bool isDataSetFileName(const QString& name)
{
    return std::any_of(kDataSetFiles.cbegin(), kDataSetFiles.cend(), [&](const DataSetFile& file) {
        return name.compare(QLatin1StringView(file.savedName), Qt::CaseInsensitive) == 0;
    });
}

} // namespace tw::exchange

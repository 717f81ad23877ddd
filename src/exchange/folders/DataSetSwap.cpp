#include "exchange/folders/DataSetSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "exchange/folders/DataSetFolder.h"
#include "store/FileOps.h"
#include "store/FolderLock.h"
#include "store/FolderSwap.h"

namespace tw::exchange {

namespace {

constexpr QDir::Filters kEveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// What the folder holds besides the data set's own files, one name each (a second file for
// one of the six, under another letter case, counts too); empty when nothing.
QStringList besidesTheDataSet(const QString& folder)
{
    QStringList others;
    QStringList seen;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kEveryEntry, QDir::Name)) {
        const QString name = entry.fileName();
        const bool ours = entry.isFile() && !entry.isSymLink() && isDataSetFileName(name)
                          && !seen.contains(name, Qt::CaseInsensitive);
        if (ours)
            seen << name;
        else
            others << name;
    }
    return others;
}

void say(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

// The staged files take the letter case of the files they replace, as renaming them in one by
// one would keep it.
void takeLetterCaseOf(const QString& folder, const QString& staging)
{
    const QStringList existing = findDataSetFiles(folder);
    for (size_t i = 0; i < kDataSetFiles.size(); ++i) {
        const QString ours = QString::fromLatin1(kDataSetFiles[i].savedName);
        const QString theirs = QFileInfo(existing[int(i)]).fileName();
        if (!theirs.isEmpty() && theirs != ours)
            QFile::rename(pathInFolder(staging, ours), pathInFolder(staging, theirs));
    }
}

} // namespace

QString swapStagingFor(const QString& canonicalFolder)
{
    const QFileInfo folder(canonicalFolder);
    if (folder.fileName().isEmpty())
        return QString(); // a file system's root has no name to stage beside
    return QDir(folder.path()).filePath(u'.' + folder.fileName() + QString::fromLatin1(kSwapStagingSuffix));
}

QString makeSwapStaging(const QString& canonicalFolder, store::FolderLock& lock, QString* whyNot)
{
    if (!store::systemExchangesFolders()) {
        say(whyNot, QStringLiteral("this system cannot exchange two folders in one step"));
        return QString();
    }
    const QStringList others = besidesTheDataSet(canonicalFolder);
    if (!others.isEmpty()) {
        say(whyNot, QStringLiteral("the folder holds more than the data set: ") + others.join(QStringLiteral(", ")));
        return QString();
    }
    if (!QFileInfo(canonicalFolder).isWritable()) {
        say(whyNot, QStringLiteral("the folder may not be written"));
        return QString();
    }
    const QString staging = swapStagingFor(canonicalFolder);
    if (staging.isEmpty()) {
        say(whyNot, QStringLiteral("the folder is the root of the file system"));
        return QString();
    }
    if (!QDir().mkdir(staging)) {
        say(whyNot, QFileInfo::exists(staging) ? QStringLiteral("%1 is in the way").arg(staging)
                                               : QStringLiteral("%1 cannot be made").arg(staging));
        return QString();
    }
    QString why;
    if (!QFile(pathInFolder(staging, QString::fromLatin1(kSwapStagingMark))).open(QIODevice::WriteOnly))
        why = QStringLiteral("%1 cannot be written").arg(staging);
    else if (!store::onOneFileSystem(staging, canonicalFolder))
        why = QStringLiteral("the folder is the root of a file system of its own");
    else if (!store::giveFolderAccessOf(canonicalFolder, staging, &why))
        why = QStringLiteral("the folder's access cannot be given to a new one: ") + why;
    else if (!lock.alsoHold(staging))
        why = QStringLiteral("%1 cannot be held").arg(staging);
    if (why.isEmpty())
        return staging;
    QDir(staging).removeRecursively();
    say(whyNot, why);
    return QString();
}

bool exchangeForStagedDataSet(const QString& staging, const QString& canonicalFolder, QString* why)
{
    takeLetterCaseOf(canonicalFolder, staging);
    QFile::remove(pathInFolder(staging, QString::fromLatin1(kSwapStagingMark)));
    store::syncToDisk(staging);
    // A program working in the folder (the command line run in it) follows it to its new content.
    const bool workingThere = QDir::current().canonicalPath() == canonicalFolder;
    if (!store::exchangeFolders(staging, canonicalFolder, why))
        return false;
    store::syncToDisk(QFileInfo(canonicalFolder).path());
    if (workingThere)
        QDir::setCurrent(canonicalFolder);
    removeSwapStaging(canonicalFolder); // what it leaves, the next use of the folder removes
    return true;
}

bool removeSwapStaging(const QString& canonicalFolder)
{
    const QString staging = swapStagingFor(canonicalFolder);
    const QFileInfo info(staging);
    if (staging.isEmpty() || (!info.exists() && !info.isSymLink()))
        return true;
    if (info.isSymLink() || !info.isDir())
        return false; // not a folder this program made: left alone
    if (QFileInfo::exists(pathInFolder(staging, QString::fromLatin1(kSwapStagingMark))))
        return QDir(staging).removeRecursively(); // a new data set that never took the folder's place
    // The old data set, put out of the folder: a file put into the folder while it was being
    // exchanged went out with it, and goes back.
    for (const QFileInfo& entry : QDir(staging).entryInfoList(kEveryEntry)) {
        if (entry.isFile() && !entry.isSymLink() && isDataSetFileName(entry.fileName()))
            QFile::remove(entry.filePath());
        else
            QDir().rename(entry.filePath(), pathInFolder(canonicalFolder, entry.fileName()));
    }
    return QDir().rmdir(staging);
}

} // namespace tw::exchange

#include "exchange/folders/DataSetCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "exchange/folders/DataSetFolder.h"
#include "resources/ExchangeTexts.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tw::exchange {

namespace tf = texts::folder;

namespace {

// Waits this long for another save into the same folder to end.
constexpr int kLockWaitMs = 3000;

// Flushes a file or a folder (its entries: the renames into it) to the disk.
bool syncToDisk(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// Moves the staged files that are still in the staging folder over their namesakes in the
// folder (a namesake under another letter case is replaced under its own name).
Status moveStagedFiles(const QString& staging, const QString& folder)
{
    const QStringList existing = findDataSetFiles(folder);
    for (size_t i = 0; i < kDataSetFiles.size(); ++i) {
        const QString name = QString::fromLatin1(kDataSetFiles[i].savedName);
        const QString staged = pathInFolder(staging, name);
        if (!QFileInfo::exists(staged))
            continue; // moved in before the interruption
        const QString target = existing[int(i)].isEmpty() ? pathInFolder(folder, name) : existing[int(i)];
        if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
            return Status::fail(tf::kCannotPlace.arg(name, folder));
    }
    syncToDisk(folder);
    return Status::ok();
}

} // namespace

DataSetFolderLock::DataSetFolderLock(const QString& folder)
{
    if (!QFileInfo(folder).isWritable())
        return;
    m_lock = std::make_unique<QLockFile>(pathInFolder(folder, QString::fromLatin1(kFolderLockName)));
    m_lock->setStaleLockTime(0); // only a lock whose process is gone is stale, however long a save takes
    if (!m_lock->tryLock(kLockWaitMs))
        m_error = tf::kFolderBusy + folder;
}

Status settleInterruptedSaves(const QString& folder)
{
    const QDir dir(folder);
    const QStringList left = dir.entryList({QString::fromLatin1(kStagingPrefix) + u'*'},
                                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : left) {
        const QString staging = dir.filePath(name);
        if (QFileInfo::exists(pathInFolder(staging, QString::fromLatin1(kStagingComplete)))) {
            const Status moved = moveStagedFiles(staging, folder);
            if (!moved)
                return moved;
        }
        QDir(staging).removeRecursively();
    }
    return Status::ok();
}

Status commitStagedDataSet(const QString& staging, const QString& folder)
{
    for (const DataSetFile& file : kDataSetFiles) {
        if (!syncToDisk(pathInFolder(staging, QString::fromLatin1(file.savedName))))
            return Status::fail(tf::kCannotPlace.arg(QString::fromLatin1(file.savedName), folder));
    }
    QSaveFile marker(pathInFolder(staging, QString::fromLatin1(kStagingComplete)));
    if (!marker.open(QIODevice::WriteOnly) || marker.write("complete\n") < 0 || !marker.commit())
        return Status::fail(tf::kCannotPlace.arg(QString::fromLatin1(kStagingComplete), folder));
    syncToDisk(staging);
    const Status moved = moveStagedFiles(staging, folder);
    if (!moved)
        return moved; // the marked staging folder stays; the next save or load finishes it
    QDir(staging).removeRecursively();
    return Status::ok();
}

} // namespace tw::exchange

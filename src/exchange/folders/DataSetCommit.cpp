#include "exchange/folders/DataSetCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <cstdio>

#include "exchange/folders/DataSetFolder.h"
#include "exchange/folders/DataSetSwap.h"
#include "resources/ExchangeTexts.h"
#include "store/FileOps.h"

namespace tw::exchange {

namespace tf = texts::folder;

namespace {

// Moves the staged files that are still in the staging folder over their namesakes in the
// folder (a namesake under another letter case is replaced under its own name).
Status moveStagedFiles(const QString& staging, const QString& folder)
{
    const QStringList existing = findDataSetFiles(folder);
    const QStringList stagedFiles = findDataSetFiles(staging);
    for (size_t i = 0; i < kDataSetFiles.size(); ++i) {
        const QString name = QString::fromLatin1(kDataSetFiles[i].savedName);
        const QString& staged = stagedFiles[int(i)];
        if (staged.isEmpty())
            continue; // moved in before the interruption
        const QString target = existing[int(i)].isEmpty() ? pathInFolder(folder, name) : existing[int(i)];
        if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
            return Status::fail(tf::kCannotPlace.arg(name, folder));
    }
    store::syncToDisk(folder);
    return Status::ok();
}

// Removes the lock file an earlier version left in the folder when its run is gone; fails
// while that run is still saving or loading there.
Status removeAbandonedLockFile(const QString& folder)
{
    const QString path = pathInFolder(folder, QString::fromLatin1(kFolderLockName));
    if (!QFileInfo::exists(path))
        return Status::ok();
    QLockFile lock(path);
    lock.setStaleLockTime(0); // only a lock whose process is gone is stale
    if (lock.tryLock(0)) {
        lock.unlock(); // taken over from the run that is gone, and removed
        return Status::ok();
    }
    if (lock.error() == QLockFile::LockFailedError)
        return Status::fail(tf::kFolderBusy + folder);
    return Status::ok(); // a folder that may not be written: the file stays, and does no harm
}

} // namespace

Status settleInterruptedSaves(const QString& folder)
{
    const Status unlocked = removeAbandonedLockFile(folder);
    if (!unlocked)
        return unlocked;
    removeSwapStaging(QFileInfo(folder).canonicalFilePath());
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

Status flushStagedDataSet(const QString& staging, const QString& folder)
{
    const QStringList staged = findDataSetFiles(staging);
    for (size_t i = 0; i < kDataSetFiles.size(); ++i) {
        if (!store::syncToDisk(staged[int(i)]))
            return Status::fail(tf::kCannotPlace.arg(QString::fromLatin1(kDataSetFiles[i].savedName), folder));
    }
    store::syncToDisk(staging);
    return Status::ok();
}

Status commitStagedDataSet(const QString& staging, const QString& folder)
{
    const Status flushed = flushStagedDataSet(staging, folder);
    if (!flushed)
        return flushed;
    QSaveFile marker(pathInFolder(staging, QString::fromLatin1(kStagingComplete)));
    if (!marker.open(QIODevice::WriteOnly) || marker.write("complete\n") < 0 || !marker.commit())
        return Status::fail(tf::kCannotPlace.arg(QString::fromLatin1(kStagingComplete), folder));
    store::syncToDisk(staging);
    const Status moved = moveStagedFiles(staging, folder);
    if (!moved)
        return moved;
    QDir(staging).removeRecursively();
    return Status::ok();
}

} // namespace tw::exchange

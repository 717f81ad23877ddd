#include "cli/PrivateHome.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tw::cli {

namespace {

const QString kPrefix = QStringLiteral("tillwright-cli-");
const QString kLockSuffix = QStringLiteral(".lock");

std::unique_ptr<QLockFile> lockOf(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + kLockSuffix);
    lock->setStaleLockTime(0); // stale only when its process is gone, however long the run
    return lock;
}

QString randomName()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = kPrefix;
    for (int i = 0; i < 10; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return name;
}

// A lock file its run never finished writing: killed between creating it and writing who holds
// it. Such a lock is never stale to QLockFile, which cannot tell whose it is; but QLockFile holds
// a lock on the open file from the moment it creates it, so an unheld, unreadable lock file has
// no run behind it.
bool isOrphanedLockFile(const QString& lockFile)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lockOf(lockFile.chopped(kLockSuffix.size()))->getLockInfo(&pid, &host, &application))
        return false;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unheld;
#else
    return false;
#endif
}

} // namespace

PrivateHome::PrivateHome()
{
    const QDir temp(QDir::tempPath());
    for (int attempt = 0; attempt < 10 && !m_lock; ++attempt) {
        const QString folder = temp.filePath(randomName());
        std::unique_ptr<QLockFile> lock = lockOf(folder);
        if (!lock->tryLock(0))
            continue;
        QDir(folder).removeRecursively(); // a namesake left by a run that is gone
        if (QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            m_path = folder;
            m_lock = std::move(lock);
        }
    }
}

PrivateHome::~PrivateHome()
{
    if (!m_lock)
        return;
    QDir(m_path).removeRecursively(); // the folder before its lock
    m_lock->unlock();
}

int removeAbandonedHomes(const QString& tempDir)
{
    int removed = 0;
    const QDir temp(tempDir);
    const QFileInfoList entries =
        temp.entryInfoList({kPrefix + u'*'}, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir() || entry.isSymLink() || !entry.isWritable())
            continue; // not a folder of ours to remove
        const QString folder = entry.filePath();
        if (!QFileInfo::exists(folder + kLockSuffix)) {
            // Folders are made only under a held lock: this one's run was killed removing it.
            removed += QDir(folder).removeRecursively() ? 1 : 0;
            continue;
        }
        const std::unique_ptr<QLockFile> lock = lockOf(folder);
        if (!lock->tryLock(0))
            continue; // its run is still working
        removed += QDir(folder).removeRecursively() ? 1 : 0;
        lock->unlock();
    }
    // Locks whose folder is already gone (a run killed between the two).
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || !entry.fileName().endsWith(kLockSuffix))
            continue;
        const QString folder = entry.filePath().chopped(kLockSuffix.size());
        if (QFileInfo::exists(folder))
            continue;
        const std::unique_ptr<QLockFile> lock = lockOf(folder);
        if (lock->tryLock(0))
            lock->unlock();
        else if (isOrphanedLockFile(entry.filePath()))
            QFile::remove(entry.filePath());
    }
    return removed;
}

} // namespace tw::cli

#include "store/FolderLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tw::store {

namespace {

QString canonicalFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

#ifdef Q_OS_UNIX
// How long a waiting lock sleeps between two tries.
constexpr std::chrono::milliseconds kRetryPause{10};

enum class Attempt
{
    Held,
    Busy,
    Unsupported, // the folder cannot be opened or its file system locks no folders
};

// One try at locking the open folder; when held, `fd` stays open and carries the lock.
Attempt lockOpenFolder(const QByteArray& path, int& fd)
{
    fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Attempt::Unsupported;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK || errno == EINTR;
        ::close(fd);
        fd = -1;
        return busy ? Attempt::Busy : Attempt::Unsupported;
    }
    // The holder this one waited for may have exchanged the folder for another meanwhile: the
    // name then means a folder this lock does not hold.
    struct stat locked{};
    struct stat named{};
    if (::fstat(fd, &locked) != 0 || ::stat(path.constData(), &named) != 0 || locked.st_dev != named.st_dev
        || locked.st_ino != named.st_ino) {
        ::close(fd);
        fd = -1;
        return Attempt::Busy;
    }
    return Attempt::Held;
}
#endif

} // namespace

FolderLock::FolderLock(const QString& folder, int waitMs)
{
    const QString canonical = canonicalFolder(folder);
#ifdef Q_OS_UNIX
    const QDeadlineTimer deadline(waitMs);
    const QByteArray path = QFile::encodeName(canonical);
    for (;;) {
        int fd = -1;
        const Attempt attempt = lockOpenFolder(path, fd);
        if (attempt == Attempt::Held) {
            m_openFolders.push_back(fd);
            m_held = true;
            return;
        }
        if (attempt == Attempt::Unsupported)
            break;
        if (deadline.hasExpired())
            return;
        std::this_thread::sleep_for(kRetryPause);
    }
#endif
    const QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex();
    m_lockFile = std::make_unique<QLockFile>(
        QDir::temp().filePath(QStringLiteral("tillwright-folder-") + QString::fromLatin1(key) + QStringLiteral(".lock")));
    m_lockFile->setStaleLockTime(0); // only a lock whose process is gone is stale, however long a save takes
    m_held = m_lockFile->tryLock(waitMs) || m_lockFile->error() != QLockFile::LockFailedError;
}

FolderLock::~FolderLock()
{
#ifdef Q_OS_UNIX
    for (const int fd : m_openFolders)
        ::close(fd); // lets go of the lock
#endif
}

bool FolderLock::alsoHold(const QString& folder)
{
#ifdef Q_OS_UNIX
    if (m_openFolders.empty())
        return true; // the lock file is named after the path, whatever folder the path means
    int fd = -1;
    if (lockOpenFolder(QFile::encodeName(canonicalFolder(folder)), fd) != Attempt::Held)
        return false;
    m_openFolders.push_back(fd);
    return true;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

} // namespace tw::store

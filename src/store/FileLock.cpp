#include "store/FileLock.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#endif

#include "resources/StoreTexts.h"

namespace tw::store {

namespace {

// Files held by this process. On Unix the lock of each open file also keeps other processes
// out; this set gives the same answer inside the process on every platform.
QMutex g_heldMutex;
QSet<QString> g_heldExclusive;
QHash<QString, int> g_heldShared;

QString key(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString busyMessage(const QString& path)
{
    return texts::kTableBusy.arg(path);
}

} // namespace

FileLock::FileLock(const QString& path, bool exclusive)
    : m_path(path)
    , m_exclusive(exclusive)
{
}

FileLock::~FileLock()
{
    const QMutexLocker locker(&g_heldMutex);
    const QString k = key(m_path);
    if (m_exclusive) {
        g_heldExclusive.remove(k);
    } else if (--g_heldShared[k] <= 0) {
        g_heldShared.remove(k);
    }
    // Closing the file releases its operating-system lock.
}

Status FileLock::lock(QFile& file, bool exclusive)
{
#ifdef Q_OS_UNIX
    if (::flock(file.handle(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
        return Status::fail(busyMessage(file.fileName()));
#else
    Q_UNUSED(file);
    Q_UNUSED(exclusive);
#endif
    return Status::ok();
}

std::unique_ptr<FileLock> FileLock::acquire(const QString& path, bool exclusive, Status& status)
{
    if (!QFileInfo(path).isFile()) {
        status = Status::fail(texts::kTableFileNotFound.arg(path));
        return nullptr;
    }
    const QMutexLocker locker(&g_heldMutex);
    const QString k = key(path);
    if (g_heldExclusive.contains(k) || (exclusive && g_heldShared.value(k) > 0)) {
        status = Status::fail(busyMessage(path));
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadWrite)) {
        status = Status::fail(
            texts::kCannotOpenTableFile.arg(path, file->errorString()));
        return nullptr;
    }
    status = lock(*file, exclusive);
    if (!status)
        return nullptr;
    std::unique_ptr<FileLock> held(new FileLock(path, exclusive));
    held->m_file = std::move(file);
    if (exclusive)
        g_heldExclusive.insert(k);
    else
        ++g_heldShared[k];
    return held;
}

qint64 FileLock::size() const
{
    return m_file->size();
}

QByteArray FileLock::readAll(QByteArray bytes)
{
    m_file->seek(0);
    // One read of the known size; growing a buffer while reading would copy it again and again.
    const qint64 size = m_file->size();
    bytes.resize(size);
    const qint64 got = m_file->read(bytes.data(), size);
    bytes.truncate(std::max<qint64>(got, 0));
    if (got == size)
        bytes += m_file->readAll(); // in case the file grew meanwhile
    return bytes;
}

Status FileLock::replaceContent(const QByteArray& bytes)
{
    const QString staging = m_path + QStringLiteral(".saving");
    auto next = std::make_unique<QFile>(staging);
    if (!next->open(QIODevice::ReadWrite | QIODevice::Truncate))
        return Status::fail(texts::kCannotWriteTable.arg(m_path, next->errorString()));
    Status locked = lock(*next, m_exclusive);
    if (!locked) {
        next->remove();
        return locked;
    }
    next->setPermissions(m_file->permissions());
    if (next->write(bytes) != bytes.size() || !next->flush()) {
        const QString why = next->errorString();
        next->remove();
        return Status::fail(texts::kCannotWriteTable.arg(m_path, why));
    }
    // The new file carries its own lock before it takes the table's name, so the table is
    // never unlocked in between.
    if (::rename(QFile::encodeName(staging).constData(), QFile::encodeName(m_path).constData()) != 0) {
        next->remove();
        return Status::fail(texts::kCannotWriteTable.arg(m_path, QString::fromLocal8Bit(strerror(errno))));
    }
    m_file = std::move(next);
    return Status::ok();
}

} // namespace tw::store

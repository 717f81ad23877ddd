/*
 * Writes or copies whole files over a target so an interruption leaves the old or the new content:
 * an existing target is replaced through FileLock's locked sibling-and-rename, a new one through
 * QSaveFile. Folder creation and flushing to disk complete the set.
 */
#include "store/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "resources/StoreTexts.h"
#include "store/FileLock.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tw::store {

Status writeFileOver(const QString& target, const QByteArray& bytes)
{
    if (QFileInfo::exists(target)) {
        // Take the table's lock so a file another program or table object holds is left alone.
        Status status;
        // Exclusive, so this fails while any table object or locking process holds the target,
        // shared or exclusive.
        std::unique_ptr<FileLock> lock = FileLock::acquire(target, true, status);
        if (!lock)
            return status;
        return lock->replaceContent(bytes);
    }
    // No target yet: QSaveFile writes a temporary file and renames it on commit, so no
    // half-written target appears.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Status::fail(texts::kCannotWriteFile.arg(target, file.errorString()));
    return Status::ok();
}

Status copyFileOver(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Status::fail(texts::kCannotReadFile.arg(source, in.errorString()));
    // The whole source is read before the target is touched, so a failed read leaves the target as
    // it was.
    const QByteArray bytes = in.readAll();
    if (in.error() != QFile::NoError)
        return Status::fail(texts::kCannotReadFile.arg(source, in.errorString()));
    return writeFileOver(target, bytes);
}

Status createFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return Status::ok();
    if (!QDir().mkpath(path))
        return Status::fail(texts::kCannotCreateFolder.arg(path));
    return Status::ok();
}

bool syncToDisk(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    // Elsewhere nothing is flushed, and success is reported.
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace tw::store

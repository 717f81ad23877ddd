/*
 * Exchanges two folders' names, copies one folder's access onto another and checks whether two
 * paths share a file system, each through its own free function. Failing functions put their
 * reason in *why through say(), taking the system's error text from errno right after the failing
 * call. The exchange works only where Linux offers RENAME_EXCHANGE; elsewhere it and the access
 * copy refuse. giveFolderAccessOf applies owner and group first, then extended attributes, then
 * permission bits, and reads the result back to confirm.
 */
#include "store/FolderSwap.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace tw::store {

namespace {

// why may be nullptr when the caller wants no reason; the text is then dropped.
void say(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

#ifdef Q_OS_UNIX
QString systemReason()
{
    // Reads errno as it stands, so it must be called straight after the failing system call,
    // before another call can overwrite it.
    return qt_error_string(errno);
}
#endif

#ifdef Q_OS_LINUX
// The names of a folder's extended attributes; nothing when its file system keeps none.
bool attributeNames(const QByteArray& path, QList<QByteArray>& names)
{
    names.clear();
    // With a null buffer and size 0 the call only reports how many bytes the name list needs.
    const ssize_t size = ::llistxattr(path.constData(), nullptr, 0);
    // ENOTSUP means the file system keeps no extended attributes: names stays empty and the
    // listing counts as a success, so nothing is copied or removed.
    if (size < 0)
        return errno == ENOTSUP;
    QByteArray list(qsizetype(size), '\0');
    // A second call fills the buffer; if it fails, the names are not trusted and the listing is
    // refused.
    const ssize_t got = ::llistxattr(path.constData(), list.data(), size_t(list.size()));
    if (got < 0)
        return false;
    // The list may have shrunk between the two calls, so only the bytes actually returned are
    // kept.
    list.truncate(got);
    // Names are NUL-terminated one after another, so splitting leaves an empty piece after the
    // last name, which is skipped.
    for (const QByteArray& name : list.split('\0'))
        if (!name.isEmpty())
            names << name;
    return true;
}

// The extended attributes (access control lists, labels, the user's own) of the original on the
// copy, and none that the original lacks.
bool copyAttributes(const QByteArray& original, const QByteArray& copy, QString* why)
{
    QList<QByteArray> wanted;
    QList<QByteArray> present;
    // Both lists are read before anything changes, so a listing failure leaves the copy untouched.
    if (!attributeNames(original, wanted) || !attributeNames(copy, present)) {
        say(why, QStringLiteral("its extended attributes cannot be listed: ") + systemReason());
        return false;
    }
    // Attributes the original lacks are taken off first, so the copy ends with exactly the
    // original's set.
    for (const QByteArray& name : present) {
        if (!wanted.contains(name) && ::lremovexattr(copy.constData(), name.constData()) != 0) {
            say(why, QStringLiteral("the attribute %1 cannot be taken off the new folder: %2")
                         .arg(QString::fromLatin1(name), systemReason()));
            return false;
        }
    }
    for (const QByteArray& name : wanted) {
        const ssize_t size = ::lgetxattr(original.constData(), name.constData(), nullptr, 0);
        // A negative size would make a negative array length; it is clamped to 0 here and caught
        // as a failure just below.
        QByteArray value(qsizetype(std::max<ssize_t>(size, 0)), '\0');
        // A value that changed length between the size query and the read counts as a failure
        // rather than being copied short.
        if (size < 0 || ::lgetxattr(original.constData(), name.constData(), value.data(), size_t(value.size())) != size
            || ::lsetxattr(copy.constData(), name.constData(), value.constData(), size_t(value.size()), 0) != 0) {
            say(why, QStringLiteral("its attribute %1 cannot be given to the new folder: %2")
                         .arg(QString::fromLatin1(name), systemReason()));
            return false;
        }
    }
    return true;
}
#endif

} // namespace

bool exchangeFolders(const QString& first, const QString& second, QString* why)
{
#if defined(Q_OS_LINUX) && defined(RENAME_EXCHANGE)
    // AT_FDCWD resolves relative paths against the current folder; QFile::encodeName gives the
    // paths in the system's file-name encoding.
    if (::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD, QFile::encodeName(second).constData(),
                    RENAME_EXCHANGE)
        == 0)
        return true;
    say(why, QStringLiteral("the folders cannot exchange names: ") + systemReason());
    return false;
#else
    Q_UNUSED(first);
    Q_UNUSED(second);
    say(why, QStringLiteral("this system cannot exchange two folders in one step"));
    return false;
#endif
}

// Decided at compile time by the same test as exchangeFolders, so a caller can choose another way
// before trying.
bool systemExchangesFolders()
{
#if defined(Q_OS_LINUX) && defined(RENAME_EXCHANGE)
    return true;
#else
    return false;
#endif
}

bool giveFolderAccessOf(const QString& original, const QString& copy, QString* why)
{
#ifdef Q_OS_UNIX
    const QByteArray from = QFile::encodeName(original);
    const QByteArray to = QFile::encodeName(copy);
    struct stat wanted{};
    struct stat made{};
    if (::stat(from.constData(), &wanted) != 0 || ::stat(to.constData(), &made) != 0) {
        say(why, QStringLiteral("its owner and permissions cannot be read: ") + systemReason());
        return false;
    }
    // chown is called only when owner or group differ, so an ordinary user whose copy already
    // matches needs no privilege.
    if ((made.st_uid != wanted.st_uid || made.st_gid != wanted.st_gid)
        && ::chown(to.constData(), wanted.st_uid, wanted.st_gid) != 0) {
        say(why, QStringLiteral("its owner or group cannot be kept: ") + systemReason());
        return false;
    }
#ifdef Q_OS_LINUX
    if (!copyAttributes(from, to, why))
        return false;
#endif
    // The permission bits last: an access control list given above sets some of them too.
    const mode_t bits = wanted.st_mode & 07777;
    // The mode is read back after chmod so that the check below sees what the system actually
    // kept.
    if (::chmod(to.constData(), bits) != 0 || ::stat(to.constData(), &made) != 0) {
        say(why, QStringLiteral("its permissions cannot be kept: ") + systemReason());
        return false;
    }
    // The system drops a set-group-ID bit the user may not set, without a word.
    if ((made.st_mode & 07777) != bits || made.st_uid != wanted.st_uid || made.st_gid != wanted.st_gid) {
        // No call failed here, so there is no system error text to add.
        say(why, QStringLiteral("its owner, group or permissions cannot be kept"));
        return false;
    }
    return true;
#else
    Q_UNUSED(original);
    Q_UNUSED(copy);
    say(why, QStringLiteral("this system cannot give a folder another's access"));
    return false;
#endif
}

// Compares device numbers; if either path cannot be examined the answer is false.
bool onOneFileSystem(const QString& first, const QString& second)
{
#ifdef Q_OS_UNIX
    struct stat a{};
    struct stat b{};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 && ::stat(QFile::encodeName(second).constData(), &b) == 0
           && a.st_dev == b.st_dev;
#else
    Q_UNUSED(first);
    Q_UNUSED(second);
    return false;
#endif
}

} // namespace tw::store

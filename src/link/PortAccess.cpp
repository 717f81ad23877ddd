/*
 * Explains failed port opens in terms of the running user's rights, and turns a list of failures
 * into the operator's messages. checkDeviceAccess looks only at the device file after an open has
 * failed, filling an OpenFailure with errno, owner, group and whether the group may read and
 * write. portAccessMessage then groups the refused devices by their owning group, and
 * serverFailureMessage collects the network servers' reasons.
 */
#include "link/PortAccess.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <vector>

#include "resources/LinkTexts.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tw::link {

namespace {

#ifdef Q_OS_UNIX
// The reentrant look-ups, since the register's thread asks while the window's thread runs.
QString userNameOf(uid_t uid)
{
    // A name that does not fit the buffer, or any failed look-up, falls back to the numeric id.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString groupNameOf(gid_t gid)
{
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}
#endif

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

bool isPermissionError(int error)
{
    return error == EACCES || error == EPERM;
}

OpenFailure checkDeviceAccess(const QString& device)
{
    OpenFailure failure;
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
    // AT_EACCESS checks with the effective ids, the ones an open would use.
    if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0)
        return failure;
    // errno is kept before stat can overwrite it; when stat fails, owner and group stay empty.
    failure.error = errno;
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0)
        return failure;
    failure.owner = userNameOf(info.st_uid);
    failure.group = groupNameOf(info.st_gid);
    // Both the read and the write bit are needed; either one alone leaves the device listed as
    // closed to its group.
    failure.groupMayOpen = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
#else
    Q_UNUSED(device);
#endif
    return failure;
}

QString currentUserName()
{
#ifdef Q_OS_UNIX
    return userNameOf(::geteuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

QString portAccessMessage(const QList<PortOpenFailure>& failures, const QString& userName)
{
    QStringList devices;
    QStringList joinable; // groups whose members may open their devices
    QStringList closed;   // devices that not even their group may open
    for (const PortOpenFailure& f : failures) {
        // Missing or busy devices are left out, so a scan over absent ports gives an empty
        // message.
        if (!isPermissionError(f.failure.error))
            continue;
        devices << texts::PortDeniedDevice.arg(f.portName, f.device, f.failure.group);
        // Each group is listed once: two refused devices of the same group give one join
        // instruction for it.
        if (!f.failure.groupMayOpen)
            closed << texts::GroupMayNotOpen.arg(f.device, f.failure.group);
        else if (!joinable.contains(f.failure.group))
            joinable << f.failure.group;
    }
    if (devices.isEmpty())
        return {};
    QString message =
        (devices.size() == 1 ? texts::PortDeniedOne : texts::PortDeniedMany) + u'\r' + devices.join(u'\r');
    if (!joinable.isEmpty()) {
        QStringList names;
        for (const QString& g : joinable)
            names << quoted(g);
        // The text receives the user, the quoted group names joined by commas, and the bare names
        // joined by a comma alone.
        message += QStringLiteral("\r\r") +
                   (joinable.size() == 1 ? texts::JoinGroup : texts::JoinGroups)
                       .arg(userName, names.join(QStringLiteral(", ")), joinable.join(u','));
    }
    if (!closed.isEmpty())
        message += QStringLiteral("\r\r") + closed.join(u'\r');
    return message;
}

QString serverFailureMessage(const QList<PortOpenFailure>& failures)
{
    QStringList reasons;
    // Empty reasons are skipped and repeated ones kept once, in first-seen order.
    for (const PortOpenFailure& f : failures)
        if (!f.failure.reason.isEmpty() && !reasons.contains(f.failure.reason))
            reasons << f.failure.reason;
    return reasons.join(u'\r');
}

} // namespace tw::link

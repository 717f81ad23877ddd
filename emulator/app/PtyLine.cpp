/*
 * Owns a pseudo-terminal pair and a symlink to its device. open() creates the master, opens the
 * device end itself in raw mode, and makes the master non-blocking. link() points a path at the
 * device, and the destructor removes that link and closes both ends. Speed and unread counts are
 * read through the device end, the same terminal the program opens through the link.
 */
#include "PtyLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace tw::emu {

namespace {

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Maps termios speed constants to bit/s; any other constant gives 0.
int bitsPerSecond(speed_t speed)
{
    switch (speed) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

} // namespace

PtyLine::~PtyLine()
{
    unlink();
    // Master first: a device closed while the master is open waits for its output to drain.
    if (m_slave >= 0)
        ::tcflush(m_slave, TCIOFLUSH);
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

QString PtyLine::open()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return systemError("posix_openpt");
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return systemError("grantpt/unlockpt");
    const char* name = ::ptsname(m_master);
    if (!name)
        return systemError("ptsname");
    m_deviceName = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return systemError("open pseudo-terminal device");
    // cfmakeraw turns off echo, line editing and character translation, so bytes pass through
    // unchanged in both directions.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) != 0)
        return systemError("tcgetattr");
    ::cfmakeraw(&tio);
    if (::tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return systemError("tcsetattr");
    // Only the master is made non-blocking, which the loop's reads and writes rely on; the device
    // end is used only for termios calls and ioctl.
    const int flags = ::fcntl(m_master, F_GETFL);
    if (flags < 0 || ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0)
        return systemError("fcntl");
    return {};
}

QString PtyLine::link(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QStringLiteral("%1 is a folder").arg(path);
    if (!info.absoluteDir().exists())
        return QStringLiteral("the folder of %1 does not exist").arg(path);
    const QByteArray target = m_deviceName.toLocal8Bit();
    const QByteArray linkName = QFile::encodeName(path);
    // The link is made under a temporary name carrying the process id and then renamed over the
    // path, so an existing file or link there is replaced in one step. A leftover temporary with
    // the same name is removed first.
    const QByteArray temporary = linkName + ".new-" + QByteArray::number(::getpid());
    ::unlink(temporary.constData());
    if (::symlink(target.constData(), temporary.constData()) != 0)
        return systemError("symlink");
    // On a failed rename the temporary link is removed so that nothing is left beside the path.
    if (::rename(temporary.constData(), linkName.constData()) != 0) {
        const QString error = systemError("rename");
        ::unlink(temporary.constData());
        return error;
    }
    m_linkPath = path;
    return {};
}

void PtyLine::unlink()
{
    if (m_linkPath.isEmpty())
        return;
    // Removes the link only while it still points at this device, so a link that another process
    // has made at the same path is left alone.
    if (QFileInfo(m_linkPath).symLinkTarget() == m_deviceName)
        ::unlink(QFile::encodeName(m_linkPath).constData());
    m_linkPath.clear();
}

// The speed is read from the device end, where the program's settings land; a failing tcgetattr
// also gives 0.
int PtyLine::speedBps() const
{
    termios tio{};
    if (::tcgetattr(m_slave, &tio) != 0)
        return 0;
    return bitsPerSecond(::cfgetospeed(&tio));
}

int PtyLine::unreadBytes() const
{
    // FIONREAD on the device end counts its input queue, i.e. bytes written to the master that the
    // program has not read; it gives 0 if the ioctl fails.
    int count = 0;
    if (::ioctl(m_slave, FIONREAD, &count) != 0)
        return 0;
    return count;
}

// TCIFLUSH discards that same input queue.
void PtyLine::dropUnread()
{
    ::tcflush(m_slave, TCIFLUSH);
}

} // namespace tw::emu

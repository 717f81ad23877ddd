/*
 * Runs ser2net as a child process in front of a serial device for tests. start writes a temporary
 * YAML configuration that names a free loopback port, launches ser2net with it, and polls the
 * kernel's TCP table until that port listens. It retries on a new port up to five times. address
 * builds the client URL from the same port and options. stop, which the destructor also runs, ends
 * the process and deletes the configuration. pause, resume and kill send SIGSTOP, SIGCONT and
 * SIGKILL to the process.
 */
#include "SerialServerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QThread>
#include <csignal>

namespace tw::test {

namespace {

constexpr int ListenTimeoutMs = 10000;

} // namespace

quint16 unusedLoopbackPort()
{
    // The port is free again once this server is destroyed on return, but nothing reserves it. A
    // failed listen returns 0.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

SerialServerProcess::~SerialServerProcess()
{
    stop();
}

bool SerialServerProcess::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ser2net"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                .isEmpty();
}

bool SerialServerProcess::start(const QString& device, const Options& options)
{
    m_options = options;
    // ser2net is given the device a symbolic link points to, not the link itself.
    const QString target = QFileInfo(device).isSymLink() ? QFileInfo(device).symLinkTarget() : device;
    // The free port is the system's choice; another program may take it before ser2net does,
    // so a server that does not come up is started again on another one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Ends any earlier attempt and removes its configuration before a new one is written.
        stop();
        m_port = unusedLoopbackPort();
        QTemporaryFile config(QStringLiteral("%1/tillwright-ser2net-XXXXXX.yaml").arg(QDir::tempPath()));
        // The file must outlive this object because ser2net reads it later; stop removes it by the
        // name kept in m_config.
        config.setAutoRemove(false);
        if (!config.open())
            return false;
        m_config = config.fileName();
        const QString accepter = options.protocol == Protocol::Rfc2217 ? QStringLiteral("telnet(rfc2217),tcp")
                                                                        : QStringLiteral("tcp");
        QString yaml = QStringLiteral("connection: &line\n"
                                      "    accepter: %1,127.0.0.1,%2\n"
                                      "    connector: serialdev,%3,%4n81,local\n")
                           .arg(accepter)
                           .arg(m_port)
                           .arg(target)
                           .arg(options.lineSpeed);
        if (options.banner)
            yaml += QStringLiteral("    options:\n"
                                   "      banner: \\r\\nser2net port \\p device \\d [\\B] (Debian GNU/Linux)\\r\\n\\r\\n\n");
        config.write(yaml.toUtf8());
        config.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // In the foreground, with the log on standard output and no lock files.
        m_process.start(QStringLiteral("ser2net"), {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("-u"),
                                                     QStringLiteral("-c"), m_config});
        // A ser2net that fails to start at all is not retried.
        if (!m_process.waitForStarted(ListenTimeoutMs))
            return false;
        // Waited for in the kernel's table of sockets: a test connection would open the line.
        const QDeadlineTimer deadline(ListenTimeoutMs);
        // The wait also ends early if ser2net has exited, for example because the port was taken.
        while (!listening() && m_process.state() == QProcess::Running && !deadline.hasExpired())
            QThread::msleep(10);
        if (listening())
            return true;
    }
    return false;
}

bool SerialServerProcess::listening() const
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // "  0: 0100007F:B799 00000000:0000 0A ..." is 127.0.0.1:47001, listening.
    const QByteArray local = "0100007F:" + QByteArray::number(m_port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // simplified drops the leading spaces, so field 1 is the local address and field 3 the
        // socket state, where 0A means listening.
        if (fields.size() > 3 && fields[1] == local && fields[3] == "0A")
            return true;
    }
    return false;
}

QString SerialServerProcess::address() const
{
    if (m_options.protocol == Protocol::Rfc2217)
        return QStringLiteral("rfc2217://127.0.0.1:%1").arg(m_port);
    return QStringLiteral("tcp://127.0.0.1:%1?speed=%2").arg(m_port).arg(m_options.lineSpeed);
}

void SerialServerProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGKILL);
    m_process.waitForFinished(5000);
}

void SerialServerProcess::pause()
{
    ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void SerialServerProcess::resume()
{
    ::kill(pid_t(m_process.processId()), SIGCONT);
}

void SerialServerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        // A paused server is continued first, because a stopped process does not act on SIGTERM
        // until it runs again.
        resume();
        m_process.terminate();
        // A server that ignores SIGTERM for five seconds is killed, with five more seconds to wait
        // for it.
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The configuration is removed only after the process is gone.
    if (!m_config.isEmpty())
        QFile::remove(m_config);
    m_config.clear();
}

QString SerialServerProcess::output()
{
    return QString::fromUtf8(m_process.readAll());
}

} // namespace tw::test

/*
 * Starts and controls the tillwright-ecr-emu child process. programDir locates the build's
 * executables, and writeProfile has the emulator write its built-in profile and then appends lines
 * to it. SilentLine holds open a pseudo-terminal whose other end nothing reads.
 */
#include "EmulatorProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace tw::test {

QString programDir()
{
    const QByteArray fromEnvironment = qgetenv("TILLWRIGHT_PROGRAM_DIR");
    // A non-empty TILLWRIGHT_PROGRAM_DIR overrides the folder fixed at build time; an empty value
    // counts as unset.
    return fromEnvironment.isEmpty() ? QStringLiteral(TW_PROGRAM_DIR) : QString::fromLocal8Bit(fromEnvironment);
}

QString writeProfile(const QString& file, const QStringList& appended)
{
    QProcess write;
    write.start(QDir(programDir()).filePath(QStringLiteral("tillwright-ecr-emu")),
                {QStringLiteral("--write-profile"), file});
    write.waitForFinished(10000);
    QFile f(file);
    if (f.open(QIODevice::Append))
        f.write((u'\n' + appended.join(u'\n') + u'\n').toUtf8());
    return file;
}

EmulatorProcess::~EmulatorProcess()
{
    stop();
}

bool EmulatorProcess::start(const QString& link, const QStringList& args)
{
    m_link = link;
    // Merged channels let output() return both of the emulator's streams.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QDir(programDir()).filePath(QStringLiteral("tillwright-ecr-emu")),
                    QStringList{QStringLiteral("--link"), link} + args);
    if (!m_process.waitForStarted(10000))
        return false;
    // Polls up to 500 times, 10 ms apart (about 5 s), for the link to appear, and gives up at once
    // if the emulator has exited.
    for (int i = 0; i < 500; ++i) {
        if (QFileInfo::exists(link))
            return true;
        if (m_process.state() != QProcess::Running)
            return false;
        QThread::msleep(10);
    }
    return false;
}

// Per the header, SIGUSR1 makes the emulator go silent and SIGUSR2 brings it back.
void EmulatorProcess::pullCable()
{
    ::kill(pid_t(m_process.processId()), SIGUSR1);
}

void EmulatorProcess::plugCable()
{
    ::kill(pid_t(m_process.processId()), SIGUSR2);
}

void EmulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A terminate request comes first, with 5 s to end, before a kill.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString EmulatorProcess::output()
{
    return QString::fromUtf8(m_process.readAll());
}

SilentLine::SilentLine()
{
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // Its other end can be opened only after grantpt and unlockpt; on any failure the object stays
    // invalid with an empty path.
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
        return;
    }
    // The master stays open for the object's life, so the path stays usable while nothing answers
    // on it.
    m_path = QString::fromLocal8Bit(::ptsname(m_master));
}

SilentLine::~SilentLine()
{
    if (m_master >= 0)
        ::close(m_master);
}

} // namespace tw::test

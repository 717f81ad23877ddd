/*
 * Wraps a register emulator that runs either in process as a VirtualRegister or as a
 * tillwright-ecr-emu child on a pseudo-terminal. Each method acts on the virtual register once
 * start has set m_virtual, and on the process otherwise. m_output collects text, such as errors
 * from stopping, that the next output() call hands back.
 */
#include "EmulatedRegister.h"

#include <QRegularExpression>
#include <utility>

#include "VirtualRegister.h"
#include "link/SerialLine.h"

namespace tw::test {

EmulatedRegister::EmulatedRegister(RegisterLineKind kind)
{
    setKind(kind);
}

void EmulatedRegister::setKind(RegisterLineKind kind)
{
    m_kind = kind;
    // A pseudo-terminal needs the serial line from the outset; on the virtual path m_line stays
    // null until start() sets it.
    m_line = kind == RegisterLineKind::Pty ? std::make_shared<link::SerialLine>() : nullptr;
}

EmulatedRegister::~EmulatedRegister()
{
    stop();
}

bool EmulatedRegister::start(const QString& link, const QStringList& args)
{
    if (m_kind == RegisterLineKind::Pty) {
        if (!m_logFile.isEmpty())
            m_process.logToFile(m_logFile);
        // On the pseudo-terminal path m_line remains the serial line made by setKind.
        return m_process.start(link, args);
    }
    // The virtual register is given m_output's address along with the emulator's arguments.
    m_virtual = emu::VirtualRegister::start(link, args, &m_output);
    m_line = m_virtual;
    if (m_virtual && !m_logFile.isEmpty())
        m_virtual->logToFile(m_logFile);
    return m_virtual != nullptr;
}

void EmulatedRegister::pullCable()
{
    if (m_virtual)
        m_virtual->pullCable();
    else
        m_process.pullCable();
}

void EmulatedRegister::plugCable()
{
    if (m_virtual)
        m_virtual->plugCable();
    else
        m_process.plugCable();
}

void EmulatedRegister::stop()
{
    if (!m_virtual) {
        m_process.stop();
        return;
    }
    // Any error from stopping is kept in m_output, so the next output() returns it.
    if (const QString error = m_virtual->stop(); !error.isEmpty())
        m_output += error;
}

QString EmulatedRegister::output()
{
    // m_output is emptied here, so each piece of text is returned only once.
    QString said = std::exchange(m_output, QString());
    if (m_virtual)
        said += m_virtual->takeLog();
    else
        said += m_process.output();
    return said;
}

long long EmulatedRegister::commandsServed()
{
    if (m_virtual)
        return m_virtual->commandsServed();
    // The child reports its count only in its output when it stops, so before that the count is 0.
    // The first match in the output is used.
    static const QRegularExpression served(QStringLiteral("stopped after (\\d+) commands"));
    // output() drains the text, so it is put back for the caller's next output().
    m_output += output(); // kept for the next output()
    const QRegularExpressionMatch m = served.match(m_output);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

} // namespace tw::test

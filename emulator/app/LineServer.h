#pragma once

#include "EmulatorCore.h"
#include "EmulatorOptions.h"
#include "PtyLine.h"
#include "WireDirection.h"

#include <QByteArray>

namespace tw::emu {

// Drives the register's core on the pseudo-terminal until asked to stop: feeds it what the
// program sends, tells it the line speed and the cable state, and sends what it answers.
class LineServer
{
public:
    LineServer(PtyLine& line, EmulatorCore& core, const EmulatorOptions& options);

    // SIGUSR1 pulls the cable, SIGUSR2 plugs it back, SIGINT/SIGTERM stop the loop.
    static void installSignalHandlers();

    void run();

private:
    void applyControl();
    QByteArray readReceived();
    void sendArrived(qint64 nowUs);
    void waitForLine(qint64 nowUs) const;
    void dropStaleOutput(qint64 nowMs);
    void dropUnsent();
    void log(const char* direction, const QByteArray& bytes) const;

    PtyLine& m_line;
    EmulatorCore& m_core;
    const EmulatorOptions& m_options;
    // With --pace both directions take their wire time; without it they deliver at once.
    WireDirection m_toRegister;
    WireDirection m_toProgram;
    QByteArray m_unwritten; // arrived at the program's end but not taken by the pty yet
    qint64 m_unreadSinceMs = -1;
    int m_lastSpeed = -1; // the line speed last seen, -1 before the first look
};

} // namespace tw::emu

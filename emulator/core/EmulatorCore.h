#pragma once

#include "CommandText.h"
#include "EcrMemory.h"
#include "LineFaults.h"
#include "MemoryProgrammer.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tw::emu {

struct CoreTiming
{
    qint64 pollIntervalMs = 100;  // a lone CR this often while idle
    qint64 announceAfterMs = 1000; // unanswered this long: the version line instead of the CR
    qint64 partialLineMs = 1000;  // a command line left unfinished this long is forgotten
    qint64 reportMs = 300;        // a report takes this long to print before it is no longer owed
};

// The register's behaviour on the line, without any I/O: fed with the bytes received and the
// current time, it returns the bytes to send. The pty server and the tests drive it.
class EmulatorCore
{
public:
    EmulatorCore(EcrMemory memory, LineFaults faults, CoreTiming timing, qint64 nowMs,
                 ProgrammingFaults programmingFaults = {});

    // Bytes received since the last step (may be empty); returns the bytes to send now.
    QByteArray step(const QByteArray& received, qint64 nowMs);

    // Until when the register's transmitter is busy with what it sent (the line's pace): it
    // does not poll across its own reply, the poll interval runs from the end of what went
    // out, and the wait for the PC's CR after a reply from the reply's last byte. Called before
    // every step with the end of what the wire holds.
    void setSendingUntil(qint64 untilMs);

    // A pulled cable: nothing is sent, nothing received.
    void setSilent(bool silent);

    bool silent() const { return m_silent; }
    // When the next step has something to send without input.
    qint64 nextDueMs() const { return m_nextPollMs; }
    const EcrMemory& memory() const { return m_memory; }
    long long commandsServed() const { return m_commandsServed; }
    // Why the last refused command was refused (for the log); empty after an accepted one.
    const QString& lastRefusal() const { return m_lastRefusal; }

    // The line piece size: the program sends a longer line as pieces of 63 bytes and a CR,
    // each acknowledged with a lone CR. A received line of this many bytes is such a piece
    // unless it already is a whole command (a 63-byte command goes out the same way).
    static constexpr int kPieceBytes = 64;

private:
    QByteArray handleLine(const QByteArray& line, qint64 nowMs);
    bool isWholeCommand(const QByteArray& text) const;
    QByteArray answer(const ReceivedCommand& command, qint64 silenceMs, qint64 nowMs);
    QByteArray answerControl(const ReceivedCommand& command);
    QByteArray answerProgramming(const ReceivedCommand& command, qint64 nowMs);
    QByteArray answerQuery(const ReceivedCommand& command);
    std::optional<QByteArray> queryPayload(const ReceivedCommand& command) const;
    QByteArray record(const QByteArray& payload) const;
    QByteArray firstPiece(const QByteArray& payload);
    QByteArray idleEmission(qint64 nowMs) const;
    void forgetInput();

    EcrMemory m_memory;
    FaultInjector m_faults;
    MemoryProgrammer m_programmer;
    CoreTiming m_timing;
    bool m_silent = false;
    qint64 m_silentUntilMs = -1; // when the line's own silence ends; -1: not silenced by the line
    qint64 m_lastAnswerMs = 0;
    qint64 m_nextPollMs = 0;
    qint64 m_sendingUntilMs = 0;
    qint64 m_partialSinceMs = 0;
    QByteArray m_partial;  // bytes of a line not yet ended by CR
    QByteArray m_pieces;   // acknowledged pieces of a longer line
    long long m_commandsServed = 0;
    bool m_replyUnacknowledged = false; // a reply went out; the PC's CR ends the exchange
    bool m_replyOnTheWire = false;      // that reply was just handed to the wire
    std::vector<QByteArray> m_pendingPieces; // of a long reply, each sent on the PC's CR
    QString m_lastRefusal;
};

// A refused or unknown command is answered with this text line.
inline constexpr const char* kRefusal = "ERR\r";

} // namespace tw::emu

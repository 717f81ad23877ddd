#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <optional>

#include "link/Clock.h"
#include "link/LinkStatus.h"
#include "link/Port.h"

namespace tw::link {

// The one serial port to the register and the framing of its line: lone CR, text lines,
// framed records and the noise the register may put in front of them.
class ComPort
{
public:
    static constexpr int WriteTimeoutMs = 1200;
    static constexpr int ByteTimeoutMs = 1200;
    static constexpr int ScanByteTimeoutMs = 555;
    static constexpr int PieceAckTimeoutMs = 7000;
    static constexpr int MaxPieceLength = 64; // on the wire, with its closing CR
    // A register that keeps sending lines without ever going idle is given up after this many
    // answered lines in one Idle read, so the read cannot last for ever.
    static constexpr int MaxIdleLines = 64;

    // A record of L payload bytes must arrive within this share of the time the line needs for
    // it (ten bits a byte), plus the slack: a register sends a record in one go.
    static constexpr int FrameTimeSharePercent = 150;
    static constexpr int FrameSlackMs = 250;

    // Without a clock, records are not timed (only their length is checked).
    explicit ComPort(Port& port, const Clock* clock = nullptr) : m_port(port), m_clock(clock) {}

    enum class Opening
    {
        Opened,
        Failed,      // an unknown name, or a device or server that cannot be opened
        AlreadyOpen, // nothing was done: a port is open
    };
    // Opens port "COM1".."COM9", "\\.\COM10".."\\.\COM18" or a network address at the speed.
    Opening openPort(const QString& name, int speed);
    // The open port at another speed without closing it, where its line allows (a network
    // server's); false when it does not or the change failed (then the port is closed).
    bool changeSpeed(int speed);
    void closePort();

    LinkStatus writeCarriageReturn(int timeoutMs);
    // One reply (in Idle mode, replies until a lone CR) of at most maxLength bytes. Noise
    // before a reply counts too: once the noise filter has dropped maxLength bytes without
    // reaching a 0x1E or CR, the read ends as timed out, so garbage that keeps arriving within
    // the byte time-out cannot hold it for ever.
    ReadResult readReply(ReadMode mode, int maxLength, int byteTimeoutMs);
    // Sends a line in acknowledged pieces of at most 64 bytes, each ending in a CR.
    LinkStatus writeLine(const QByteArray& line, int timeoutMs);
    // Whether a byte is already there or arrives within a few character times at the line's
    // speed: what the register sent before the program looked. The byte stays for the next read.
    bool inputWaiting();

    // While a flag is set here, reads end as Interrupted as soon as it is raised, within a
    // slice of a byte time-out; the reply being read is dropped (see InterruptibleReads).
    void setInterrupt(const std::atomic<bool>* flag) { m_interrupt = flag; }

    bool isOpen() const { return !m_portName.isEmpty(); }
    const QString& portName() const { return m_portName; }
    int speed() const { return m_speed; }
    const QString& devicePath() const { return m_devicePath; }
    OpenFailure lastOpenFailure() const { return m_port.lastOpenFailure(); }
    // What is known to be wrong with the line besides the register's silence; empty when nothing.
    QString lineFault() const { return m_port.lineFault(); }
    // A line for the line trace, when one is kept.
    void traceNote(const QString& text) { m_port.traceNote(text); }

private:
    ReadResult readOneReply(int maxLength, int byteTimeoutMs);
    std::optional<char> nextByte(int timeoutMs);
    bool interrupted() const { return m_interrupt && m_interrupt->load(); }

    int frameBudgetMs(int payloadLength) const;

    Port& m_port;
    const Clock* m_clock;
    QString m_portName; // empty while no port is open
    int m_speed = 0;
    QString m_devicePath;
    std::optional<char> m_lookahead; // taken by inputWaiting(), not yet read
    const std::atomic<bool>* m_interrupt = nullptr;
};

// The replies read in this scope end early when the flag is raised (the cancel button of a long
// read): the operator need not wait for the rest of a block of records.
class InterruptibleReads
{
public:
    InterruptibleReads(ComPort& port, const std::atomic<bool>& flag) : m_port(port) { m_port.setInterrupt(&flag); }
    ~InterruptibleReads() { m_port.setInterrupt(nullptr); }
    InterruptibleReads(const InterruptibleReads&) = delete;
    InterruptibleReads& operator=(const InterruptibleReads&) = delete;

private:
    ComPort& m_port;
};

} // namespace tw::link

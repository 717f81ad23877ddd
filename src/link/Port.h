#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "link/PortAccess.h"

namespace tw::link {

// The byte pipe to the register. The line settings are fixed: 8 data bits, no parity, one
// stop bit, no flow control of any kind, DTR and RTS not driven, binary.
//
// Every call is bounded by its own time-out; a byte that arrives after a read gave up stays in
// the port's input for the next read.
class Port
{
public:
    virtual ~Port() = default;

    virtual bool open(const QString& devicePath, int speed) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int speed() const = 0;
    // Why the last open failed, as far as the user's rights explain it; nothing by default.
    virtual OpenFailure lastOpenFailure() const { return {}; }

    // Writes and drains the bytes; returns how many went out before the time-out.
    virtual int write(const QByteArray& bytes, int timeoutMs) = 0;

    // One received byte, or nothing when none arrived within the time-out.
    virtual std::optional<char> readByte(int timeoutMs) = 0;

    // A line of the program's own for the port's trace, when it keeps one (what a save did with
    // its folder); nothing by default.
    virtual void traceNote(const QString& text) { Q_UNUSED(text); }

    // Where the port sends lines of its own for the trace (what it negotiated with a network
    // server), when a trace is kept; ports with nothing to say ignore it.
    using NoteSink = std::function<void(const QString&)>;
    virtual void setNoteSink(NoteSink sink) { Q_UNUSED(sink); }

    // Sets another speed on the open line without closing it, where the port can (a network
    // server over RFC 2217, whose connection is better kept than made again for every speed of a
    // scan). A failed change closes the port; lastOpenFailure() says why.
    virtual bool canChangeSpeed() const { return false; }
    virtual bool changeSpeed(int speed)
    {
        Q_UNUSED(speed);
        return false;
    }

    // What is known to be wrong with the line besides the register's silence (a network server
    // that closed the connection), for the operator; empty when nothing is.
    virtual QString lineFault() const { return {}; }
};

} // namespace tw::link

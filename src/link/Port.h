#pragma once

#include <QByteArray>
#include <QString>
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
};

} // namespace tw::link

#pragma once

#include <QByteArray>

namespace tw::emu {

// Faults the line adds to the register's replies (not to its idle polls). An "every N"
// of 0 is off; otherwise the Nth, 2Nth, ... reply is hit.
struct LineFaults
{
    int noiseEvery = 0;    // line noise (0x02, 0x03, 0x04 or 0x08 and junk) before the reply
    int dropEvery = 0;     // the reply is lost
    int truncateEvery = 0; // only the first half of the reply arrives
    char recordLead = '|'; // first byte of framed records: '|' or 0x1E
    // The line dies as the register acts on its Nth command (0: never): that command is
    // carried out but its reply is lost, and nothing passes either way for silenceMs
    // (0: until the end), as with a cable that comes loose while the program works.
    int silenceAfter = 0;
    int silenceMs = 0;
};

// Applies the faults to one reply after another.
class FaultInjector
{
public:
    explicit FaultInjector(const LineFaults& faults) : m_faults(faults) {}

    // The bytes that reach the PC for the next reply.
    QByteArray apply(const QByteArray& reply);

    const LineFaults& faults() const { return m_faults; }

private:
    static bool hits(int every, long long count) { return every > 0 && count % every == 0; }

    LineFaults m_faults;
    long long m_replies = 0;
    int m_noiseKind = 0;
};

} // namespace tw::emu

#pragma once

// Where an exchange's wall time goes, for the benchmarks against the paced emulator:
//  - the wire: every byte both ways at 10 bits and the line's speed when it passed;
//  - the pauses the engine asks its clock for (as asked, and as slept: a sleep wakes late);
//  - the time the program sits in the port waiting for bytes (the register's answers at the
//    wire's pace, the register's own thinking, and the wire time of what the program wrote);
//  - the time it spends handing bytes to the port;
//  - the rest: the program's own work (table stores, flushes, status, bookkeeping).

#include <QElapsedTimer>
#include <cstdint>
#include <cstdio>

#include "link/Clock.h"
#include "link/Port.h"
#include "link/SystemClock.h"

namespace tw::bench {

class SplitClock : public link::Clock
{
public:
    std::int64_t nowMs() const override { return m_clock.nowMs(); }
    void sleepMs(int ms) override
    {
        QElapsedTimer slept;
        slept.start();
        m_clock.sleepMs(ms);
        m_askedMs += ms;
        m_sleptNs += slept.nsecsElapsed();
        ++m_sleeps;
    }
    void clear() { m_askedMs = m_sleptNs = m_sleeps = 0; }

    std::int64_t askedMs() const { return m_askedMs; }
    double sleptMs() const { return double(m_sleptNs) / 1e6; }
    std::int64_t sleeps() const { return m_sleeps; }

private:
    link::SystemClock m_clock;
    std::int64_t m_askedMs = 0;
    std::int64_t m_sleptNs = 0;
    std::int64_t m_sleeps = 0;
};

class SplitPort : public link::Port
{
public:
    explicit SplitPort(link::Port& inner) : m_inner(inner) {}

    bool open(const QString& devicePath, int speed) override { return m_inner.open(devicePath, speed); }
    void close() override { m_inner.close(); }
    bool isOpen() const override { return m_inner.isOpen(); }
    int speed() const override { return m_inner.speed(); }
    int write(const QByteArray& bytes, int timeoutMs) override
    {
        QElapsedTimer t;
        t.start();
        const int written = m_inner.write(bytes, timeoutMs);
        m_writingNs += t.nsecsElapsed();
        countWire(std::max(written, 0));
        return written;
    }
    std::optional<char> readByte(int timeoutMs) override
    {
        QElapsedTimer t;
        t.start();
        const std::optional<char> byte = m_inner.readByte(timeoutMs);
        m_readingNs += t.nsecsElapsed();
        if (byte)
            countWire(1);
        return byte;
    }
    void clear() { m_readingNs = m_writingNs = 0, m_wireMs = 0, m_bytes = 0; }

    double readingMs() const { return double(m_readingNs) / 1e6; }
    double writingMs() const { return double(m_writingNs) / 1e6; }
    double wireMs() const { return m_wireMs; }
    std::int64_t bytes() const { return m_bytes; }

private:
    void countWire(int bytes)
    {
        m_bytes += bytes;
        if (const int bps = m_inner.speed(); bps > 0)
            m_wireMs += bytes * 10.0 * 1000.0 / bps;
    }

    link::Port& m_inner;
    std::int64_t m_readingNs = 0;
    std::int64_t m_writingNs = 0;
    double m_wireMs = 0;
    std::int64_t m_bytes = 0;
};

// One measured stretch: start() clears the counters, stop() takes the wall time.
class TimeSplit
{
public:
    TimeSplit(SplitClock& clock, SplitPort& port) : m_clock(clock), m_port(port) {}

    void start()
    {
        m_clock.clear();
        m_port.clear();
        m_wall.start();
    }
    void stop() { m_wallMs = double(m_wall.nsecsElapsed()) / 1e6; }

    double wallMs() const { return m_wallMs; }
    double wireMs() const { return m_port.wireMs(); }
    double pausesMs() const { return double(m_clock.askedMs()); }
    double ownWorkMs() const { return m_wallMs - m_clock.sleptMs() - m_port.readingMs() - m_port.writingMs(); }

    // The split, one line per part, per unit (an article, a command) where `units` > 0.
    void print(const char* what, int units) const
    {
        auto each = [&](double ms) { return units > 0 ? ms / units : 0.0; };
        const double lateMs = m_clock.sleptMs() - pausesMs();
        std::printf("  %s, where the time went (%.0f ms wall):\n", what, m_wallMs);
        std::printf("    wire time          %9.0f ms  (%lld bytes both ways)\n", wireMs(),
                    static_cast<long long>(m_port.bytes()));
        std::printf("    prescribed pauses  %9.0f ms  (%lld pauses; woken late by %.0f ms in all)\n", pausesMs(),
                    static_cast<long long>(m_clock.sleeps()), lateMs);
        std::printf("    waiting for bytes  %9.0f ms  (the register's answers, its thinking, our bytes' wire)\n",
                    m_port.readingMs());
        std::printf("    writing            %9.0f ms\n", m_port.writingMs());
        std::printf("    own work           %9.0f ms  (%.3f ms per unit of %d)\n", ownWorkMs(), each(ownWorkMs()),
                    units);
    }

private:
    SplitClock& m_clock;
    SplitPort& m_port;
    QElapsedTimer m_wall;
    double m_wallMs = 0;
};

} // namespace tw::bench

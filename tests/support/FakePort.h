#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "FakeClock.h"
#include "link/Port.h"

namespace tw::test {

// A scripted register on the other end of the line. The test queues what the register sends,
// now or at a virtual time, or ties it to what the program writes; everything the program
// writes is recorded. A read with nothing to deliver moves the clock by its time-out.
class FakePort : public link::Port
{
public:
    using OpenHook = std::function<bool(FakePort&, const QString& device, int speed)>;
    using WriteHook = std::function<void(FakePort&, const QByteArray& written)>;

    explicit FakePort(FakeClock& clock) : m_clock(clock) {}

    // --- the register's side -------------------------------------------------------------
    void send(const QByteArray& bytes) { m_input += bytes; }
    // Bytes that arrive at the given virtual time.
    void sendAt(std::int64_t timeMs, const QByteArray& bytes);
    // After the program writes bytes containing `trigger`, the register sends `reply`. Each
    // reaction fires `times` times (-1: always); reactions are tried in the order given.
    void reply(const QByteArray& trigger, const QByteArray& reply, int times = 1);
    // Called for every write after the reactions.
    void setWriteHook(WriteHook hook) { m_writeHook = std::move(hook); }
    // Decides whether an open succeeds (default: always); may queue what the register sends.
    void setOpenHook(OpenHook hook) { m_openHook = std::move(hook); }
    // What lastOpenFailure() tells about the open being made (called from the open hook).
    void setOpenFailure(link::OpenFailure failure) { m_openFailure = std::move(failure); }
    // A write that gives up after this many bytes (-1: no limit).
    void setWriteLimit(int bytes) { m_writeLimit = bytes; }
    void clearInput() { m_input.clear(); }
    // The line changes speed without closing, as a network server's does: each change runs the
    // open hook again with the new speed.
    void setChangesSpeed(bool changes) { m_changesSpeed = changes; }

    // --- what the program did ------------------------------------------------------------
    const QByteArray& written() const { return m_written; }
    const QList<QByteArray>& writes() const { return m_writes; }
    int crCount() const { return int(m_written.count('\r')); }
    const QList<QPair<QString, int>>& opens() const { return m_opens; }
    const QList<int>& speedChanges() const { return m_speedChanges; }
    int reads() const { return m_reads; }
    int timeouts() const { return m_timeouts; }
    qsizetype pendingInput() const { return m_input.size(); }

    // --- link::Port ----------------------------------------------------------------------
    bool open(const QString& devicePath, int speed) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    int speed() const override { return m_speed; }
    link::OpenFailure lastOpenFailure() const override { return m_openFailure; }
    int write(const QByteArray& bytes, int timeoutMs) override;
    std::optional<char> readByte(int timeoutMs) override;
    bool canChangeSpeed() const override { return m_open && m_changesSpeed; }
    bool changeSpeed(int speed) override;

private:
    struct Reaction
    {
        QByteArray trigger;
        QByteArray reply;
        int times;
    };
    struct Arrival
    {
        std::int64_t at;
        QByteArray bytes;
    };

    void deliverArrivals(std::int64_t until);

    FakeClock& m_clock;
    QByteArray m_input;
    QList<Arrival> m_arrivals;
    QList<Reaction> m_reactions;
    WriteHook m_writeHook;
    OpenHook m_openHook;
    int m_writeLimit = -1;
    bool m_open = false;
    int m_speed = 0;
    link::OpenFailure m_openFailure;
    QByteArray m_written;
    QList<QByteArray> m_writes;
    QList<QPair<QString, int>> m_opens;
    QString m_device;
    bool m_changesSpeed = false;
    QList<int> m_speedChanges;
    int m_reads = 0;
    int m_timeouts = 0;
};

} // namespace tw::test

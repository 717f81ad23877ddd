/*
 * Plays the register's side of a line on virtual time. Scripted bytes wait in a time-sorted queue
 * until a read's clock reaches them. Each write is recorded and may queue a reply. Opens and speed
 * changes ask an optional hook. Both open and changeSpeed first drop unread input and any earlier
 * open failure, so the hook decides afresh what the register sends and why an open fails.
 */
#include "FakePort.h"

#include <algorithm>

namespace tw::test {

void FakePort::sendAt(std::int64_t timeMs, const QByteArray& bytes)
{
    m_arrivals.append({timeMs, bytes});
    // stable_sort keeps bytes scheduled for the same time in the order they were queued.
    std::stable_sort(m_arrivals.begin(), m_arrivals.end(),
                     [](const Arrival& a, const Arrival& b) { return a.at < b.at; });
}

void FakePort::reply(const QByteArray& trigger, const QByteArray& reply, int times)
{
    m_reactions.append({trigger, reply, times});
}

bool FakePort::open(const QString& devicePath, int speed)
{
    m_opens.append({devicePath, speed});
    m_input.clear();
    m_openFailure = {};
    if (m_openHook && !m_openHook(*this, devicePath, speed))
        return false;
    m_open = true;
    m_speed = speed;
    m_device = devicePath;
    return true;
}

bool FakePort::changeSpeed(int speed)
{
    if (!canChangeSpeed())
        return false;
    m_speedChanges.append(speed);
    m_input.clear();
    m_openFailure = {};
    // A refused speed change leaves the port closed, and m_speed keeps the old value.
    if (m_openHook && !m_openHook(*this, m_device, speed)) {
        m_open = false;
        return false;
    }
    m_speed = speed;
    return true;
}

int FakePort::write(const QByteArray& bytes, int timeoutMs)
{
    if (!m_open)
        return 0;
    QByteArray sent = bytes;
    if (m_writeLimit >= 0 && sent.size() > m_writeLimit) {
        sent.truncate(m_writeLimit);
        // When the limit cuts the write short, the clock moves by the whole time-out, like a write
        // that waited and gave up.
        m_clock.advance(timeoutMs);
    }
    m_written += sent;
    m_writes.append(sent);
    for (Reaction& r : m_reactions) {
        // Only the first reaction that matches and has uses left fires for a write. A count of 0
        // is spent, and a negative count never runs out.
        if (r.times != 0 && sent.contains(r.trigger)) {
            m_input += r.reply;
            if (r.times > 0)
                --r.times;
            break;
        }
    }
    if (m_writeHook)
        m_writeHook(*this, sent);
    return int(sent.size());
}

void FakePort::deliverArrivals(std::int64_t until)
{
    while (!m_arrivals.isEmpty() && m_arrivals.front().at <= until)
        m_input += m_arrivals.takeFirst().bytes;
}

std::optional<char> FakePort::readByte(int timeoutMs)
{
    ++m_reads;
    deliverArrivals(m_clock.nowMs());
    // With nothing waiting but an arrival inside the time-out, the clock jumps just to that
    // arrival. For example, at time 100 with a time-out of 500 and an arrival at 250, the read
    // returns a byte at 250 rather than timing out at 600.
    if (m_open && m_input.isEmpty() && !m_arrivals.isEmpty() && m_arrivals.front().at <= m_clock.nowMs() + timeoutMs) {
        m_clock.advance(m_arrivals.front().at - m_clock.nowMs());
        deliverArrivals(m_clock.nowMs());
    }
    if (!m_open || m_input.isEmpty()) {
        ++m_timeouts;
        m_clock.advance(timeoutMs);
        return std::nullopt;
    }
    const char c = m_input.front();
    m_input.remove(0, 1);
    return c;
}

} // namespace tw::test

#pragma once

#include <QByteArray>

#include <optional>

namespace tw::emu {

// Data the program has left unread this long is dropped: what a closed port would never have
// received.
inline constexpr qint64 kStaleOutputMs = 3000;

// One direction of the serial line at the register's speed: bytes handed to it arrive one
// after the other, each 10 bit times (start bit, 8 data bits, stop bit) after the one before,
// the first 10 bit times after the line is free. A speed of 0 delivers at once.
class WireDirection
{
public:
    explicit WireDirection(int bitsPerSecond) : m_speed(bitsPerSecond) {}

    void push(const QByteArray& bytes, qint64 nowUs);
    // The bytes whose stop bit has passed by `nowUs`.
    QByteArray take(qint64 nowUs);
    // When the next byte will have arrived; nothing when none is on the way.
    std::optional<qint64> nextArrivalUs() const;
    // Whatever was on the way is lost and the line is free at once (a reopened port).
    void clear()
    {
        m_bytes.clear();
        m_startUs = m_freeUs = 0;
    }
    bool empty() const { return m_bytes.isEmpty(); }
    // When the last byte handed over will have arrived (in the past once the line is idle).
    qint64 freeUs() const { return m_freeUs; }

    // Time on the wire for `count` bytes.
    qint64 wireUs(qint64 count) const { return m_speed > 0 ? count * 10'000'000 / m_speed : 0; }

private:
    int m_speed;
    QByteArray m_bytes;   // on the way
    qint64 m_startUs = 0; // when the first of them started
    qint64 m_freeUs = 0;  // when the line is free after all of them
};

} // namespace tw::emu

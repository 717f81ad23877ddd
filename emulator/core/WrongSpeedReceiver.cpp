#include "WrongSpeedReceiver.h"

#include <numeric>
#include <vector>

namespace tw::emu {

namespace {

// The sender's line level, one entry per bit time.
std::vector<bool> lineBits(const QByteArray& bytes)
{
    std::vector<bool> bits;
    bits.reserve(static_cast<size_t>(bytes.size()) * 10);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        bits.push_back(false);
        for (int i = 0; i < 8; ++i)
            bits.push_back(((byte >> i) & 1) != 0);
        bits.push_back(true);
    }
    return bits;
}

} // namespace

WrongSpeedReceiver::WrongSpeedReceiver(int sentBps, int receivedBps)
{
    const qint64 common = std::gcd(qint64(sentBps), qint64(receivedBps));
    // A bit lasts 1/bps: the slower side's bit is the longer one.
    m_sentBit = 2 * (receivedBps / common);
    m_receivedBit = 2 * (sentBps / common);
}

QByteArray WrongSpeedReceiver::receive(const QByteArray& sent) const
{
    const std::vector<bool> bits = lineBits(sent);
    const auto count = static_cast<qint64>(bits.size());
    const auto level = [&](qint64 t) {
        const qint64 k = t / m_sentBit;
        return t < 0 || k >= count || bits[static_cast<size_t>(k)];
    };
    // The first fall of the line at or after `from`: a 0 bit after a 1 (or after the idle
    // line before the burst).
    const auto nextFall = [&](qint64 from) -> qint64 {
        for (qint64 k = (from + m_sentBit - 1) / m_sentBit; k < count; ++k) {
            if (!bits[static_cast<size_t>(k)] && (k == 0 || bits[static_cast<size_t>(k - 1)]))
                return k * m_sentBit;
        }
        return -1;
    };

    QByteArray received;
    const qint64 half = m_receivedBit / 2;
    for (qint64 fall = nextFall(0); fall >= 0;) {
        const qint64 startMiddle = fall + half;
        if (level(startMiddle)) { // too short for a start bit
            fall = nextFall(startMiddle);
            continue;
        }
        unsigned char byte = 0;
        for (int i = 0; i < 8; ++i) {
            if (level(startMiddle + (i + 1) * m_receivedBit))
                byte |= static_cast<unsigned char>(1u << i);
        }
        const qint64 stopMiddle = startMiddle + 9 * m_receivedBit;
        received.append(level(stopMiddle) ? static_cast<char>(byte) : '\0');
        fall = nextFall(stopMiddle);
    }
    return received;
}

QByteArray acrossTheLine(const QByteArray& bytes, int sentBps, int receivedBps)
{
    if (bytes.isEmpty() || sentBps == receivedBps)
        return bytes;
    if (sentBps <= 0 || receivedBps <= 0)
        return {}; // a speed the pty reports as unknown: nothing is read as anything
    return WrongSpeedReceiver(sentBps, receivedBps).receive(bytes);
}

} // namespace tw::emu

#pragma once

#include <QByteArray>

namespace tw::emu {

// What a UART receiving at one speed makes of bytes sent at another, bit by bit: the sender
// puts out 8N1 frames back to back (start bit 0, 8 data bits least significant first, stop
// bit 1) and the line idles at 1 around them. The receiver waits for a fall of the line,
// checks the start bit in its middle (a 1 there was a glitch), samples the 8 data bits and
// the stop bit in the middle of its own bit times, and hands over the byte; a 0 where the
// stop bit belongs is a framing error, which it hands over as 0x00. After a frame it waits
// for the next fall, so a line held low gives no more bytes until it rises again.
class WrongSpeedReceiver
{
public:
    // Both speeds in bits per second, above 0.
    WrongSpeedReceiver(int sentBps, int receivedBps);

    // The bytes received from one burst sent back to back, with idle line before and after.
    QByteArray receive(const QByteArray& sent) const;

private:
    // Time runs in units in which both bit times are whole and even, so mid-bit instants
    // are whole too.
    qint64 m_sentBit;
    qint64 m_receivedBit;
};

// What the receiving side's UART makes of a burst sent at `sentBps`: the bytes themselves at the
// same speed, nothing when either speed is unknown (0), else what WrongSpeedReceiver reads.
QByteArray acrossTheLine(const QByteArray& bytes, int sentBps, int receivedBps);

} // namespace tw::emu

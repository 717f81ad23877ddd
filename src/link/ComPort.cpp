#include "link/ComPort.h"

#include <algorithm>
#include <utility>

#include "link/PortNames.h"

namespace tw::link {

namespace {

constexpr char CR = '\r';
constexpr char FrameStart = '|';
constexpr char FrameStartAlt = 0x1E;

bool isNoiseStart(char c)
{
    return c == 0x02 || c == 0x03 || c == 0x04 || c == 0x08;
}

bool isFramed(const QByteArray& reply)
{
    return !reply.isEmpty() && (reply[0] == FrameStart || reply[0] == FrameStartAlt);
}

int frameLength(const QByteArray& reply)
{
    const auto low = static_cast<unsigned char>(reply[1]);
    const auto high = static_cast<unsigned char>(reply[2]);
    return static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
}

} // namespace

ComPort::Opening ComPort::openPort(const QString& name, int speed)
{
    if (isOpen())
        return Opening::AlreadyOpen;
    const QString device = deviceForPortName(name);
    if (device.isEmpty() || !m_port.open(device, speed))
        return Opening::Failed;
    m_lookahead.reset();
    m_portName = name;
    m_speed = speed;
    m_devicePath = device;
    return Opening::Opened;
}

bool ComPort::changeSpeed(int speed)
{
    if (!isOpen() || !m_port.canChangeSpeed())
        return false;
    m_lookahead.reset();
    if (!m_port.changeSpeed(speed)) {
        closePort();
        return false;
    }
    m_speed = speed;
    return true;
}

void ComPort::closePort()
{
    if (!isOpen())
        return;
    m_port.close();
    m_lookahead.reset();
    m_portName.clear();
    m_devicePath.clear();
}

LinkStatus ComPort::writeCarriageReturn(int timeoutMs)
{
    return m_port.write(QByteArray(1, CR), timeoutMs) == 1 ? LinkStatus::Done : LinkStatus::Failed;
}

std::optional<char> ComPort::nextByte(int timeoutMs)
{
    if (m_lookahead)
        return std::exchange(m_lookahead, std::nullopt);
    if (!m_interrupt)
        return m_port.readByte(timeoutMs);
    // Waited in slices, so that a raised flag ends the wait soon.
    constexpr int SliceMs = 20;
    for (int left = timeoutMs; left > 0 && !interrupted(); left -= SliceMs) {
        if (const std::optional<char> got = m_port.readByte(std::min(left, SliceMs)))
            return got;
    }
    return std::nullopt;
}

bool ComPort::inputWaiting()
{
    if (!m_lookahead) {
        // Three characters of ten bits, so that a byte on its way when the program looked counts.
        const int settleMs = m_speed > 0 ? std::max(2, (30'000 + m_speed - 1) / m_speed) : 2;
        m_lookahead = m_port.readByte(settleMs);
    }
    return m_lookahead.has_value();
}

int ComPort::frameBudgetMs(int payloadLength) const
{
    const qint64 speed = m_speed > 0 ? m_speed : 1200;
    const qint64 lineUs = qint64(payloadLength + 4) * 10'000'000 / speed;
    return int(lineUs * FrameTimeSharePercent / 100 / 1000) + FrameSlackMs;
}

ReadResult ComPort::readOneReply(int maxLength, int byteTimeoutMs)
{
    QByteArray reply;
    bool skipping = false;
    int dropped = 0;
    int payloadLength = 0;
    bool lengthKnown = false;
    std::optional<std::int64_t> frameDeadline;
    while (reply.size() < maxLength) {
        if (interrupted())
            return {LinkStatus::Interrupted, {}};
        int timeoutMs = byteTimeoutMs;
        if (frameDeadline) {
            // A record cut short on the line is followed by the register's polls and version
            // lines, which would fill it up to its length: one that takes far longer than the
            // line needs for it is broken, and dropped like one that timed out.
            const std::int64_t left = *frameDeadline - m_clock->nowMs();
            if (left <= 0)
                return {LinkStatus::TimedOut, {}};
            timeoutMs = int(std::min<std::int64_t>(timeoutMs, left));
        }
        const std::optional<char> got = nextByte(timeoutMs);
        if (!got) // what came before the time-out is dropped
            return {interrupted() ? LinkStatus::Interrupted : LinkStatus::TimedOut, {}};
        const char c = *got;
        if (skipping) {
            if (c != FrameStartAlt && c != CR) {
                // What a port makes of a register at another speed can keep the filter busy
                // for ever, a burst at a time inside the byte time-out. Once it has dropped as
                // many bytes as the whole reply may hold, nothing readable is coming.
                if (++dropped >= maxLength)
                    return {LinkStatus::TimedOut, {}};
                continue;
            }
            skipping = false;
        } else if (reply.isEmpty() && isNoiseStart(c)) {
            skipping = true;
            ++dropped;
            continue;
        }
        reply.append(c);
        if (reply.size() >= maxLength)
            break;
        if (!isFramed(reply)) {
            if (c == CR)
                break;
            continue;
        }
        // Framed record: a CR inside the payload is data; only the CR after it ends the record.
        if (!lengthKnown && reply.size() >= 3) {
            payloadLength = frameLength(reply);
            lengthKnown = true;
            if (m_clock && payloadLength >= 0)
                frameDeadline = m_clock->nowMs() + frameBudgetMs(payloadLength);
        }
        // The CR that ends a record comes right after its payload; any other byte there means
        // the record was cut short and what followed it was taken for its payload.
        if (lengthKnown && payloadLength >= 0 && reply.size() == payloadLength + 4 && c != CR)
            return {LinkStatus::TimedOut, {}};
        if (c == CR && lengthKnown && reply.size() > payloadLength + 3)
            break;
    }
    return {LinkStatus::Done, reply};
}

ReadResult ComPort::readReply(ReadMode mode, int maxLength, int byteTimeoutMs)
{
    maxLength = std::max(maxLength, 1);
    if (mode != ReadMode::Idle)
        return readOneReply(maxLength, byteTimeoutMs);
    for (int line = 0; line <= MaxIdleLines; ++line) {
        ReadResult reply = readOneReply(maxLength, byteTimeoutMs);
        if (!reply.done())
            return reply;
        if (reply.bytes.size() == 1 && reply.bytes[0] == CR)
            return reply;
        writeCarriageReturn(WriteTimeoutMs);
    }
    return {LinkStatus::Failed, {}};
}

LinkStatus ComPort::writeLine(const QByteArray& line, int timeoutMs)
{
    qsizetype offset = 0;
    qsizetype counted = 0;
    for (;;) {
        const qsizetype rest = line.size() - offset;
        QByteArray piece = line.mid(offset, rest <= MaxPieceLength ? rest : MaxPieceLength - 1);
        const bool appended = piece.isEmpty() || piece.back() != CR;
        if (appended)
            piece.append(CR);
        const int written = m_port.write(piece, timeoutMs);
        if (written < piece.size())
            return LinkStatus::Failed;
        const qsizetype carried = piece.size() - (appended ? 1 : 0);
        offset += carried;
        if (offset >= line.size()) {
            counted += written;
            return counted >= line.size() ? LinkStatus::Done : LinkStatus::Failed;
        }
        const ReadResult ack = readReply(ReadMode::Plain, 30, PieceAckTimeoutMs);
        if (!ack.done() || ack.bytes != QByteArray(1, CR))
            return LinkStatus::Failed;
        counted += carried;
    }
}

} // namespace tw::link

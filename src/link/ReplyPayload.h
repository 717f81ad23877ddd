#pragma once

#include <QByteArray>
#include <algorithm>
#include <cstdint>

namespace tw::link {

// Little-endian numbers and byte runs at payload offsets of a framed reply ("|", two length
// bytes, payload, CR). Bytes the register did not send read as zero, so an accepted but short
// reply never reads past what was received.
namespace payload {

inline constexpr int HeaderBytes = 3;

// Payload bytes actually received: the declared length, but never past the reply's end, whose
// closing CR is not data.
inline qsizetype received(const QByteArray& reply)
{
    if (reply.size() <= HeaderBytes)
        return 0;
    const qsizetype declared = std::uint8_t(reply[1]) | (std::uint8_t(reply[2]) << 8);
    return std::min(declared, reply.size() - HeaderBytes);
}

inline std::uint8_t byteAt(const QByteArray& reply, int offset)
{
    return offset >= 0 && offset < received(reply) ? std::uint8_t(reply[HeaderBytes + offset]) : 0;
}
inline int int16At(const QByteArray& reply, int offset)
{
    return std::int16_t(std::uint16_t(byteAt(reply, offset) | (byteAt(reply, offset + 1) << 8)));
}
inline std::int64_t int32At(const QByteArray& reply, int offset)
{
    const std::uint32_t u = std::uint32_t(byteAt(reply, offset)) | (std::uint32_t(byteAt(reply, offset + 1)) << 8) |
                            (std::uint32_t(byteAt(reply, offset + 2)) << 16) |
                            (std::uint32_t(byteAt(reply, offset + 3)) << 24);
    return std::int32_t(u);
}
inline int uint24At(const QByteArray& reply, int offset)
{
    return byteAt(reply, offset) | (byteAt(reply, offset + 1) << 8) | (byteAt(reply, offset + 2) << 16);
}
// Up to `length` payload bytes from the offset, as far as the reply holds them.
inline QByteArray bytesAt(const QByteArray& reply, int offset, int length)
{
    if (offset < 0 || length <= 0 || offset >= received(reply))
        return {};
    return reply.mid(HeaderBytes + offset, std::min<qsizetype>(length, received(reply) - offset));
}

} // namespace payload
} // namespace tw::exchange

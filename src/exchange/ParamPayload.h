#pragma once

#include <QByteArray>
#include <cstdint>

namespace tw::exchange {

// Little-endian numbers and byte runs at payload offsets of a framed reply ("|", two length
// bytes, payload, CR). Bytes the register did not send read as zero, so an accepted but short
// reply never reads past what was received.
namespace payload {

inline constexpr int HeaderBytes = 3;

inline std::uint8_t byteAt(const QByteArray& reply, int offset)
{
    const qsizetype at = HeaderBytes + qsizetype(offset);
    return offset >= 0 && at < reply.size() ? std::uint8_t(reply[at]) : 0;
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
    const qsizetype at = HeaderBytes + qsizetype(offset);
    if (offset < 0 || length <= 0 || at >= reply.size())
        return {};
    return reply.mid(at, length);
}

} // namespace payload
} // namespace tw::exchange

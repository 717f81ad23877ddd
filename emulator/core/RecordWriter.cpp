/*
 * Serialises numbers into a growing byte buffer, low byte first, and frames finished payloads for
 * the line.
 */
#include "RecordWriter.h"

#include <cstddef>

namespace tw::emu {

void RecordWriter::i16(qint32 value)
{
    // Only the low 16 bits survive: 70000 goes out as 4464 (bytes 70 11), and -1 as FF FF.
    const auto v = static_cast<quint16>(static_cast<qint16>(value));
    u8(v);
    u8(v >> 8);
}

void RecordWriter::i32(qint32 value)
{
    const auto v = static_cast<quint32>(value);
    u8(v);
    u8(v >> 8);
    u8(v >> 16);
    u8(v >> 24);
}

void RecordWriter::u24(quint32 value)
{
    u8(value);
    u8(value >> 8);
    u8(value >> 16);
}

void RecordWriter::u48(qint64 value)
{
    const auto v = static_cast<quint64>(value);
    for (int shift = 0; shift < 48; shift += 8)
        u8(static_cast<unsigned>(v >> shift));
}

void RecordWriter::i64(qint64 value)
{
    const auto v = static_cast<quint64>(value);
    for (int shift = 0; shift < 64; shift += 8)
        u8(static_cast<unsigned>(v >> shift));
}

void RecordWriter::i16List(const std::vector<qint32>& values, int count)
{
    // Values past `count` are dropped, and a short list is padded with zeros.
    for (int i = 0; i < count; ++i)
        i16(static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0);
}

void RecordWriter::i32List(const std::vector<qint32>& values, int count)
{
    for (int i = 0; i < count; ++i)
        i32(static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0);
}

QByteArray frameRecord(const QByteArray& payload, char lead)
{
    QByteArray out;
    // The length counts the payload only: "abc" becomes '|' 03 00 'a' 'b' 'c' CR, and a 996-byte
    // payload makes 1000 bytes on the line.
    const auto length = static_cast<quint16>(payload.size());
    out.append(lead);
    out.append(static_cast<char>(length & 0xFF));
    out.append(static_cast<char>(length >> 8));
    out.append(payload);
    out.append(kCR);
    return out;
}

} // namespace tw::emu

#pragma once

#include <QByteArray>

#include <vector>

namespace tw::emu {

// Builds a reply payload: little-endian two's-complement numbers, one field after the other.
class RecordWriter
{
public:
    void u8(unsigned value) { m_bytes.append(static_cast<char>(value & 0xFF)); }
    void i16(qint32 value);
    void i32(qint32 value);
    void u24(quint32 value);
    void u48(qint64 value); // the low 48 bits
    void i64(qint64 value);
    void zeros(int count) { m_bytes.append(count, '\0'); }
    void bytes(const QByteArray& data) { m_bytes.append(data); }
    // `count` values of a per-group list; missing values go out as zero.
    void i16List(const std::vector<qint32>& values, int count);
    void i32List(const std::vector<qint32>& values, int count);

    const QByteArray& payload() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A framed record on the line: lead byte, 16-bit little-endian payload length, payload, CR.
QByteArray frameRecord(const QByteArray& payload, char lead = '|');

inline constexpr char kCR = '\r';
inline constexpr char kRecordLead = '|';
inline constexpr char kAltRecordLead = '\x1e';

} // namespace tw::emu

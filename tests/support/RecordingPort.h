#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include "link/Port.h"

namespace tw::test {

// A port that passes everything through to another and keeps what the program wrote, so a test
// over a real line can see the exact command lines.
class RecordingPort : public link::Port
{
public:
    explicit RecordingPort(link::Port& inner) : m_inner(inner) {}

    bool open(const QString& devicePath, int speed) override { return m_inner.open(devicePath, speed); }
    void close() override { m_inner.close(); }
    bool isOpen() const override { return m_inner.isOpen(); }
    int speed() const override { return m_inner.speed(); }
    int write(const QByteArray& bytes, int timeoutMs) override
    {
        m_written += bytes;
        return m_inner.write(bytes, timeoutMs);
    }
    std::optional<char> readByte(int timeoutMs) override
    {
        const std::optional<char> byte = m_inner.readByte(timeoutMs);
        if (byte)
            ++m_bytesRead;
        return byte;
    }

    qint64 bytesWritten() const { return m_written.size(); }
    qint64 bytesRead() const { return m_bytesRead; }

    // The lines written so far, empty lines (lone CRs) left out. A long line goes out in pieces
    // of 63 bytes and a CR; such pieces are joined again.
    QByteArrayList lines() const
    {
        QByteArrayList out;
        QByteArray pending;
        for (const QByteArray& piece : m_written.split('\r')) {
            pending += piece;
            if (piece.size() == kPieceData)
                continue;
            if (!pending.isEmpty())
                out << pending;
            pending.clear();
        }
        if (!pending.isEmpty())
            out << pending;
        return out;
    }
    void clear()
    {
        m_written.clear();
        m_bytesRead = 0;
    }

private:
    static constexpr int kPieceData = 63;

    link::Port& m_inner;
    QByteArray m_written;
    qint64 m_bytesRead = 0;
};

} // namespace tw::test

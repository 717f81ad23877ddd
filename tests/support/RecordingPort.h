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
    std::optional<char> readByte(int timeoutMs) override { return m_inner.readByte(timeoutMs); }

    // The lines written so far (pieces joined where a piece did not end a line are not told
    // apart: each CR ends one entry), empty lines (lone CRs) left out.
    QByteArrayList lines() const
    {
        QByteArrayList out;
        for (const QByteArray& line : m_written.split('\r'))
            if (!line.isEmpty())
                out << line;
        return out;
    }
    void clear() { m_written.clear(); }

private:
    link::Port& m_inner;
    QByteArray m_written;
};

} // namespace tw::test

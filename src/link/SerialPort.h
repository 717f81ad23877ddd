#pragma once

#include <QSerialPort>

#include "link/Port.h"

namespace tw::link {

// The real serial line, used synchronously: every wait is bounded, no event loop is needed.
class SerialPort : public Port
{
public:
    SerialPort();
    ~SerialPort() override;

    bool open(const QString& devicePath, int speed) override;
    void close() override;
    bool isOpen() const override;
    int speed() const override { return m_speed; }
    OpenFailure lastOpenFailure() const override { return m_openFailure; }
    int write(const QByteArray& bytes, int timeoutMs) override;
    std::optional<char> readByte(int timeoutMs) override;

private:
    QSerialPort m_port;
    int m_speed = 0;
    OpenFailure m_openFailure;
};

} // namespace tw::link

#pragma once

#include <memory>

#include "link/Port.h"

namespace tw::link {

// The port of the register's line as the user names it: a local serial device (/dev/ttyS0, a
// pseudo-terminal, a USB adapter), or a network serial server when the name is an address
// (rfc2217://HOST:PORT, tcp://HOST:PORT). Which one is decided at each open.
class LinePort : public Port
{
public:
    LinePort();
    ~LinePort() override;

    bool open(const QString& device, int speed) override;
    void close() override;
    bool isOpen() const override;
    int speed() const override;
    OpenFailure lastOpenFailure() const override;
    int write(const QByteArray& bytes, int timeoutMs) override;
    std::optional<char> readByte(int timeoutMs) override;
    void setNoteSink(NoteSink sink) override;
    QString lineFault() const override;
    bool canChangeSpeed() const override;
    bool changeSpeed(int speed) override;

private:
    Port& current() const;

    std::unique_ptr<Port> m_serial;
    std::unique_ptr<Port> m_network;
    bool m_usesNetwork = false;
    NoteSink m_noteSink;
};

} // namespace tw::link

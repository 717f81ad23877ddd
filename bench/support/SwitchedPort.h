#pragma once

#include "link/Port.h"

namespace tw::bench {

// Hands every call to one of two ports, so that one session is measured through both on the same
// link with the same pauses (plain and traced; a pseudo-terminal and a network server).
class SwitchedPort : public link::Port
{
public:
    explicit SwitchedPort(link::Port& to) : m_to(&to) {}
    void switchTo(link::Port& to) { m_to = &to; }

    bool open(const QString& devicePath, int speed) override { return m_to->open(devicePath, speed); }
    void close() override { m_to->close(); }
    bool isOpen() const override { return m_to->isOpen(); }
    int speed() const override { return m_to->speed(); }
    int write(const QByteArray& bytes, int timeoutMs) override { return m_to->write(bytes, timeoutMs); }
    std::optional<char> readByte(int timeoutMs) override { return m_to->readByte(timeoutMs); }

private:
    link::Port* m_to;
};

} // namespace tw::bench

#pragma once

#include "link/Clock.h"
#include "link/Port.h"

namespace tw::emu {

class VirtualRegister;

// What a port of the virtual line is open on.
enum class VirtualDevice
{
    None,
    Register,
    Silent, // a line on which nothing ever answers
};

// A serial port on the virtual register's line (or on one of its silent lines): its waits move
// the register's virtual clock instead of taking real time.
class VirtualPort : public link::Port
{
public:
    explicit VirtualPort(VirtualRegister& line) : m_line(line) {}
    ~VirtualPort() override;

    bool open(const QString& devicePath, int speed) override;
    void close() override;
    bool isOpen() const override { return m_device != VirtualDevice::None; }
    int speed() const override { return m_speed; }
    int write(const QByteArray& bytes, int timeoutMs) override;
    std::optional<char> readByte(int timeoutMs) override;

private:
    VirtualRegister& m_line;
    VirtualDevice m_device = VirtualDevice::None;
    int m_speed = 0;
};

// The virtual register's clock: sleeping serves the line until the time is up.
class VirtualClock : public link::Clock
{
public:
    explicit VirtualClock(VirtualRegister& line) : m_line(line) {}
    std::int64_t nowMs() const override;
    void sleepMs(int ms) override;

private:
    VirtualRegister& m_line;
};

} // namespace tw::emu

/*
 * Routes the port and clock interfaces to the VirtualRegister they were made on, taking its mutex
 * around each call into its *Locked methods. A port remembers which device it opened; a Silent one
 * never reaches the register except to let virtual time pass.
 */
#include "VirtualPort.h"

#include "VirtualRegister.h"

namespace tw::emu {

VirtualPort::~VirtualPort()
{
    close();
}

bool VirtualPort::open(const QString& devicePath, int speed)
{
    if (isOpen())
        return false;
    std::lock_guard lock(m_line.m_mutex);
    m_device = m_line.openLocked(devicePath, speed);
    m_speed = isOpen() ? speed : 0;
    return isOpen();
}

void VirtualPort::close()
{
    if (!isOpen())
        return;
    std::lock_guard lock(m_line.m_mutex);
    // Only a port on the register frees the register's line; a silent line holds nothing to free.
    if (m_device == VirtualDevice::Register)
        m_line.closeLocked();
    m_device = VirtualDevice::None;
    m_speed = 0;
}

int VirtualPort::write(const QByteArray& bytes, int /*timeoutMs*/)
{
    if (m_device == VirtualDevice::None)
        return 0;
    if (m_device == VirtualDevice::Silent)
        return int(bytes.size()); // taken by a line that leads nowhere
    std::lock_guard lock(m_line.m_mutex);
    return m_line.writeLocked(bytes);
}

std::optional<char> VirtualPort::readByte(int timeoutMs)
{
    if (m_device == VirtualDevice::None)
        return std::nullopt;
    std::lock_guard lock(m_line.m_mutex);
    if (m_device == VirtualDevice::Silent) {
        // A silent read spends its whole time-out in virtual time, with the register still being
        // served meanwhile, and then gives nothing.
        m_line.sleepLocked(timeoutMs);
        return std::nullopt;
    }
    return m_line.readLocked(timeoutMs);
}

std::int64_t VirtualClock::nowMs() const
{
    std::lock_guard lock(m_line.m_mutex);
    return m_line.nowMsLocked();
}

void VirtualClock::sleepMs(int ms)
{
    std::lock_guard lock(m_line.m_mutex);
    m_line.sleepLocked(ms);
}

} // namespace tw::emu

/*
 * Picks, at each open, a SerialPort or a NetworkPort by the scheme of the device name and forwards
 * every call to the one picked last. Each kind is created on first need and then kept, so
 * reopening reuses it. The note sink is stored and handed both to existing ports and to ones
 * created later. Calls that reach current() check isOpen() first, because the pointer picked may
 * still be null.
 */
#include "link/network/LinePort.h"

#include "link/SerialPort.h"
#include "link/network/NetworkAddress.h"
#include "link/network/NetworkPort.h"

namespace tw::link {

LinePort::LinePort() = default;

LinePort::~LinePort() = default;

Port& LinePort::current() const
{
    // The pointer picked must exist; callers make sure of this through isOpen() or a successful
    // creation.
    return m_usesNetwork ? *m_network : *m_serial;
}

bool LinePort::open(const QString& device, int speed)
{
    // Closes both ports, so at most one is ever open.
    close();
    m_usesNetwork = looksLikeNetworkAddress(device);
    std::unique_ptr<Port>& port = m_usesNetwork ? m_network : m_serial;
    if (!port) {
        if (m_usesNetwork)
            port = std::make_unique<NetworkPort>();
        else
            port = std::make_unique<SerialPort>();
        // A port created after setNoteSink() still gets the sink.
        port->setNoteSink(m_noteSink);
    }
    return port->open(device, speed);
}

void LinePort::close()
{
    for (Port* port : {m_serial.get(), m_network.get()})
        if (port)
            port->close();
}

bool LinePort::isOpen() const
{
    return (m_serial && m_serial->isOpen()) || (m_network && m_network->isOpen());
}

int LinePort::speed() const
{
    return isOpen() ? current().speed() : 0;
}

OpenFailure LinePort::lastOpenFailure() const
{
    // Before any open, the picked pointer can be null, and then the failure is empty.
    const std::unique_ptr<Port>& port = m_usesNetwork ? m_network : m_serial;
    return port ? port->lastOpenFailure() : OpenFailure{};
}

int LinePort::write(const QByteArray& bytes, int timeoutMs)
{
    return isOpen() ? current().write(bytes, timeoutMs) : 0;
}

std::optional<char> LinePort::readByte(int timeoutMs)
{
    if (!isOpen())
        return std::nullopt;
    return current().readByte(timeoutMs);
}

void LinePort::setNoteSink(NoteSink sink)
{
    m_noteSink = std::move(sink);
    for (Port* port : {m_serial.get(), m_network.get()})
        if (port)
            port->setNoteSink(m_noteSink);
}

QString LinePort::lineFault() const
{
    return isOpen() ? current().lineFault() : QString();
}

bool LinePort::canChangeSpeed() const
{
    return isOpen() && current().canChangeSpeed();
}

bool LinePort::changeSpeed(int speed)
{
    return isOpen() && current().changeSpeed(speed);
}

} // namespace tw::link

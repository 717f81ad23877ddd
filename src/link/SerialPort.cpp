#include "link/SerialPort.h"

#include <QDeadlineTimer>

namespace tw::link {

SerialPort::SerialPort() = default;

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::open(const QString& devicePath, int speed)
{
    close();
    m_openFailure = {};
    m_port.setPortName(devicePath);
    if (!m_port.open(QIODevice::ReadWrite)) {
        // Qt reports a port in use and a port refused alike; the device's own rights tell them apart.
        m_openFailure = checkDeviceAccess(devicePath);
        return false;
    }
    const bool settled = m_port.setBaudRate(speed) && m_port.setDataBits(QSerialPort::Data8) &&
                         m_port.setParity(QSerialPort::NoParity) &&
                         m_port.setStopBits(QSerialPort::OneStop) &&
                         m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!settled) {
        m_port.close();
        return false;
    }
    // The register must not see DTR or RTS driven. A pseudo-terminal has no modem lines, so a
    // refusal here is not an error.
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    // A real port starts with empty buffers: what a line delivered while nobody had it open is
    // gone. A pseudo-terminal keeps it, so it is thrown away here as the port's driver would.
    m_port.clear(QSerialPort::AllDirections);
    m_port.clearError();
    m_speed = speed;
    return true;
}

void SerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool SerialPort::isOpen() const
{
    return m_port.isOpen();
}

int SerialPort::write(const QByteArray& bytes, int timeoutMs)
{
    if (!m_port.isOpen())
        return 0;
    const qint64 queued = m_port.write(bytes);
    if (queued < 0)
        return 0;
    QDeadlineTimer deadline(timeoutMs);
    while (m_port.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_port.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
    const qint64 left = m_port.bytesToWrite();
    if (left > 0) {
        // Give up on the rest so nothing stays queued past this call.
        m_port.clear(QSerialPort::Output);
        return int(queued - left);
    }
    m_port.flush();
    return int(queued);
}

std::optional<char> SerialPort::readByte(int timeoutMs)
{
    if (!m_port.isOpen())
        return std::nullopt;
    QDeadlineTimer deadline(timeoutMs);
    while (m_port.bytesAvailable() == 0) {
        if (deadline.hasExpired() || !m_port.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    char c = 0;
    if (m_port.getChar(&c))
        return c;
    return std::nullopt;
}

} // namespace tw::link

#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <memory>

#include "link/Port.h"
#include "link/network/NetworkAddress.h"

class QTcpSocket;

namespace tw::link {

class ComPortNegotiation;

// The register's line behind a network serial server (rfc2217:// or tcp://), used synchronously
// like the serial port: every wait is bounded, no event loop is needed. The socket lives on the
// thread that opens the port.
//
// Opening connects, and over RFC 2217 agrees the Telnet options and sets the line (8N1, no flow
// control, the speed) and checks the server's answers; the burst that follows the line's setting
// is thrown away, as a serial port's driver empties its buffers at open (the server's device
// keeps what came while it was closed, and bytes sent at the old speed can still come after the
// server's answer). A connection that is lost
// is the pulled cable: reads wait out their time, writes send nothing, lineFault() says what
// happened, and the port connects again at most once a second, so the line comes back when the
// server does.
class NetworkPort : public Port
{
public:
    static constexpr int ConnectTimeoutMs = 3000;
    static constexpr int SpeedAnswerTimeoutMs = 2000;
    static constexpr int SettleQuietMs = 20;
    static constexpr int SettleMinMs = 150;
    static constexpr int SettleMaxMs = 500;
    static constexpr int ReconnectIntervalMs = 1000;
    static constexpr int CloseTimeoutMs = 500;
    static constexpr int BusyAttempts = 5;
    static constexpr int BusyPauseMs = 200;
    static constexpr int ReadBufferBytes = 16384;
    // The most a serial line can carry, with room for bursts: 4 x 115200 bit/s, plus 64 KiB.
    static constexpr int FloodBytesPerMs = 46;
    static constexpr int FloodSlackBytes = 65536;

    NetworkPort();
    ~NetworkPort() override;

    bool open(const QString& address, int speed) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    int speed() const override { return m_speed; }
    OpenFailure lastOpenFailure() const override { return m_openFailure; }
    int write(const QByteArray& bytes, int timeoutMs) override;
    std::optional<char> readByte(int timeoutMs) override;
    void setNoteSink(NoteSink sink) override { m_noteSink = std::move(sink); }
    QString lineFault() const override;
    bool canChangeSpeed() const override;
    bool changeSpeed(int speed) override;

private:
    // Connects and sets the line within the deadline (and the port's own time-outs); on failure
    // returns why, with the socket gone.
    QString connectToServer(QDeadlineTimer deadline);
    QString connectOnce(QDeadlineTimer deadline, bool& closedAtOnce);
    // Asks for the line's settings at m_speed (after `before`) and waits for the answer; returns
    // what went wrong, if anything.
    QString setLine(const QByteArray& before, QDeadlineTimer deadline);
    // Waits up to the time for bytes from the server and decodes them; false when none came.
    bool receive(int timeoutMs);
    // Hands the server's bytes to the line's data; false when the server broke the rules.
    bool decode(const QByteArray& raw);
    bool sendRaw(const QByteArray& raw, int timeoutMs);
    void settle(QDeadlineTimer deadline);
    void lose(const QString& reason);
    void dropSocket();
    bool connected() const;
    void reconnectWhenDue(QDeadlineTimer deadline);
    void note(const QString& text);
    void passNotes();
    QString faultText(const QString& reason) const;

    NetworkAddress m_address;
    int m_speed = 0;
    bool m_open = false;
    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<ComPortNegotiation> m_negotiation; // over RFC 2217
    QByteArray m_input;          // the line's data not yet read
    qsizetype m_inputRead = 0;
    QElapsedTimer m_connectedFor;
    qint64 m_receivedBytes = 0;  // from the server since the connection began
    QElapsedTimer m_sinceReconnect;
    OpenFailure m_openFailure;
    QString m_lossReason; // why the connection is gone, while it is
    NoteSink m_noteSink;
};

} // namespace tw::link

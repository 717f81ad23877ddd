#pragma once

#include <QProcess>
#include <QString>

namespace tw::test {

// ser2net on the loopback address in front of a serial device (the emulator's pseudo-terminal):
// the network serial server a dealer's registers hang on, started and stopped by a test.
class SerialServerProcess
{
public:
    enum class Protocol
    {
        Rfc2217, // Telnet with the COM-PORT-OPTION: the client sets the line's speed
        RawTcp,  // the line's bytes as they are, at the configured speed
    };

    struct Options
    {
        Protocol protocol = Protocol::Rfc2217;
        int lineSpeed = 19200; // the speed ser2net opens the line at
        bool banner = false;   // greet each client with a text on the line, as Debian's example does
    };

    ~SerialServerProcess();

    // Whether ser2net is installed.
    static bool available();

    // Starts ser2net for `device` (a link is followed to its device) and waits until it listens.
    bool start(const QString& device, const Options& options);
    // "rfc2217://127.0.0.1:PORT" or "tcp://127.0.0.1:PORT?speed=N".
    QString address() const;
    quint16 port() const { return m_port; }

    void kill();   // the server dies: its connections end at once
    void pause();  // the server stops: its connections stay, and nothing answers
    void resume();
    void stop();
    QString output(); // what ser2net printed (its log)

private:
    bool listening() const;

    QProcess m_process;
    Options m_options;
    quint16 m_port = 0;
    QString m_config;
};

// A loopback TCP port on which nothing listens (the system's choice of a free one).
quint16 unusedLoopbackPort();

} // namespace tw::test

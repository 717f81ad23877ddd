#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

#include "link/network/TelnetStream.h"

namespace tw::link {

// The program's side of an RFC 2217 connection: the Telnet options it agrees to, the line
// settings it asks for, and the check of every answer the server gives. Bytes in, bytes out; the
// socket is someone else's.
//
// The program will speak COM-PORT-OPTION and asks both sides to send binary without go-ahead;
// anything else the server offers or asks for is refused (echo included: the register's bytes
// must not come back). Each option changes state once per request (RFC 1143's rule), so two
// sides cannot answer each other for ever; a server that keeps negotiating is stopped.
class ComPortNegotiation
{
public:
    // Requests and answers of the COM-PORT-OPTION (the server's answer: the request plus 100).
    enum ComPortCommand : unsigned char {
        SetBaudRate = 1,
        SetDataSize = 2,
        SetParity = 3,
        SetStopSize = 4,
        SetControl = 5,
        ServerAnswer = 100,
    };
    enum LineValue : unsigned char {
        DataBits8 = 8,
        NoParity = 1,
        OneStopBit = 1,
        NoFlowControl = 1,
        DtrOff = 9,
        RtsOff = 12,
    };
    // Option commands one connection may take before the server counts as flooding.
    static constexpr int MaxNegotiations = 64;

    // What the program says first.
    QByteArray greeting();
    // 8 data bits, no parity, one stop bit, no flow control, DTR and RTS off, then the speed:
    // the speed's answer comes last and says the line is set.
    QByteArray lineSettings(int speed);

    // Takes bytes from the server: the line's data goes to `data`, what must be answered to
    // `reply`. False once the server broke the protocol or answered what was not asked (error()).
    bool take(QByteArrayView fromServer, QByteArray& data, QByteArray& reply);

    bool comPortAgreed() const { return m_us[telnet::ComPort].enabled; }
    bool comPortRefused() const { return m_comPortRefused; }
    bool awaitingSpeed() const { return m_askedSpeed != 0; }
    // The speed the server said it set, once it answered the last request.
    std::optional<int> speedSet() const { return m_speedSet; }
    const QString& error() const { return m_error; }
    bool failed() const { return !m_error.isEmpty(); }

    // What happened since the last call, for the line trace: "server WILL BINARY", ...
    QStringList takeNotes() { return std::exchange(m_notes, {}); }

private:
    struct OptionSide
    {
        bool enabled = false;
        bool asked = false; // a request of ours is waiting for its answer
    };

    void negotiate(const TelnetEvent& event, QByteArray& reply);
    void answerComPort(const TelnetEvent& event);
    void fail(const QString& message);

    TelnetDecoder m_decoder;
    std::array<OptionSide, 256> m_us{};  // options the program performs (WILL/WONT, asked by DO/DONT)
    std::array<OptionSide, 256> m_him{}; // options the server performs (asked by our DO/DONT)
    int m_negotiations = 0;
    bool m_comPortRefused = false;
    int m_askedSpeed = 0;
    std::optional<int> m_speedSet;
    QStringList m_notes;
    QString m_error;
};

// The name of a Telnet option or command for the trace ("BINARY", "COM-PORT-OPTION", "option 7").
QString telnetOptionName(unsigned char option);

} // namespace tw::link

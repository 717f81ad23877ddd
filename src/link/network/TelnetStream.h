#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace tw::link {

// The Telnet bytes a network serial server mixes into the line's data (RFC 854, 855, 2217).
namespace telnet {
enum Command : unsigned char {
    SE = 240,  // end of a subnegotiation
    NOP = 241,
    SB = 250,  // start of a subnegotiation
    WILL = 251,
    WONT = 252,
    DO = 253,
    DONT = 254,
    IAC = 255, // "interpret as command"; doubled, a data byte 255
};
enum Option : unsigned char {
    Binary = 0,
    Echo = 1,
    SuppressGoAhead = 3,
    ComPort = 44,
};
} // namespace telnet

// One thing the server said besides the line's data.
struct TelnetEvent
{
    enum class Kind
    {
        Will,
        Wont,
        Do,
        Dont,
        Subnegotiation, // IAC SB code payload IAC SE
        Command,        // any other two-byte command (IAC NOP, IAC BRK, ...)
    };
    Kind kind = Kind::Command;
    unsigned char code = 0; // the option, or the command byte of a Command
    QByteArray payload;     // a subnegotiation's bytes after its option, 255s undoubled

    bool operator==(const TelnetEvent&) const = default;
};

// Splits what a Telnet server sends into the line's data and the server's commands. The stream
// may be cut anywhere: a command split between two reads is completed by the next. A stream that
// breaks the protocol (a subnegotiation longer than any the line needs, a command byte that is
// no command) stops the decoder for good: a server that sends it is not to be trusted with the
// register's bytes.
class TelnetDecoder
{
public:
    static constexpr int MaxSubnegotiationBytes = 64; // the longest answer we await has 5

    // Appends the line's data to `data` and the commands to `events`, in the order they came.
    // False once the stream has broken the protocol (then error() says how).
    bool feed(QByteArrayView bytes, QByteArray& data, QList<TelnetEvent>& events);

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    enum class State
    {
        Data,
        Command,      // after IAC
        Option,       // after IAC WILL/WONT/DO/DONT
        SubOption,    // after IAC SB
        SubData,      // inside a subnegotiation
        SubCommand,   // after IAC inside a subnegotiation
    };

    State m_state = State::Data;
    unsigned char m_verb = 0;
    TelnetEvent m_sub;
    QString m_error;
};

// Data for the server: every byte 255 doubled.
QByteArray telnetEscaped(QByteArrayView data);

// IAC verb option.
QByteArray telnetNegotiation(unsigned char verb, unsigned char option);

// IAC SB option payload IAC SE, with 255s in the payload doubled.
QByteArray telnetSubnegotiation(unsigned char option, QByteArrayView payload);

} // namespace tw::link

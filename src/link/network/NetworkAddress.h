#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tw::link {

// How a network serial server carries the line.
enum class NetworkProtocol
{
    Rfc2217, // Telnet with the COM-PORT-OPTION: the line's speed is set through the server
    RawTcp,  // the line's bytes as they are: the server's line runs at a speed of its own
};

// A serial line behind a network serial server, as the user names it:
//   rfc2217://HOST:PORT
//   tcp://HOST:PORT            (the server's line at 9600 bit/s, ser2net's default)
//   tcp://HOST:PORT?speed=N    (N one of the speeds a register runs at)
// HOST is a name, an IPv4 address or an IPv6 address in brackets.
struct NetworkAddress
{
    static constexpr int DefaultRawSpeed = 9600;

    NetworkProtocol protocol = NetworkProtocol::Rfc2217;
    QString host; // without the brackets of an IPv6 address
    quint16 port = 0;
    int fixedSpeed = 0; // raw TCP: the speed the server's line runs at

    // The address as the program writes it: scheme in small letters, the speed only when stated.
    QString text;
};

// Whether the text is meant as a network address (by its scheme), right or wrong.
bool looksLikeNetworkAddress(const QString& text);

struct ParsedNetworkAddress
{
    std::optional<NetworkAddress> address;
    QString error; // what is wrong with the text, for the operator; empty when it is an address
};

ParsedNetworkAddress parseNetworkAddress(const QString& text);

} // namespace tw::link

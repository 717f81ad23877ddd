#pragma once

#include <QByteArray>
#include <array>
#include <optional>

#include "link/network/TelnetStream.h"

namespace tw::fuzz {

// What the program's side of an RFC 2217 connection must do, told one server command at a time:
// the answers RFC 1143 asks of a side that only ever asks to turn options on, the options it may
// agree to, and which of the server's COM-PORT-OPTION answers must stop the connection. The run
// stops (fail()) when what the program sends is not what it may send.
class NegotiationModel
{
public:
    // The program's first words: it offers COM-PORT-OPTION and asks only for what it agrees to.
    void greeted(const QByteArray& greeting);
    // The program asked for its line settings at `speed`.
    void askedForLine(int speed, const QByteArray& request);

    // The server said `event`: what the program must answer to it (nothing or one command).
    QByteArray serverSaid(const link::TelnetEvent& event);
    // The server's stream broke the Telnet protocol.
    void streamBroken() { m_failed = true; }

    bool failed() const { return m_failed; }
    bool comPortAgreed() const { return m_ours[link::telnet::ComPort].on; }
    bool comPortRefused() const { return m_comPortRefused; }
    std::optional<int> speedSet() const { return m_speedSet; }
    int negotiations() const { return m_negotiations; }

private:
    struct Side
    {
        bool on = false;
        bool requested = false; // the program asked to turn it on and awaits the answer
    };

    QByteArray negotiate(const link::TelnetEvent& event);
    void comPortAnswer(const QByteArray& payload);

    std::array<Side, 256> m_ours{};    // what the program performs
    std::array<Side, 256> m_servers{}; // what the server performs
    int m_negotiations = 0;
    int m_askedSpeed = 0;
    std::optional<int> m_speedSet;
    bool m_comPortRefused = false;
    bool m_failed = false;
};

} // namespace tw::fuzz

/*
 * Separates the Telnet layer from a serial server's byte stream and builds the Telnet bytes sent
 * back. TelnetDecoder::feed runs a byte-at-a-time state machine. Its state, pending verb and
 * partial subnegotiation persist between calls, so a command cut across two reads resumes where it
 * stopped. The free functions frame outgoing data and negotiations with the same IAC doubling that
 * the decoder undoes.
 */
#include "link/network/TelnetStream.h"

#include "resources/LinkTexts.h"

namespace tw::link {

bool TelnetDecoder::feed(QByteArrayView bytes, QByteArray& data, QList<TelnetEvent>& events)
{
    using namespace telnet;
    // A failed decoder stays failed: every later call returns false at once and appends nothing.
    if (failed())
        return false;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        switch (m_state) {
        case State::Data:
            if (b == IAC)
                m_state = State::Command;
            else
                data.append(byte);
            break;
        case State::Command:
            m_state = State::Data;
            // IAC IAC is an escaped data byte, so 'A' 255 255 'B' yields the data A, 255, B.
            if (b == IAC) {
                data.append(byte);
            } else if (b == WILL || b == WONT || b == DO || b == DONT) {
                m_verb = b;
                m_state = State::Option;
            } else if (b == SB) {
                m_state = State::SubOption;
            } else if (b == SE || b < SE) {
                // SE outside a subnegotiation, or no command at all.
                m_error = texts::TelnetBadCommand.arg(int(b));
                return false;
            } else {
                // Command bytes 241 to 249, such as NOP, become Command events with an empty
                // payload.
                events.append({TelnetEvent::Kind::Command, b, {}});
            }
            break;
        case State::Option: {
            const TelnetEvent::Kind kind = m_verb == WILL   ? TelnetEvent::Kind::Will
                                           : m_verb == WONT ? TelnetEvent::Kind::Wont
                                           : m_verb == DO   ? TelnetEvent::Kind::Do
                                                            : TelnetEvent::Kind::Dont;
            // IAC WILL 44 gives a Will event with code 44, and decoding returns to data.
            events.append({kind, b, {}});
            m_state = State::Data;
            break;
        }
        case State::SubOption:
            m_sub = {TelnetEvent::Kind::Subnegotiation, b, {}};
            m_state = State::SubData;
            break;
        case State::SubData:
            if (b == IAC) {
                m_state = State::SubCommand;
                break;
            }
            // The check comes before the append, so a payload holds at most MaxSubnegotiationBytes
            // bytes and the next byte fails the stream.
            if (m_sub.payload.size() >= MaxSubnegotiationBytes) {
                m_error = texts::TelnetEndlessOption.arg(int(m_sub.code)).arg(MaxSubnegotiationBytes);
                return false;
            }
            m_sub.payload.append(byte);
            break;
        case State::SubCommand:
            if (b == SE) {
                // The subnegotiation is reset after the move, so the next one starts with an empty
                // payload.
                events.append(std::move(m_sub));
                m_sub = {};
                m_state = State::Data;
            } else if (b == IAC) {
                // IAC IAC inside a subnegotiation is one payload byte 255, counted against the
                // same limit.
                if (m_sub.payload.size() >= MaxSubnegotiationBytes) {
                    m_error = texts::TelnetEndlessOption.arg(int(m_sub.code)).arg(MaxSubnegotiationBytes);
                    return false;
                }
                m_sub.payload.append(byte);
                m_state = State::SubData;
            } else {
                m_error = texts::TelnetBrokenOption.arg(int(m_sub.code)).arg(int(b));
                return false;
            }
            break;
        }
    }
    return true;
}

QByteArray telnetEscaped(QByteArrayView data)
{
    QByteArray out;
    // Reserves exactly the output size because each 255 adds one byte, so 'A' 255 needs 3.
    out.reserve(data.size() + data.count(char(telnet::IAC)));
    for (const char c : data) {
        out.append(c);
        if (static_cast<unsigned char>(c) == telnet::IAC)
            out.append(c);
    }
    return out;
}

QByteArray telnetNegotiation(unsigned char verb, unsigned char option)
{
    QByteArray out;
    out.append(char(telnet::IAC)).append(char(verb)).append(char(option));
    return out;
}

QByteArray telnetSubnegotiation(unsigned char option, QByteArrayView payload)
{
    QByteArray out;
    // Only the payload is escaped; the option byte and the IAC SB / IAC SE framing go out as they
    // are.
    out.append(char(telnet::IAC)).append(char(telnet::SB)).append(char(option));
    out.append(telnetEscaped(payload));
    out.append(char(telnet::IAC)).append(char(telnet::SE));
    return out;
}

} // namespace tw::link

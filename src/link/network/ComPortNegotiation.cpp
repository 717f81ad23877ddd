/*
 * Runs the client side of an RFC 2217 Telnet session on byte buffers only. greeting() and
 * lineSettings() produce the bytes to send and mark what was asked. take() feeds the server's
 * bytes through the TelnetDecoder, separating line data from events: option verbs go to
 * negotiate(), which writes answers into the reply, and COM-PORT-OPTION answers go to
 * answerComPort(), which checks them against the request. The first failure sticks in m_error and
 * stops all later processing. Notes pile up for the trace until takeNotes() empties them.
 * lineSettings() must come before the server's speed answer, or that answer counts as unasked.
 */
#include "link/network/ComPortNegotiation.h"

#include <QtEndian>

#include "resources/LinkTexts.h"

namespace tw::link {

namespace {

// Options the program agrees to perform. A DO for anything else gets WONT.
bool wantedFromUs(unsigned char option)
{
    return option == telnet::Binary || option == telnet::SuppressGoAhead || option == telnet::ComPort;
}

// Options accepted from the server. Anything else it offers, echo included, gets DONT.
bool wantedFromServer(unsigned char option)
{
    return option == telnet::Binary || option == telnet::SuppressGoAhead;
}

const char* verbName(TelnetEvent::Kind kind)
{
    switch (kind) {
    case TelnetEvent::Kind::Will:
        return "WILL";
    case TelnetEvent::Kind::Wont:
        return "WONT";
    case TelnetEvent::Kind::Do:
        return "DO";
    case TelnetEvent::Kind::Dont:
        return "DONT";
    default:
        return "";
    }
}

// SET-CONTROL values that keep the register's bytes from passing: a flow control turned on,
// XON/XOFF and hardware both ways (2, 3) or inbound (15, 16), DCD (17), DTR (18) and DSR (19), and
// the line held in BREAK (5), which we never ask for.
bool stopsTheBytes(int value)
{
    // Any other value, such as 1 (no flow control) or the DTR and RTS answers, passes.
    return value == 2 || value == 3 || value == 5 || (value >= 15 && value <= 19);
}

QString note(const char* who, const char* verb, unsigned char option)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1StringView(who), QLatin1StringView(verb), telnetOptionName(option));
}

} // namespace

QString telnetOptionName(unsigned char option)
{
    switch (option) {
    case telnet::Binary:
        return QStringLiteral("BINARY");
    case telnet::Echo:
        return QStringLiteral("ECHO");
    case telnet::SuppressGoAhead:
        return QStringLiteral("SUPPRESS-GO-AHEAD");
    case telnet::ComPort:
        return QStringLiteral("COM-PORT-OPTION");
    default:
        // Unnamed options show their number, e.g. "option 7".
        return QStringLiteral("option %1").arg(int(option));
    }
}

QByteArray ComPortNegotiation::greeting()
{
    QByteArray out;
    // The asked flags make the server's matching WILL or DO count as an answer rather than a new
    // request. That is what stops the two sides from acknowledging each other for ever.
    for (const unsigned char option : {telnet::ComPort, telnet::Binary, telnet::SuppressGoAhead}) {
        out += telnetNegotiation(telnet::WILL, option);
        m_us[option].asked = true;
        m_notes << note("client", "WILL", option);
    }
    for (const unsigned char option : {telnet::Binary, telnet::SuppressGoAhead}) {
        out += telnetNegotiation(telnet::DO, option);
        m_him[option].asked = true;
        m_notes << note("client", "DO", option);
    }
    return out;
}

QByteArray ComPortNegotiation::lineSettings(int speed)
{
    const auto request = [](unsigned char command, unsigned char value) {
        // The payload is the command byte followed by one value byte.
        const char payload[] = {char(command), char(value)};
        return telnetSubnegotiation(telnet::ComPort, QByteArrayView(payload, 2));
    };
    QByteArray out = request(SetDataSize, DataBits8) + request(SetParity, NoParity) + request(SetStopSize, OneStopBit) +
                     request(SetControl, NoFlowControl) + request(SetControl, DtrOff) + request(SetControl, RtsOff);
    // The command byte, then four bytes for the speed in big-endian order: 9600 becomes 00 00 25
    // 80.
    char baud[5] = {char(SetBaudRate)};
    qToBigEndian<quint32>(quint32(speed), baud + 1);
    out += telnetSubnegotiation(telnet::ComPort, QByteArrayView(baud, 5));
    // speedSet stays empty until this request's answer, and awaitingSpeed() is true in the
    // meantime.
    m_askedSpeed = speed;
    m_speedSet.reset();
    m_notes << QStringLiteral("client SET-DATASIZE 8, SET-PARITY NONE, SET-STOPSIZE 1, SET-CONTROL no flow control, "
                              "DTR off, RTS off, SET-BAUDRATE %1")
                   .arg(speed);
    return out;
}

bool ComPortNegotiation::take(QByteArrayView fromServer, QByteArray& data, QByteArray& reply)
{
    // Once failed, the server's bytes are ignored entirely, and no line data comes out of them.
    if (failed())
        return false;
    QList<TelnetEvent> events;
    // A decode error still leaves the events decoded before it, and those are handled first.
    const bool decoded = m_decoder.feed(fromServer, data, events);
    for (const TelnetEvent& event : events) {
        // Stops at the first failure so that no further replies are written after it.
        if (failed())
            break;
        switch (event.kind) {
        case TelnetEvent::Kind::Subnegotiation:
            if (event.code == telnet::ComPort)
                answerComPort(event);
            else
                m_notes << QStringLiteral("server subnegotiation of %1 ignored").arg(telnetOptionName(event.code));
            break;
        case TelnetEvent::Kind::Command:
            break; // NOP and the like carry nothing for a serial line
        default:
            negotiate(event, reply);
            break;
        }
    }
    // The decoder's error is recorded only when nothing failed earlier, so the first cause stays
    // the reported one.
    if (!decoded && !failed())
        fail(m_decoder.error());
    return !failed();
}

void ComPortNegotiation::negotiate(const TelnetEvent& event, QByteArray& reply)
{
    // Every WILL, WONT, DO or DONT counts, including answers to our own requests. The 65th fails
    // the connection.
    if (++m_negotiations > MaxNegotiations) {
        fail(texts::TelnetNegotiationFlood.arg(MaxNegotiations));
        return;
    }
    const unsigned char option = event.code;
    const bool serverSide = event.kind == TelnetEvent::Kind::Will || event.kind == TelnetEvent::Kind::Wont;
    const bool turnOn = event.kind == TelnetEvent::Kind::Will || event.kind == TelnetEvent::Kind::Do;
    // DO and DONT from the server concern what we perform (m_us), while WILL and WONT concern what
    // it performs (m_him).
    OptionSide& side = serverSide ? m_him[option] : m_us[option];
    const bool wanted = serverSide ? wantedFromServer(option) : wantedFromUs(option);
    // Our answers: to WILL/WONT we say DO/DONT, to DO/DONT we say WILL/WONT.
    const unsigned char yes = serverSide ? telnet::DO : telnet::WILL;
    const unsigned char no = serverSide ? telnet::DONT : telnet::WONT;
    m_notes << note("server", verbName(event.kind), option);

    const auto answer = [&](unsigned char verb) {
        reply += telnetNegotiation(verb, option);
        m_notes << note("client", verb == telnet::DO     ? "DO"
                                  : verb == telnet::DONT ? "DONT"
                                  : verb == telnet::WILL ? "WILL"
                                                         : "WONT",
                        option);
    };

    if (turnOn) {
        // No answer to a request for a state already held; this is what ends a loop.
        if (side.enabled)
            return;
        if (!wanted) {
            answer(no);
            return;
        }
        side.enabled = true;
        // For example, greeting() sent DO BINARY; the server's WILL BINARY enables it and gets no
        // reply. An unasked WILL BINARY gets DO.
        if (side.asked)
            side.asked = false; // the answer to our request
        else
            answer(yes);
        return;
    }
    // The server will not, or asks us not to.
    if (!serverSide && option == telnet::ComPort)
        m_comPortRefused = true;
    // Turning off an enabled option is acknowledged unless we asked for it. A refusal of something
    // neither enabled nor asked gets no reply.
    if (side.enabled) {
        side.enabled = false;
        if (side.asked)
            side.asked = false;
        else
            answer(no);
    } else if (side.asked) {
        side.asked = false; // our request refused
    }
}

void ComPortNegotiation::answerComPort(const TelnetEvent& event)
{
    // No command byte at all; the message shows a dash in place of the command's name.
    if (event.payload.isEmpty()) {
        fail(texts::ComPortBadAnswer.arg(QStringLiteral("—")));
        return;
    }
    const auto command = static_cast<unsigned char>(event.payload[0]);
    const QByteArray value = event.payload.mid(1);
    // Values below 100 are client requests sent back to us, not answers.
    if (command < ServerAnswer) {
        m_notes << QStringLiteral("server sent the client's COM-PORT-OPTION request %1; ignored").arg(int(command));
        return;
    }
    // Single-byte answers must be exactly one byte and equal to the value requested.
    const auto byteValue = [&](int expected, const char* what) {
        if (value.size() != 1) {
            fail(texts::ComPortBadAnswer.arg(QString::fromLatin1(what)));
            return;
        }
        const int got = static_cast<unsigned char>(value[0]);
        m_notes << QStringLiteral("server %1 %2").arg(QLatin1StringView(what)).arg(got);
        if (got != expected)
            fail(texts::ComPortWrongSetting.arg(QString::fromLatin1(what)).arg(got).arg(expected));
    };
    // Answers are the request plus 100, so 101 is the SET-BAUDRATE answer.
    switch (command - ServerAnswer) {
    case SetBaudRate: {
        if (value.size() != 4) {
            fail(texts::ComPortBadAnswer.arg(QStringLiteral("SET-BAUDRATE")));
            return;
        }
        // Four bytes, big-endian, as sent in lineSettings().
        const int speed = int(qFromBigEndian<quint32>(value.constData()));
        m_notes << QStringLiteral("server SET-BAUDRATE %1").arg(speed);
        // Asked 9600 and answered 9600: speedSet becomes 9600 and the request clears, so a
        // repeated answer counts as unasked. An answer of 4800 instead fails.
        if (m_askedSpeed == 0) {
            fail(texts::ComPortUnaskedSpeed.arg(speed));
        } else if (speed != m_askedSpeed) {
            fail(texts::ComPortOtherSpeed.arg(speed).arg(m_askedSpeed));
        } else {
            m_speedSet = speed;
            m_askedSpeed = 0;
        }
        return;
    }
    case SetDataSize:
        byteValue(DataBits8, "SET-DATASIZE");
        return;
    case SetParity:
        byteValue(NoParity, "SET-PARITY");
        return;
    case SetStopSize:
        byteValue(OneStopBit, "SET-STOPSIZE");
        return;
    case SetControl: {
        if (value.size() != 1) {
            fail(texts::ComPortBadAnswer.arg(QStringLiteral("SET-CONTROL")));
            return;
        }
        const int got = static_cast<unsigned char>(value[0]);
        m_notes << QStringLiteral("server SET-CONTROL %1").arg(got);
        // A flow control turned on, either way, or a break would eat or hold the register's
        // bytes. Answers about DTR, RTS and the rest change nothing here.
        if (stopsTheBytes(got))
            fail(texts::ComPortWrongSetting.arg(QStringLiteral("SET-CONTROL")).arg(got).arg(int(NoFlowControl)));
        return;
    }
    default:
        // Any other answer goes only into the notes.
        m_notes << QStringLiteral("server COM-PORT-OPTION %1 (%2 bytes)").arg(int(command)).arg(value.size());
        return;
    }
}

void ComPortNegotiation::fail(const QString& message)
{
    // Only the first message is kept; failed() is true from then on.
    if (m_error.isEmpty())
        m_error = message;
}

} // namespace tw::link

/*
 * A reference model of what the program's side of a Telnet connection must do. It is fed the
 * program's own greeting and line requests, then each event the server sends. It keeps a Side
 * state for each option, separately for options the program performs and options the server
 * performs. It also tracks the speed asked and the speed the server confirmed, a count of
 * negotiation commands, and a failed flag. greeted and askedForLine check the program's output and
 * record what it requested. serverSaid then gives the reply expected for each negotiation and
 * decides from COM-PORT-OPTION answers whether the line stays usable. The model relies on being
 * called in the connection's order.
 */
#include "NegotiationModel.h"

#include <QList>
#include <QtEndian>
#include <algorithm>

#include "FuzzFolder.h"
#include "link/network/ComPortNegotiation.h"

namespace tw::fuzz {

namespace {

using link::ComPortNegotiation;
using link::TelnetEvent;
namespace telnet = link::telnet;

// The options the program performs itself, and those it lets the server perform.
bool oursToAgree(unsigned char option)
{
    // The program performs Binary, Suppress Go Ahead and COM-PORT-OPTION itself. The server may
    // perform only the first two.
    return option == telnet::Binary || option == telnet::SuppressGoAhead || option == telnet::ComPort;
}

bool serversToAgree(unsigned char option)
{
    return option == telnet::Binary || option == telnet::SuppressGoAhead;
}

// SET-CONTROL values that stop the line's bytes: a flow control turned on, one way or the other
// (XON/XOFF and hardware both ways, then inbound, DCD, DTR and DSR), and BREAK on.
bool stopsTheLine(unsigned char value)
{
    static constexpr unsigned char kOn[] = {2, 3, 5, 15, 16, 17, 18, 19};
    return std::find(std::begin(kOn), std::end(kOn), value) != std::end(kOn);
}

QByteArray command(unsigned char verb, unsigned char option)
{
    QByteArray out;
    // A negotiation command is three bytes: IAC, the verb, the option.
    out.append(char(telnet::IAC)).append(char(verb)).append(char(option));
    return out;
}

// What the program sends, read back as a Telnet server would: commands only.
QList<TelnetEvent> programCommands(const QByteArray& sent)
{
    link::TelnetDecoder decoder;
    QByteArray data;
    QList<TelnetEvent> events;
    // The decoder must take every byte and produce no data, so the program's output is commands
    // and nothing else.
    if (!decoder.feed(sent, data, events) || !data.isEmpty())
        fail("the program sent something else than Telnet commands");
    return events;
}

QByteArray comPortRequest(unsigned char request, unsigned char value)
{
    // A request code followed by a one-byte value.
    return QByteArray(1, char(request)).append(char(value));
}

} // namespace

void NegotiationModel::greeted(const QByteArray& greeting)
{
    bool offersComPort = false;
    for (const TelnetEvent& e : programCommands(greeting)) {
        // Every greeting command must be a WILL of an option of ours or a DO of a server's option.
        // Marking it requested makes the server's next word on that option count as the answer.
        if (e.kind == TelnetEvent::Kind::Will && oursToAgree(e.code))
            m_ours[e.code].requested = true;
        else if (e.kind == TelnetEvent::Kind::Do && serversToAgree(e.code))
            m_servers[e.code].requested = true;
        else
            fail("the greeting asks for what the program would refuse");
        offersComPort = offersComPort || (e.kind == TelnetEvent::Kind::Will && e.code == telnet::ComPort);
    }
    if (!offersComPort)
        fail("the greeting does not offer COM-PORT-OPTION");
}

void NegotiationModel::askedForLine(int speed, const QByteArray& request)
{
    const QList<TelnetEvent> requests = programCommands(request);
    QList<QByteArray> payloads;
    for (const TelnetEvent& e : requests) {
        if (e.kind != TelnetEvent::Kind::Subnegotiation || e.code != telnet::ComPort)
            fail("the line settings hold something else than COM-PORT-OPTION requests");
        payloads << e.payload;
    }
    // The expected last payload is SetBaudRate followed by the speed as four big-endian bytes:
    // 9600 gives 00 00 25 80.
    QByteArray speedRequest(1, char(ComPortNegotiation::SetBaudRate));
    speedRequest.resize(5);
    qToBigEndian<quint32>(quint32(speed), speedRequest.data() + 1);
    if (payloads.isEmpty() || payloads.last() != speedRequest)
        fail("the line settings do not end with the speed asked");
    // These four settings must each appear, in any order, before the final speed.
    for (const QByteArray& wanted : {comPortRequest(ComPortNegotiation::SetDataSize, 8),
                                     comPortRequest(ComPortNegotiation::SetParity, 1),
                                     comPortRequest(ComPortNegotiation::SetStopSize, 1),
                                     comPortRequest(ComPortNegotiation::SetControl, 1)})
        if (!payloads.contains(wanted))
            fail("the line settings leave out 8 data bits, no parity, one stop bit or no flow control");
    // A new request clears the confirmed speed until the server answers it.
    m_askedSpeed = speed;
    m_speedSet.reset();
}

QByteArray NegotiationModel::serverSaid(const TelnetEvent& event)
{
    switch (event.kind) {
    case TelnetEvent::Kind::Subnegotiation:
        if (event.code == telnet::ComPort)
            comPortAnswer(event.payload);
        return {};
    // Plain commands, and subnegotiations of options other than COM-PORT-OPTION, get no reply and
    // do not count towards the cap.
    case TelnetEvent::Kind::Command:
        return {};
    default:
        return negotiate(event);
    }
}

QByteArray NegotiationModel::negotiate(const TelnetEvent& event)
{
    // Every WILL, WONT, DO and DONT counts, answers included. Past the cap the model fails and
    // answers nothing.
    if (++m_negotiations > ComPortNegotiation::MaxNegotiations) {
        m_failed = true;
        return {};
    }
    const bool serverSide = event.kind == TelnetEvent::Kind::Will || event.kind == TelnetEvent::Kind::Wont;
    const bool turnOn = event.kind == TelnetEvent::Kind::Will || event.kind == TelnetEvent::Kind::Do;
    const unsigned char option = event.code;
    // A DONT COM-PORT-OPTION marks the option refused, whatever state it was in.
    if (event.kind == TelnetEvent::Kind::Dont && option == telnet::ComPort)
        m_comPortRefused = true;
    Side& side = serverSide ? m_servers[option] : m_ours[option];
    const bool agreeable = serverSide ? serversToAgree(option) : oursToAgree(option);
    // The server's word after the program's own request is taken as the answer, even a refusal,
    // and gets no reply.
    if (side.requested) { // the answer to the program's request
        side.requested = false;
        side.on = turnOn;
        return {};
    }
    if (turnOn == side.on) // says what holds already: answering it would start a loop
        return {};
    // An unasked change is answered with the outcome. A server DO of an option the program does
    // not agree to gets WONT, while an unasked WILL Binary gets DO.
    const bool on = turnOn && agreeable;
    side.on = on;
    const unsigned char verb =
        serverSide ? (on ? telnet::DO : telnet::DONT) : (on ? telnet::WILL : telnet::WONT);
    return command(verb, option);
}

void NegotiationModel::comPortAnswer(const QByteArray& payload)
{
    if (payload.isEmpty()) {
        m_failed = true;
        return;
    }
    // The first payload byte is the answer code; the rest is its value.
    const auto answer = static_cast<unsigned char>(payload[0]);
    const QByteArray value = payload.mid(1);
    const auto valueIs = [&](unsigned char expected) { return value == QByteArray(1, char(expected)); };
    switch (answer) {
    case ComPortNegotiation::ServerAnswer + ComPortNegotiation::SetBaudRate:
        // A speed answer must be four bytes and match a pending request. The request is then
        // cleared, so a repeated answer fails the line.
        if (value.size() != 4 || m_askedSpeed == 0 ||
            qFromBigEndian<quint32>(value.constData()) != quint32(m_askedSpeed)) {
            m_failed = true;
        } else {
            m_speedSet = m_askedSpeed;
            m_askedSpeed = 0;
        }
        return;
    case ComPortNegotiation::ServerAnswer + ComPortNegotiation::SetDataSize:
        // The data-size answer must be exactly the single byte 8.
        m_failed = !valueIs(8);
        return;
    case ComPortNegotiation::ServerAnswer + ComPortNegotiation::SetParity:
    case ComPortNegotiation::ServerAnswer + ComPortNegotiation::SetStopSize:
        m_failed = !valueIs(1);
        return;
    case ComPortNegotiation::ServerAnswer + ComPortNegotiation::SetControl:
        // The flow-control answer must be one byte that does not turn on a flow control or BREAK.
        m_failed = value.size() != 1 || stopsTheLine(static_cast<unsigned char>(value[0]));
        return;
    default:
        return; // the server's own notices, and requests that only a server takes
    }
}

} // namespace tw::fuzz

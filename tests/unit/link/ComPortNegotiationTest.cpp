/*
 * Tests ComPortNegotiation, the client side of a telnet link to a serial-port server using the
 * COM-PORT option. The program's side is driven through greeting and lineSettings, and the
 * server's bytes through take. take returns whether the connection goes on, hands back the
 * register's bytes with telnet commands removed, and fills in the reply to send. Helpers build
 * option commands and COM-PORT answers. comPortAgreed, awaitingSpeed, speedSet and error show what
 * the negotiation concluded, and takeNotes returns its trace lines.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <initializer_list>

#include "QtPrinters.h"
#include "link/network/ComPortNegotiation.h"
#include "resources/LinkTexts.h"

using namespace tw::link;

namespace {

QByteArray command(int verb, int option)
{
    return telnetNegotiation(static_cast<unsigned char>(verb), static_cast<unsigned char>(option));
}

// The server's answer to a COM-PORT-OPTION request: the request's code plus 100, then the value.
QByteArray comPortAnswer(std::initializer_list<int> payload)
{
    QByteArray p;
    for (const int b : payload)
        p.append(char(b));
    return telnetSubnegotiation(telnet::ComPort, p);
}

QByteArray speedAnswer(quint32 speed)
{
    // Five bytes: the answer code for SET-BAUDRATE, then the speed as a 32-bit big-endian value.
    // Answers with three or five value bytes are rejected in the tests below.
    char payload[5] = {char(ComPortNegotiation::ServerAnswer + ComPortNegotiation::SetBaudRate)};
    qToBigEndian(speed, payload + 1);
    return telnetSubnegotiation(telnet::ComPort, QByteArrayView(payload, 5));
}

// What a ser2net server says to the greeting, and to the line settings at 9600 bit/s.
QByteArray serverGreeting()
{
    // Besides answers to the greeting, the server offers echo, which the client refuses. The
    // closing 107 answer is a notice that changes nothing.
    return command(telnet::WILL, telnet::SuppressGoAhead) + command(telnet::DO, telnet::SuppressGoAhead) +
           command(telnet::WILL, telnet::Echo) + command(telnet::DONT, telnet::Echo) +
           command(telnet::DO, telnet::Binary) + command(telnet::WILL, telnet::Binary) +
           command(telnet::DO, telnet::ComPort) + comPortAnswer({107, 0});
}

QByteArray lineAnswers(quint32 speed)
{
    // Data size 8, parity 1, stop size 1 and control 1 are the values the failing cases below name
    // as expected. The two further control answers are accepted as signal changes, and the speed
    // answer comes last.
    return comPortAnswer({102, 8}) + comPortAnswer({103, 1}) + comPortAnswer({104, 1}) +
           comPortAnswer({105, 1}) + comPortAnswer({105, 9}) + comPortAnswer({105, 12}) + speedAnswer(speed);
}

// The outcome of one take: kept is its return value, data holds the register's bytes left after
// telnet commands are removed, and reply holds what must go back to the server.
struct Taken
{
    bool kept = false;
    QByteArray data;
    QByteArray reply;
};

class ComPortNegotiationTest : public testing::Test
{
protected:
    // The program's greeting and its line settings at `speed`, as the port sends them.
    void greet(int speed = 9600)
    {
        // A speed of 0 sends only the greeting, so no speed answer is awaited.
        negotiation.greeting();
        if (speed != 0)
            negotiation.lineSettings(speed);
    }

    Taken take(const QByteArray& fromServer)
    {
        Taken t;
        t.kept = negotiation.take(fromServer, t.data, t.reply);
        return t;
    }

    ComPortNegotiation negotiation;
};

TEST_F(ComPortNegotiationTest, Ser2netExchangeSetsTheLine)
{
    greet();
    const Taken first = take(serverGreeting());
    EXPECT_TRUE(first.kept);
    EXPECT_TRUE(first.data.isEmpty());
    // Everything else answers the program's requests or refuses what it never wanted.
    EXPECT_EQ(first.reply, command(telnet::DONT, telnet::Echo));
    EXPECT_TRUE(negotiation.comPortAgreed());
    EXPECT_FALSE(negotiation.comPortRefused());
    EXPECT_TRUE(negotiation.awaitingSpeed());

    // These bytes include 0xFF, which telnetEscaped doubles. take must undo that and pass all
    // eight bytes through after consuming the line answers.
    const QByteArray registerBytes("\x02reply\xff\x03", 8);
    const Taken second = take(lineAnswers(9600) + telnetEscaped(registerBytes));
    EXPECT_TRUE(second.kept);
    EXPECT_TRUE(second.reply.isEmpty());
    EXPECT_EQ(second.data, registerBytes);
    EXPECT_EQ(negotiation.speedSet(), 9600);
    EXPECT_FALSE(negotiation.awaitingSpeed());
}

// BINARY and SUPPRESS-GO-AHEAD are on both ways after the exchange: saying so again brings no
// answer, and turning one off is acknowledged.
TEST_F(ComPortNegotiationTest, BinaryAndSuppressGoAheadAgreedBothWays)
{
    greet();
    take(serverGreeting());
    // Once both sides agree, a repeated WILL or DO gets no answer, while a WONT or DONT is
    // acknowledged with the matching DONT or WONT.
    for (const int option : {telnet::Binary, telnet::SuppressGoAhead}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(take(command(telnet::WILL, option) + command(telnet::DO, option)).reply.isEmpty());
        EXPECT_EQ(take(command(telnet::WONT, option)).reply, command(telnet::DONT, option));
        EXPECT_EQ(take(command(telnet::DONT, option)).reply, command(telnet::WONT, option));
    }
    EXPECT_FALSE(negotiation.failed());
}

TEST_F(ComPortNegotiationTest, EachCommandOfTheServerGetsTheAnswerItNeeds)
{
    struct Case
    {
        const char* what;
        bool greeted;
        QByteArray fromServer;
        QByteArray reply;
    };
    // greeted says whether the client sent its greeting first. Requests the greeting already made
    // are answered with silence. Without a greeting, the server's request for BINARY or
    // COM-PORT-OPTION is agreed to both ways or as asked.
    const Case cases[] = {
        {"echo offered", true, command(telnet::WILL, telnet::Echo), command(telnet::DONT, telnet::Echo)},
        {"echo asked for", true, command(telnet::DO, telnet::Echo), command(telnet::WONT, telnet::Echo)},
        {"terminal type asked for", true, command(telnet::DO, 24), command(telnet::WONT, 24)},
        {"server offers the client's option", true, command(telnet::WILL, telnet::ComPort),
         command(telnet::DONT, telnet::ComPort)},
        {"refusal of what is off", true, command(telnet::WONT, telnet::Echo) + command(telnet::DONT, 5), {}},
        {"answers to the greeting",
         true,
         command(telnet::WILL, telnet::Binary) + command(telnet::DO, telnet::ComPort) +
             command(telnet::DO, telnet::SuppressGoAhead),
         {}},
        {"refusals of the greeting",
         true,
         command(telnet::WONT, telnet::Binary) + command(telnet::DONT, telnet::SuppressGoAhead),
         {}},
        {"server asks first for binary", false,
         command(telnet::WILL, telnet::Binary) + command(telnet::DO, telnet::Binary),
         command(telnet::DO, telnet::Binary) + command(telnet::WILL, telnet::Binary)},
        {"server asks first for COM-PORT-OPTION", false, command(telnet::DO, telnet::ComPort),
         command(telnet::WILL, telnet::ComPort)},
        {"NOP and go-ahead", true, QByteArray::fromRawData("\xff\xf1\xff\xf9", 4), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh negotiation for each case keeps one case's state out of the next.
        ComPortNegotiation fresh;
        if (c.greeted)
            fresh.greeting();
        QByteArray data;
        QByteArray reply;
        EXPECT_TRUE(fresh.take(c.fromServer, data, reply));
        EXPECT_EQ(reply, c.reply);
        EXPECT_TRUE(data.isEmpty());
    }
}

TEST_F(ComPortNegotiationTest, ServerRefusingComPortIsSeen)
{
    greet();
    // DONT COM-PORT-OPTION marks the option refused but keeps the connection, and sends no reply.
    const Taken t = take(command(telnet::WILL, telnet::Binary) + command(telnet::DONT, telnet::ComPort));
    EXPECT_TRUE(t.kept);
    EXPECT_TRUE(t.reply.isEmpty());
    EXPECT_TRUE(negotiation.comPortRefused());
    EXPECT_FALSE(negotiation.comPortAgreed());
}

TEST_F(ComPortNegotiationTest, WrongLineAnswersStopTheConnection)
{
    struct Case
    {
        const char* what;
        int speedAsked; // 0: the greeting alone
        QByteArray fromServer;
        QString error;
    };
    // Builds the expected message from the setting name, the value received and the value the
    // client expects.
    const auto wrong = [](const char* what, int got, int expected) {
        return texts::ComPortWrongSetting.arg(QString::fromLatin1(what)).arg(got).arg(expected);
    };
    const auto badAnswer = [](const char* what) {
        return texts::ComPortBadAnswer.arg(QString::fromUtf8(what));
    };
    // Each case ends the connection: the "data" after the bad answer is not delivered and no reply
    // goes out. "—" stands in the message when the answer carries no code at all.
    const Case cases[] = {
        {"another speed", 9600, speedAnswer(19200), texts::ComPortOtherSpeed.arg(19200).arg(9600)},
        {"a speed nobody asked for", 0, speedAnswer(9600), texts::ComPortUnaskedSpeed.arg(9600)},
        {"a speed answered twice", 9600, speedAnswer(9600) + speedAnswer(9600),
         texts::ComPortUnaskedSpeed.arg(9600)},
        {"a speed of three bytes", 9600, comPortAnswer({101, 0, 0x25, 0x80}), badAnswer("SET-BAUDRATE")},
        {"a speed of five bytes", 9600, comPortAnswer({101, 0, 0, 0x25, 0x80, 0}), badAnswer("SET-BAUDRATE")},
        {"7 data bits", 9600, comPortAnswer({102, 7}), wrong("SET-DATASIZE", 7, 8)},
        {"data size of two bytes", 9600, comPortAnswer({102, 8, 8}), badAnswer("SET-DATASIZE")},
        {"even parity", 9600, comPortAnswer({103, 3}), wrong("SET-PARITY", 3, 1)},
        {"two stop bits", 9600, comPortAnswer({104, 2}), wrong("SET-STOPSIZE", 2, 1)},
        {"control without a value", 9600, comPortAnswer({105}), badAnswer("SET-CONTROL")},
        {"an empty answer", 9600, comPortAnswer({}), badAnswer("—")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComPortNegotiation fresh;
        fresh.greeting();
        if (c.speedAsked != 0)
            fresh.lineSettings(c.speedAsked);
        QByteArray data;
        QByteArray reply;
        EXPECT_FALSE(fresh.take(c.fromServer + "data", data, reply));
        EXPECT_EQ(fresh.error(), c.error);
        EXPECT_TRUE(reply.isEmpty());
        // The connection stays stopped: a right answer later changes nothing.
        fresh.lineSettings(4800);
        data.clear();
        EXPECT_FALSE(fresh.take(speedAnswer(4800) + "more", data, reply));
        EXPECT_TRUE(data.isEmpty());
        EXPECT_TRUE(reply.isEmpty());
        EXPECT_FALSE(fresh.speedSet().has_value());
    }
}

// Flow control either way or a line held in break would eat or hold the register's bytes.
TEST_F(ComPortNegotiationTest, FlowControlOrBreakTurnedOnStopsTheConnection)
{
    // Each of these control values stops the connection with an error naming 1 as the value
    // expected.
    for (const int value : {2, 3, 5, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(value);
        ComPortNegotiation fresh;
        fresh.greeting();
        fresh.lineSettings(9600);
        QByteArray data;
        QByteArray reply;
        EXPECT_FALSE(fresh.take(comPortAnswer({105, value}), data, reply));
        EXPECT_EQ(fresh.error(),
                  texts::ComPortWrongSetting.arg(QStringLiteral("SET-CONTROL")).arg(value).arg(1));
    }
}

TEST_F(ComPortNegotiationTest, SignalAnswersAndNoticesChangeNothing)
{
    greet();
    take(serverGreeting() + lineAnswers(9600));
    // DTR and RTS on or off, no flow control inbound, break off, the modem and line state notices.
    const Taken t =
        take(comPortAnswer({105, 8}) + comPortAnswer({105, 9}) + comPortAnswer({105, 11}) +
             comPortAnswer({105, 12}) + comPortAnswer({105, 14}) + comPortAnswer({105, 6}) +
             comPortAnswer({106, 0x60}) + comPortAnswer({107, 0x30}) + comPortAnswer({5, 1}) + "x");
    // None of these answers ends the connection or needs a reply. The trailing "x" comes out as
    // data and the speed stays 9600.
    EXPECT_TRUE(t.kept);
    EXPECT_TRUE(t.reply.isEmpty());
    EXPECT_EQ(t.data, "x");
    EXPECT_EQ(negotiation.speedSet(), 9600);
}

TEST_F(ComPortNegotiationTest, NewSpeedIsSetOnlyByItsOwnAnswer)
{
    greet();
    take(serverGreeting() + lineAnswers(9600));
    // A new speed request clears the old speed until its own answer arrives.
    negotiation.lineSettings(38400);
    EXPECT_FALSE(negotiation.speedSet().has_value());
    EXPECT_TRUE(negotiation.awaitingSpeed());
    // Every line answer except the speed one still leaves no speed set.
    EXPECT_TRUE(take(lineAnswers(38400).chopped(speedAnswer(38400).size())).kept);
    EXPECT_FALSE(negotiation.speedSet().has_value());
    EXPECT_TRUE(take(speedAnswer(38400)).kept);
    EXPECT_EQ(negotiation.speedSet(), 38400);
}

// A server that turns an option on and off for ever is answered each time, until it has sent more
// option commands than a connection may take.
TEST_F(ComPortNegotiationTest, NegotiationPingPongEndsInFailure)
{
    greet();
    EXPECT_TRUE(take(command(telnet::WILL, telnet::Binary)).reply.isEmpty()); // the answer to the greeting
    // Counts the server's option commands so far, starting at 1 for the WILL BINARY just taken.
    int sent = 1;
    QByteArray replies;
    for (; sent < ComPortNegotiation::MaxNegotiations; ++sent) {
        // Odd counts send WONT and even counts WILL, so every command changes the server's stance
        // and earns a three-byte acknowledgement. The loop ends with sent equal to
        // MaxNegotiations.
        const Taken t = take(command(sent % 2 == 1 ? telnet::WONT : telnet::WILL, telnet::Binary));
        ASSERT_TRUE(t.kept) << "command " << sent + 1;
        replies += t.reply;
    }
    // The loop took MaxNegotiations - 1 commands, so 3 * (MaxNegotiations - 1) reply bytes build
    // up.
    EXPECT_EQ(replies.size(), 3 * (sent - 1)); // every change of the server's mind acknowledged
    // This command goes past the limit. The negotiation fails and passes on neither a reply nor
    // the trailing data.
    const Taken last = take(command(telnet::WONT, telnet::Binary) + "data");
    EXPECT_FALSE(last.kept);
    EXPECT_TRUE(last.reply.isEmpty());
    EXPECT_EQ(negotiation.error(), texts::TelnetNegotiationFlood.arg(ComPortNegotiation::MaxNegotiations));
}

TEST_F(ComPortNegotiationTest, TraceNotesNameTheOptions)
{
    negotiation.greeting();
    // takeNotes returns the notes gathered since its last call and clears them, as the final check
    // shows.
    const QStringList greeting = negotiation.takeNotes();
    EXPECT_TRUE(greeting.contains(QStringLiteral("client WILL COM-PORT-OPTION")));
    EXPECT_TRUE(greeting.contains(QStringLiteral("client DO BINARY")));
    // Option 24 has no name here, so its notes give its number, as in "server DO option 24".
    take(serverGreeting() + command(telnet::DO, 24));
    const QStringList notes = negotiation.takeNotes();
    for (const char* expected :
         {"server WILL SUPPRESS-GO-AHEAD", "server WILL ECHO", "client DONT ECHO", "server DO BINARY",
          "server DO COM-PORT-OPTION", "server DO option 24", "client WONT option 24"})
        EXPECT_TRUE(notes.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(negotiation.takeNotes().isEmpty());
}

} // namespace

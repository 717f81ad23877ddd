/*
 * Tests the telnet layer. TelnetDecoder.feed splits incoming bytes into plain data and negotiation
 * events, keeping state between calls so that a sequence cut across two feeds decodes the same. It
 * stops for good at its first error, whose text error() returns. telnetEscaped,
 * telnetSubnegotiation and telnetNegotiation build the outgoing bytes. Every decoding case is fed
 * whole, then cut in two at every position, then one byte at a time.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "link/network/TelnetStream.h"
#include "resources/LinkTexts.h"

using namespace tw::link;

namespace {

constexpr int IAC = telnet::IAC;

// Builds bytes from ints so that values above 127, such as IAC, can be listed without casts.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(char(v));
    return out;
}

// Everything one decoder produced over a run, compared as a whole, so a case fails on any
// difference in data, events or error text.
struct Decoded
{
    QByteArray data;
    QList<TelnetEvent> events;
    QString error;

    bool operator==(const Decoded&) const = default;
};

void PrintTo(const Decoded& d, std::ostream* os)
{
    *os << "data " << testing::PrintToString(d.data.toHex(' ').toStdString()) << ", " << d.events.size()
        << " events, error \"" << d.error.toStdString() << '"';
}

// Feeds the pieces in order to one decoder, appending to the same outputs. Cutting the stream
// therefore changes nothing only if the decoder carries a partial sequence over to the next feed.
Decoded decode(const QList<QByteArray>& pieces)
{
    TelnetDecoder decoder;
    Decoded out;
    for (const QByteArray& piece : pieces)
        decoder.feed(piece, out.data, out.events);
    out.error = decoder.error();
    return out;
}

TelnetEvent event(TelnetEvent::Kind kind, int code, const QByteArray& payload = {})
{
    return {kind, static_cast<unsigned char>(code), payload};
}

TEST(TelnetStreamTest, StreamCutAnywhereDecodesTheSame)
{
    using Kind = TelnetEvent::Kind;
    // A payload exactly MaxSubnegotiationBytes long is accepted. One byte more, even an escaped
    // 255, ends decoding with the endless-option error.
    const QByteArray atBound(TelnetDecoder::MaxSubnegotiationBytes, 'x');
    struct Case
    {
        const char* what;
        QByteArray stream;
        Decoded expected;
    };
    // Where a case ends in an error, the data and events decoded before it are kept and nothing
    // after it. In the past-the-bound case "ok" survives, while the subnegotiation and "lost" do
    // not.
    const Case cases[] = {
        {"data alone", "plain\r\n", {"plain\r\n", {}, {}}},
        {"doubled 255s are data",
         bytes({'a', IAC, IAC, 'b', IAC, IAC, IAC, IAC}),
         {bytes({'a', 255, 'b', 255, 255}), {}, {}}},
        {"negotiations between data",
         bytes({'a', IAC, telnet::WILL, 3, 'b', IAC, telnet::DONT, 1, IAC, telnet::DO, 44, IAC, telnet::WONT,
                0}),
         {"ab", {event(Kind::Will, 3), event(Kind::Dont, 1), event(Kind::Do, 44), event(Kind::Wont, 0)}, {}}},
        {"subnegotiation with a doubled 255",
         bytes({IAC, telnet::SB, 44, 101, IAC, IAC, 0, 0, IAC, telnet::SE, 'z'}),
         {"z", {event(Kind::Subnegotiation, 44, bytes({101, 255, 0, 0}))}, {}}},
        {"two-byte commands",
         bytes({IAC, telnet::NOP, 'q', IAC, 249}),
         {"q", {event(Kind::Command, telnet::NOP), event(Kind::Command, 249)}, {}}},
        {"subnegotiation as long as the bound",
         bytes({IAC, telnet::SB, 24}) + atBound + bytes({IAC, telnet::SE}),
         {{}, {event(Kind::Subnegotiation, 24, atBound)}, {}}},
        {"subnegotiation past the bound",
         "ok" + bytes({IAC, telnet::SB, 44}) + atBound + "y" + bytes({IAC, telnet::SE}) + "lost",
         {"ok", {}, texts::TelnetEndlessOption.arg(44).arg(TelnetDecoder::MaxSubnegotiationBytes)}},
        {"doubled 255 past the bound",
         bytes({IAC, telnet::SB, 44}) + atBound + bytes({IAC, IAC, IAC, telnet::SE}),
         {{}, {}, texts::TelnetEndlessOption.arg(44).arg(TelnetDecoder::MaxSubnegotiationBytes)}},
        {"IAC before a byte that is no command",
         bytes({'a', IAC, 'A', 'b'}),
         {"a", {}, texts::TelnetBadCommand.arg(65)}},
        {"end of a subnegotiation that never began",
         bytes({IAC, telnet::WILL, 3, IAC, telnet::SE, 'b'}),
         {{}, {event(Kind::Will, 3)}, texts::TelnetBadCommand.arg(int(telnet::SE))}},
        {"subnegotiation cut by another command",
         bytes({IAC, telnet::SB, 44, 105, IAC, telnet::WILL, 1}),
         {{}, {}, texts::TelnetBrokenOption.arg(44).arg(int(telnet::WILL))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode({c.stream}), c.expected);
        // cut runs from 0 through the full size, so an empty first piece and an empty last piece
        // are tried too.
        for (qsizetype cut = 0; cut <= c.stream.size(); ++cut)
            EXPECT_EQ(decode({c.stream.left(cut), c.stream.mid(cut)}), c.expected) << "cut at " << cut;
        QList<QByteArray> single;
        for (const char b : c.stream)
            single << QByteArray(1, b);
        EXPECT_EQ(decode(single), c.expected) << "byte by byte";
    }
}

TEST(TelnetStreamTest, FailedDecoderTakesNothingMore)
{
    TelnetDecoder decoder;
    QByteArray data;
    QList<TelnetEvent> events;
    // IAC followed by 7 is not a command, so the first feed fails. The second feed, though well
    // formed, adds neither data nor events.
    EXPECT_FALSE(decoder.feed(bytes({IAC, 7}), data, events));
    EXPECT_FALSE(decoder.feed(bytes({'a', IAC, telnet::WILL, 3}), data, events));
    EXPECT_TRUE(decoder.failed());
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(events.isEmpty());
}

TEST(TelnetStreamTest, EveryByteValueIsEscapedBothWays)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QByteArray escaped = telnetEscaped(all);
    // Only 255 is doubled, and it is the last of the 256 values, so the escaped form is the input
    // with one extra IAC at its end.
    EXPECT_EQ(escaped, all + char(IAC));
    EXPECT_EQ(decode({escaped}), (Decoded{all, {}, {}}));

    // Inside a subnegotiation the payload's 255 is doubled too, and the payload is framed by IAC
    // SB with the option code and by IAC SE.
    EXPECT_EQ(telnetSubnegotiation(44, bytes({101, 255, 1})),
              bytes({IAC, telnet::SB, 44, 101, IAC, IAC, 1, IAC, telnet::SE}));
    EXPECT_EQ(telnetNegotiation(telnet::DO, 3), bytes({IAC, telnet::DO, 3}));
}

} // namespace

/*
 * Fuzz checks on the Telnet decoder that build a byte stream, decode it through decodeInPieces and
 * compare the collected data, events and error text. The comparison is either against another
 * decoding of the same bytes or against an expected Decoded built alongside the stream.
 * checkDecoderCuts compares the one-piece, as-given and byte-by-byte decodings of one stream.
 * checkEscapedData writes escaped data and well-formed commands, so the exact result is known in
 * advance. checkEndlessSubnegotiation drives a subnegotiation to its bound and one byte past it.
 * Every mismatch ends in fail().
 */
#include "TelnetDecoderChecks.h"

#include <QString>
#include <utility>

#include "FuzzFolder.h"
#include "link/network/TelnetStream.h"

namespace tw::fuzz {

namespace {

using link::TelnetDecoder;
using link::TelnetEvent;
namespace telnet = link::telnet;

// Everything one decoding yields, including the final error text; the defaulted equality compares
// two decodings, or a decoding and an expected result, in one test.
struct Decoded
{
    QByteArray data;
    QList<TelnetEvent> events;
    QString error;

    bool operator==(const Decoded&) const = default;
};

// Feeds the pieces one after the other; a failed decoder must refuse and add nothing.
Decoded decodeInPieces(const QList<QByteArrayView>& pieces)
{
    // A fresh decoder per call, so no two decodings share state.
    TelnetDecoder decoder;
    Decoded out;
    for (const QByteArrayView piece : pieces) {
        // Snapshots taken before the feed, so that a decoder which had already failed is caught if
        // it still appends data or events.
        const bool failedBefore = decoder.failed();
        const qsizetype dataBefore = out.data.size();
        const qsizetype eventsBefore = out.events.size();
        const bool kept = decoder.feed(piece, out.data, out.events);
        // feed() must return true exactly while the decoder has not failed; its result being equal
        // to failed() is the disagreement.
        if (kept == decoder.failed())
            fail("feed()'s result and failed() disagree");
        // Only failures from an earlier piece are held to this; output added by the piece that
        // makes the decoder fail is not checked here.
        if (failedBefore && (out.data.size() != dataBefore || out.events.size() != eventsBefore))
            fail("a failed decoder went on decoding");
    }
    // The error is read once, after the last piece, so equal Decoded values also demand the same
    // message however the stream is cut.
    out.error = decoder.error();
    return out;
}

// One-byte views into `stream`, valid only while that array lives; every caller passes an array
// that outlives the decoding.
QList<QByteArrayView> byteByByte(const QByteArray& stream)
{
    QList<QByteArrayView> bytes;
    bytes.reserve(stream.size());
    for (qsizetype i = 0; i < stream.size(); ++i)
        bytes.append(QByteArrayView(stream).sliced(i, 1));
    return bytes;
}

// Maps a verb back to its event kind; anything but WILL, WONT or DO gives Dont, and
// checkEscapedData only passes WILL plus 0 to 3, so the default stands for DONT there.
TelnetEvent::Kind kindOf(unsigned char verb)
{
    switch (verb) {
    case telnet::WILL:
        return TelnetEvent::Kind::Will;
    case telnet::WONT:
        return TelnetEvent::Kind::Wont;
    case telnet::DO:
        return TelnetEvent::Kind::Do;
    default:
        return TelnetEvent::Kind::Dont;
    }
}

} // namespace

void checkDecoderCuts(const QList<QByteArray>& pieces)
{
    QByteArray whole;
    for (const QByteArray& piece : pieces)
        whole += piece;
    const Decoded inOnePiece = decodeInPieces({whole});
    // The QByteArray pieces become views through the iterator constructor, so the as-given cut is
    // decoded without copying.
    if (decodeInPieces({pieces.begin(), pieces.end()}) != inOnePiece)
        fail("the stream cut in pieces decodes otherwise than in one piece");
    if (decodeInPieces(byteByByte(whole)) != inOnePiece)
        fail("the stream fed byte by byte decodes otherwise than in one piece");
    // The bound is checked on the one-piece decoding only, since the other two had to equal it.
    for (const TelnetEvent& e : inOnePiece.events)
        if (e.payload.size() > TelnetDecoder::MaxSubnegotiationBytes)
            fail("a subnegotiation grew past its bound");
}

// Each round reads up to 32 data bytes, then a kind byte and an option byte; kind % 4 adds
// nothing, a negotiation, a subnegotiation or a two-byte command after the data.
void checkEscapedData(FuzzInput in)
{
    QByteArray stream;
    Decoded expected;
    while (!in.atEnd()) {
        const QByteArray piece = in.bytes(32);
        expected.data += piece;
        // The data is escaped, so any IAC byte in it must come back as data, not as a command.
        stream += link::telnetEscaped(piece);
        const uint8_t kind = in.byte();
        const uint8_t option = in.byte();
        switch (kind % 4) {
        case 1: {
            // kind / 4 % 4 picks the verb: kind 9 gives 9 % 4 = 1 here and 9 / 4 % 4 = 2, so WILL
            // + 2, which is DO.
            const auto verb = static_cast<unsigned char>(telnet::WILL + kind / 4 % 4);
            stream += link::telnetNegotiation(verb, option);
            expected.events.append({kindOf(verb), option, {}});
            break;
        }
        case 2: {
            // At most the bound, so the decoder has to take every subnegotiation built here.
            const QByteArray payload = in.bytes(TelnetDecoder::MaxSubnegotiationBytes);
            stream += link::telnetSubnegotiation(option, payload);
            expected.events.append({TelnetEvent::Kind::Subnegotiation, option, payload});
            break;
        }
        case 3: {
            // NOP up to GA: the two-byte commands.
            const auto code = static_cast<unsigned char>(telnet::NOP + option % 9);
            stream.append(char(telnet::IAC)).append(char(code));
            expected.events.append({TelnetEvent::Kind::Command, code, {}});
            break;
        }
        default:
            break;
        }
    }
    // Both the one-piece and the byte-by-byte decodings must match, and expected.error stays
    // empty, so no failure is allowed.
    if (decodeInPieces({stream}) != expected || decodeInPieces(byteByByte(stream)) != expected)
        fail("escaped data with commands between does not decode back to the same data and commands");
}

void checkEndlessSubnegotiation(FuzzInput in)
{
    constexpr int kBound = TelnetDecoder::MaxSubnegotiationBytes;
    const uint8_t option = in.byte();
    QByteArray payload;
    // kBound + 1 bytes: the first kBound make the held subnegotiation, the last one is the byte
    // past the bound.
    for (int i = 0; i <= kBound; ++i)
        payload.append(char(in.byte()));
    QByteArray opening;
    opening.append(char(telnet::IAC)).append(char(telnet::SB)).append(char(option));
    // IAC SB, the option and the escaped first kBound bytes, still without the closing IAC SE.
    const QByteArray held = opening + link::telnetEscaped(payload.left(kBound));

    QByteArray closing;
    closing.append(char(telnet::IAC)).append(char(telnet::SE));
    // Closed at exactly kBound bytes, it must give one Subnegotiation event with that payload, no
    // data and no error.
    const Decoded atBound = decodeInPieces({held + closing});
    if (atBound != Decoded{{}, {{TelnetEvent::Kind::Subnegotiation, option, payload.left(kBound)}}, {}})
        fail("a subnegotiation as long as the bound is not taken");

    // One decoder fed in two steps, so the byte past the bound arrives after the held part was
    // accepted.
    TelnetDecoder decoder;
    QByteArray data;
    QList<TelnetEvent> events;
    if (!decoder.feed(held, data, events))
        fail("a subnegotiation within its bound stopped the decoder");
    // The single extra byte, escaped, must make the feed fail, and neither feed may have output
    // anything, since the subnegotiation was never closed.
    if (decoder.feed(link::telnetEscaped(payload.mid(kBound)), data, events) || !data.isEmpty() ||
        !events.isEmpty())
        fail("a subnegotiation past its bound was taken");
    // The message has to contain the option's decimal number, for example "24" for option 24.
    if (!decoder.error().contains(QString::number(option)))
        fail("the message of an endless subnegotiation does not name its option");
}

} // namespace tw::fuzz

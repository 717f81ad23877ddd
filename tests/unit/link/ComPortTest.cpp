/*
 * Tests ComPort's reading and writing over the fixture's fake port and clock, and the port-name
 * rules it uses when opening. readReply is driven in Plain, Strict and Idle modes: a framed record
 * is kept whole, CRs in its payload included, a text reply ends at its first CR, and a noise lead
 * starts a prefix that is dropped up to a CR or a frame start. The maximum length bounds both the
 * reply and the noise that may be skipped. writeLine sends a line in pieces that each end in CR
 * and each need an acknowledgement. Times are read from the fixture's clock, so every millisecond
 * expectation is exact.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "link/PortNames.h"

using namespace tw::link;
using namespace tw::test;

namespace {

// --- reading replies ------------------------------------------------------------------------

class ComReadTest : public testing::Test, protected LinkFixture
{
};

// What follows the first 7 bytes of the record of "0123456789".
QByteArray record10Rest()
{
    // CutRecordTest sends only the first 7 bytes of this record, so this rest completes it byte
    // for byte.
    return frame("0123456789").mid(7);
}

// A record with the lead 0x1E, which ends a noise prefix.
QByteArray recordSeparatorFrame(const QByteArray& payload)
{
    QByteArray record = frame(payload);
    // Overwriting the usual lead with 0x1E gives the alternative frame start, which readReply must
    // also read as a record.
    record[0] = 0x1E;
    return record;
}

TEST_F(ComReadTest, FramedRecordKeepsCarriageReturnsOfItsPayload)
{
    // The length is passed explicitly and the payload holds three CRs, so a text read would stop
    // at "A\r". Getting back the whole record shows that the frame, not the CR, decides where it
    // ends.
    const QByteArray record = frame(QByteArray("A\rB\r\rC", 6));
    // The text after the record shows that the read stops at the record's end and leaves "next\r"
    // unread.
    port.send(record + "next\r");
    const ReadResult r = com.readReply(ReadMode::Plain, 200, 1200);
    EXPECT_EQ(r.status, LinkStatus::Done);
    EXPECT_EQ(r.bytes, record);
    // The count is expected to be 10: the 6 payload bytes plus 4 more that framing adds.
    EXPECT_EQ(r.count(), 6 + 4);
}

TEST_F(ComReadTest, AlternativeFrameStartIsFramedToo)
{
    // The payload is nothing but CRs, so a text read would return a lone CR; getting the record
    // back proves the 0x1E lead is framed.
    const QByteArray record = recordSeparatorFrame("\r\r");
    port.send(record);
    EXPECT_EQ(com.readReply(ReadMode::Plain, 200, 1200).bytes, record);
}

TEST_F(ComReadTest, TextLineEndsAtFirstCarriageReturn)
{
    port.send("AB\rCD\r");
    // Two reads on one send show that the unread "CD\r" stays on the port for the next call.
    EXPECT_EQ(com.readReply(ReadMode::Plain, 100, 1200).bytes, "AB\r");
    EXPECT_EQ(com.readReply(ReadMode::Plain, 100, 1200).bytes, "CD\r");
}

TEST_F(ComReadTest, MaximumLengthLeavesTheRestForTheNextRead)
{
    port.send("0123456789\r");
    // A maximum length of 4 ends the read as Done after "0123", even though no CR has arrived yet.
    const ReadResult first = com.readReply(ReadMode::Plain, 4, 1200);
    EXPECT_EQ(first.status, LinkStatus::Done);
    EXPECT_EQ(first.bytes, "0123");
    EXPECT_EQ(com.readReply(ReadMode::Plain, 100, 1200).bytes, "456789\r");
}

TEST_F(ComReadTest, NoisePrefixIsDroppedUpToTheCarriageReturn)
{
    // Each of these four bytes is a noise lead: the text after it is dropped, and only the CR that
    // ends it is returned.
    for (const char noise : {'\x02', '\x03', '\x04', '\x08'}) {
        port.send(QByteArray(1, noise) + "junk text\r");
        const ReadResult r = com.readReply(ReadMode::Plain, 100, 1200);
        EXPECT_EQ(r.status, LinkStatus::Done);
        // Streaming the lead's value names the byte whose case failed.
        EXPECT_EQ(r.bytes, LoneCR) << int(noise);
    }
}

TEST_F(ComReadTest, NoisePrefixBeforeAFrameKeepsTheFrame)
{
    const QByteArray record = recordSeparatorFrame("xy");
    // The noise prefix ends at the 0x1E lead, and the frame after it is returned untouched.
    port.send("\x02garbage" + record);
    EXPECT_EQ(com.readReply(ReadMode::Plain, 100, 1200).bytes, record);
}

// --- noise that never ends -----------------------------------------------------------------

// What a port at 4800 makes of a register's version line at 38400: a noise lead, then bytes
// that hold neither 0x1E nor CR.
const QByteArray WrongSpeedBurst("\x08\x00\xf5", 3);

// One case of noise skipping in Strict mode, with the 555 ms byte time-out used by the test.
struct NoiseBoundCase
{
    const char* what;
    QByteArray line; // all that arrives, at once
    // Bounds the reply and also the number of noise bytes that may be skipped before the read
    // gives up.
    int maxLength;
    LinkStatus status;
    QByteArray reply;
    // How many bytes the fake port still holds after the read.
    qsizetype leftOnTheLine;
};

// gtest prints a failing parameter through this, so the case is shown by its description instead
// of its bytes.
void PrintTo(const NoiseBoundCase& c, std::ostream* os)
{
    *os << c.what;
}

class NoiseBoundTest : public testing::TestWithParam<NoiseBoundCase>, protected LinkFixture
{
};

TEST_P(NoiseBoundTest, NoiseCountsUpToTheMaximumLengthAndNoFurther)
{
    const NoiseBoundCase& c = GetParam();
    port.send(c.line);
    const ReadResult r = com.readReply(ReadMode::Strict, c.maxLength, 555);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.bytes, c.reply);
    EXPECT_EQ(port.pendingInput(), c.leftOnTheLine);
}

// Traces: 1 lead plus 8 'j' is 9 noise bytes, under the bound of 10, so the frame after them is
// read. 1 plus 9 reaches 10, so the read times out with the CR unread (1 left). 40 bursts of 3
// bytes give 120 bytes; 50 are consumed and 70 are left. With a bound of 1, the lead is dropped
// and the CR is returned.
INSTANTIATE_TEST_SUITE_P(
    Skips, NoiseBoundTest,
    testing::Values(
        NoiseBoundCase{"noise just short of the bound keeps the whole record after it",
                       "\x02" + QByteArray(8, 'j') + recordSeparatorFrame("ABCDEF"), 10, LinkStatus::Done,
                       recordSeparatorFrame("ABCDEF"), 0},
        NoiseBoundCase{"noise as long as the bound ends the read, the CR after it stays",
                       "\x04" + QByteArray(9, 'j') + "\r", 10, LinkStatus::TimedOut, {}, 1},
        NoiseBoundCase{"garbage from a line at another speed ends the read after the bound",
                       WrongSpeedBurst.repeated(40), 50, LinkStatus::TimedOut, {}, 3 * 40 - 50},
        NoiseBoundCase{"a noise lead before the one-byte reply of a one-byte read", "\x03\r", 1, LinkStatus::Done,
                       LoneCR, 0}));

// Bursts are queued at 0, 300, … 59700 ms, 200 in all, each arriving before the previous byte
// time-out could expire.
TEST_F(ComReadTest, GarbageBurstsInsideTheByteTimeOutNoLongerHoldTheRead)
{
    // A burst every 300 ms, well inside the 555 ms byte time-out, for a minute.
    for (int at = 0; at < 60000; at += 300)
        port.sendAt(at, WrongSpeedBurst);
    // The read stops after 50 bytes: 16 whole bursts (48 bytes) and 2 bytes of the burst sent at
    // 4800 ms.
    const ReadResult first = com.readReply(ReadMode::Strict, 50, ComPort::ScanByteTimeoutMs);
    EXPECT_EQ(first.status, LinkStatus::TimedOut);
    EXPECT_EQ(first.count(), 0);
    // 50 bytes are dropped: 17 bursts, the last one only partly read.
    EXPECT_EQ(port.reads(), 50);
    // The clock stands at the 17th burst's arrival, 4800 ms, so no byte time-out was spent
    // waiting.
    EXPECT_EQ(clock.nowMs(), 16 * 300);
    // The next read starts inside a burst, past its noise lead: garbage read as text, which
    // ends at the maximum length.
    EXPECT_EQ(com.readReply(ReadMode::Strict, 50, ComPort::ScanByteTimeoutMs).count(), 50);
    EXPECT_EQ(port.reads(), 100);
}

// A record cut short on the line is followed by what the register sends next: its polls
// (lone CRs) and, unanswered, its version line. Read on up to the record's length, they would
// pass for its payload.
struct CutRecordCase
{
    // Also the source of the generated test name, after the lambda below replaces its punctuation.
    const char* name;
    QList<std::pair<int, QByteArray>> after; // what arrives after the first half, and when (ms)
    bool timed;                              // the port reads with the clock
    // Whether the read must return the whole record (Done) or drop it (TimedOut with nothing).
    bool kept;
};

class CutRecordTest : public ComReadTest, public testing::WithParamInterface<CutRecordCase>
{};

TEST_P(CutRecordTest, IsDroppedWhileAWholeRecordPasses)
{
    const CutRecordCase& c = GetParam();
    const QByteArray record = frame("0123456789");
    port.send(record.left(7));
    for (const auto& [at, bytes] : c.after)
        port.sendAt(at, bytes);
    // A second ComPort over the same fake port, given the clock; it is used only when the case
    // sets timed, and com is used otherwise.
    ComPort timed{port, &clock};
    const ReadResult r = (c.timed ? timed : com).readReply(ReadMode::Plain, 200, 1200);
    if (c.kept) {
        EXPECT_EQ(r.status, LinkStatus::Done);
        EXPECT_EQ(r.bytes, record);
    } else {
        // Streaming the bytes shows what the read passed off as the record when it should have
        // dropped it.
        EXPECT_EQ(r.status, LinkStatus::TimedOut) << r.bytes.toStdString();
        EXPECT_EQ(r.count(), 0);
    }
}

// The first two cases finish the record within the byte time-out and keep it. In the others, a
// poll CR and a version line, or eight polls 100 ms apart, would supply enough bytes to reach the
// record's length, yet the record is dropped.
INSTANTIATE_TEST_SUITE_P(
    Records, CutRecordTest,
    testing::Values(
        CutRecordCase{"rest arrives at once", {{0, record10Rest()}}, true, true},
        CutRecordCase{"rest arrives at the line's pace", {{40, record10Rest().left(3)}, {80, record10Rest().mid(3)}},
                      true, true},
        CutRecordCase{"version line where the CR belongs", {{100, "\r"}, {1000, "!52-09! VELT-500.02 EMU\r"}}, false, false},
        CutRecordCase{"polls filling it exactly", {{100, "\r"}, {200, "\r"}, {300, "\r"}, {400, "\r"}, {500, "\r"},
                                                   {600, "\r"}, {700, "\r"}, {800, "\r"}},
                      true, false}),
    [](const testing::TestParamInfo<CutRecordCase>& info) {
        // gtest test names may hold only letters, digits and underscores, so spaces, commas and
        // apostrophes become underscores.
        return QString::fromLatin1(info.param.name).replace(u' ', u'_').replace(u',', u'_').replace(u'\'', u'_').toStdString();
    });

TEST_F(ComReadTest, NoiseByteInsideAReplyIsData)
{
    // The literal is split because a hex escape takes every following hex digit, and 'B' would
    // otherwise join "\x02". A noise byte after the first byte counts as data.
    port.send("A\x02" "B\r");
    EXPECT_EQ(com.readReply(ReadMode::Plain, 100, 1200).bytes, "A\x02" "B\r");
}

TEST_F(ComReadTest, TimeOutDropsPartialReplyAndCostsOneByteTimeOut)
{
    // Four bytes with no CR: the read ends in a time-out and the partial reply is discarded.
    port.send("part");
    const auto before = clock.nowMs();
    const ReadResult r = com.readReply(ReadMode::Plain, 100, 1200);
    EXPECT_EQ(r.status, LinkStatus::TimedOut);
    EXPECT_EQ(r.count(), 0);
    // Exactly one 1200 ms byte time-out elapses, not one per byte received.
    EXPECT_EQ(clock.nowMs() - before, 1200);
}

TEST_F(ComReadTest, SilentRegisterTimesOutAfterOneByteTimeOut)
{
    const ReadResult r = com.readReply(ReadMode::Strict, 50, 555);
    EXPECT_EQ(r.status, LinkStatus::TimedOut);
    EXPECT_EQ(clock.nowMs(), 555);
    // One time-out is recorded, so a silent line costs a single wait.
    EXPECT_EQ(port.timeouts(), 1);
}

TEST_F(ComReadTest, ByteArrivingAfterATimeOutWaitsForTheNextRead)
{
    // The CR arrives at 2000 ms, after the first read's 1200 ms wait. It is not lost but returned
    // by the following read.
    port.sendAt(2000, "\r");
    EXPECT_EQ(com.readReply(ReadMode::Plain, 10, 1200).status, LinkStatus::TimedOut);
    const ReadResult later = com.readReply(ReadMode::Plain, 10, 1200);
    EXPECT_EQ(later.status, LinkStatus::Done);
    EXPECT_EQ(later.bytes, LoneCR);
}

TEST_F(ComReadTest, IdleModeAnswersEveryLineUntilALoneCarriageReturn)
{
    // In Idle mode each text line is answered with a written CR, and the lone CR ends the read;
    // two lines give the two written CRs checked below.
    port.send("LINE ONE\rLINE TWO\r\r");
    const ReadResult r = com.readReply(ReadMode::Idle, 4000, 1200);
    EXPECT_EQ(r.status, LinkStatus::Done);
    EXPECT_EQ(r.count(), 1);
    EXPECT_EQ(port.written(), "\r\r");
}

TEST_F(ComReadTest, IdleModeGivesUpOnARegisterThatNeverGoesIdle)
{
    // Every write draws another "BUSY" line, so the register never sends the lone CR that Idle
    // mode waits for.
    port.setWriteHook([](FakePort& p, const QByteArray&) { p.send("BUSY\r"); });
    port.send("BUSY\r");
    const ReadResult r = com.readReply(ReadMode::Idle, 4000, 1200);
    EXPECT_EQ(r.status, LinkStatus::Failed);
    // The CR count is expected to be one above MaxIdleLines, showing that the loop stops at that
    // bound.
    EXPECT_EQ(port.crCount(), ComPort::MaxIdleLines + 1);
}

// --- writing lines in pieces ----------------------------------------------------------------

struct SplitCase
{
    const char* what;
    // Bytes of 'A' in the line before any CR is appended.
    int length;
    // Whether the line's last byte is replaced by a CR.
    bool endsInCR;
    QList<int> pieceSizes; // bytes on the wire, appended CR included
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.what;
}

class LineSplitTest : public testing::TestWithParam<SplitCase>, protected LinkFixture
{
};

TEST_P(LineSplitTest, PiecesAreAcknowledgedAndEndInCarriageReturn)
{
    const SplitCase& c = GetParam();
    QByteArray line(c.length, 'A');
    if (c.endsInCR)
        line.back() = '\r';
    // Each piece is acknowledged with a lone CR, so every piece is accepted.
    port.setWriteHook([](FakePort& p, const QByteArray&) { p.send("\r"); });
    EXPECT_EQ(com.writeLine(line, 1200), LinkStatus::Done);
    QList<int> sizes;
    for (const QByteArray& piece : port.writes()) {
        sizes.append(int(piece.size()));
        EXPECT_EQ(piece.back(), '\r');
    }
    EXPECT_EQ(sizes, c.pieceSizes);
    QByteArray carried = port.written();
    // Every 'A' of the line reaches the wire exactly once, whatever the split.
    EXPECT_EQ(carried.count('A'), line.count('A'));
}

// Traces: a 64-byte line without CR goes as 64 A's plus CR in one piece. 65 A's go as 63 A's plus
// CR, then 2 A's plus CR. 130 bytes ending in CR (129 A's) go as 63+CR, 63+CR, 3+CR. An 11-byte
// command gains a CR and becomes 12.
INSTANTIATE_TEST_SUITE_P(Lines, LineSplitTest,
                         testing::Values(SplitCase{"64 bytes go in one piece", 64, true, {64}},
                                         SplitCase{"64 bytes without CR go as 65", 64, false, {65}},
                                         SplitCase{"65 bytes without CR", 65, false, {64, 3}},
                                         SplitCase{"130 bytes ending in CR", 130, true, {64, 64, 4}},
                                         SplitCase{"short command", 11, false, {12}}));

TEST_F(ComReadTest, UnacknowledgedPieceStopsTheLine)
{
    // Any reply other than the acknowledgement refuses the piece, so only the first of the three
    // pieces is written.
    port.setWriteHook([](FakePort& p, const QByteArray&) { p.send("REFUSED\r"); });
    EXPECT_EQ(com.writeLine(QByteArray(130, 'A'), 1200), LinkStatus::Failed);
    EXPECT_EQ(port.writes().size(), 1);
}

TEST_F(ComReadTest, WriteThatTimesOutFails)
{
    // A write limit of 0 makes every write time out, so both the lone CR and a command line fail.
    port.setWriteLimit(0);
    EXPECT_EQ(com.writeCarriageReturn(1200), LinkStatus::Failed);
    EXPECT_EQ(com.writeLine("K928=47163=", 1200), LinkStatus::Failed);
}

// --- opening ports --------------------------------------------------------------------------

TEST(PortNames, AcceptsExactlyTheEighteenNames)
{
    // Numbers 1 to 18 round-trip through name and back.
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(portNumberFromName(portNameForNumber(n)), n);
    // Below 10 the plain name is used; from 10 the name carries the Windows device-namespace
    // prefix.
    EXPECT_EQ(portNameForNumber(3), QStringLiteral("COM3"));
    EXPECT_EQ(portNameForNumber(12), QStringLiteral("\\\\.\\COM12"));
    // Each of these breaks the rule: a plain name of 10 or more, lower case, 0, 19, a prefixed
    // name below 10, empty, and a trailing space.
    for (const char* bad : {"COM10", "com1", "COM0", "COM19", "\\\\.\\COM9", "\\\\.\\COM19", "", "COM1 "})
        EXPECT_EQ(portNumberFromName(QString::fromLatin1(bad)), -1) << bad;
}

TEST(PortNames, DeviceComesFromTheEnvironmentOrTtyS)
{
    // Unset first so that the default does not depend on the environment the tests run in.
    qunsetenv("TILLWRIGHT_COM4");
    // With no variable set, port 4 maps to ttyS3, one below its number.
    EXPECT_EQ(devicePathForPort(4), QStringLiteral("/dev/ttyS3"));
    qputenv("TILLWRIGHT_COM4", "/dev/pts/7");
    EXPECT_EQ(devicePathForPort(4), QStringLiteral("/dev/pts/7"));
    // Unset again so that later tests see the default.
    qunsetenv("TILLWRIGHT_COM4");
}

// The members are built in declaration order, so the clock exists before the port and the port
// before com.
class ComOpenTest : public testing::Test
{
protected:
    FakeClock clock;
    FakePort port{clock};
    ComPort com{port};
};

TEST_F(ComOpenTest, UnknownNameIsRefusedWithoutTouchingADevice)
{
    // The name check fails before any device is opened, so the fake port records no open.
    EXPECT_EQ(com.openPort(QStringLiteral("COM10"), 9600), ComPort::Opening::Failed);
    EXPECT_TRUE(port.opens().isEmpty());
    EXPECT_FALSE(com.isOpen());
}

TEST_F(ComOpenTest, OpenWhileOpenLeavesTheOpenPortAlone)
{
    EXPECT_EQ(com.openPort(QStringLiteral("COM2"), 9600), ComPort::Opening::Opened);
    // A second open returns AlreadyOpen and changes neither the name nor the speed of the first.
    EXPECT_EQ(com.openPort(QStringLiteral("COM3"), 4800), ComPort::Opening::AlreadyOpen);
    EXPECT_EQ(com.portName(), QStringLiteral("COM2"));
    EXPECT_EQ(port.opens().size(), 1);
    EXPECT_EQ(port.speed(), 9600);
}

TEST_F(ComOpenTest, DeviceThatCannotBeOpenedKeepsNothing)
{
    // The hook makes the device open fail, as a missing or busy device would.
    port.setOpenHook([](FakePort&, const QString&, int) { return false; });
    EXPECT_EQ(com.openPort(QStringLiteral("COM1"), 9600), ComPort::Opening::Failed);
    EXPECT_FALSE(com.isOpen());
    com.closePort(); // harmless with nothing open
    EXPECT_TRUE(com.portName().isEmpty());
}

} // namespace

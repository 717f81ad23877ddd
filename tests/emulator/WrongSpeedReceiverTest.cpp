#include "EcrMemory.h"
#include "WrongSpeedReceiver.h"

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

QByteArray allByteValues()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

const int kScanSpeeds[] = {4800, 9600, 19200, 38400};

struct ReceiveCase
{
    const char* name;
    int sentBps;
    int receivedBps;
    QByteArray sent;
    QByteArray received;
};

void PrintTo(const ReceiveCase& c, std::ostream* os)
{
    *os << c.name;
}

class WrongSpeedReceiverTest : public ::testing::TestWithParam<ReceiveCase>
{};

TEST_P(WrongSpeedReceiverTest, ReceivesWhatTheBitTimesGive)
{
    const ReceiveCase& c = GetParam();
    EXPECT_EQ(WrongSpeedReceiver(c.sentBps, c.receivedBps).receive(c.sent).toHex(' '), c.received.toHex(' '));
}

// The expectations follow the line bit by bit; a bit of the slower side lasts n of the faster.
INSTANTIATE_TEST_SUITE_P(
    Bursts, WrongSpeedReceiverTest,
    ::testing::Values(
        ReceiveCase{"EqualSpeeds4800", 4800, 4800, allByteValues(), allByteValues()},
        ReceiveCase{"EqualSpeeds38400", 38400, 38400, allByteValues(), allByteValues()},
        ReceiveCase{"NothingSentNothingReceived", 38400, 4800, {}, {}},
        // CR 0x0D at 4800 read at 38400 (8 receiver bits per sent bit): the start bit holds a
        // start bit and seven 0 data bits, data bit 0 (1) falls on data bit 7 and the stop bit:
        // 0x80. Data bit 1 (0) starts the same again: 0x80. Data bits 4..7 (0) are longer than
        // a frame: a 0 where the stop bit belongs, a framing error.
        ReceiveCase{"CarriageReturn4800To38400", 4800, 38400, "\r", QByteArray("\x80\x80\x00", 3)},
        // CR at 38400 read at 4800: in the middle of the receiver's start bit the sender is at
        // data bit 3 (1), and after the next fall at its stop bit: never a start bit.
        ReceiveCase{"CarriageReturn38400To4800", 38400, 4800, "\r", {}},
        // 0x55 at twice the receiver's speed changes level every sent bit: never a start bit.
        ReceiveCase{"AlternatingBits9600To4800", 9600, 4800, "\x55", {}},
        // 0x00 at half the receiver's speed: the line is low for 18 receiver bits, past the
        // stop bit, and never falls again.
        ReceiveCase{"ZeroByte4800To9600", 4800, 9600, QByteArray(1, '\0'), QByteArray(1, '\0')},
        // 0xFF at half the speed: the long start bit spills into data bit 0.
        ReceiveCase{"AllOnes4800To9600", 4800, 9600, "\xff", "\xfe"},
        // 0x00 0xFF back to back at twice the speed: one frame samples every second sent bit,
        // data bits 0..2 from the first byte, 3 from its stop bit, 4..7 from the second byte.
        ReceiveCase{"TwoBytesBecomeOne9600To4800", 9600, 4800, QByteArray("\x00\xff", 2), "\xf8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrongSpeedReceiverTest, VersionLineAtAnotherSpeedNeverShowsItsTag)
{
    const QByteArray line = defaultMemory().versionLine.toLatin1() + '\r';
    const QByteArray tag = line.left(7);
    for (const int sent : kScanSpeeds) {
        for (const int received : kScanSpeeds) {
            const QByteArray garbled = WrongSpeedReceiver(sent, received).receive(line);
            if (sent == received)
                EXPECT_EQ(garbled, line);
            else
                EXPECT_FALSE(garbled.contains(tag)) << sent << " -> " << received;
        }
    }
}

TEST(WrongSpeedReceiverTest, VersionLineAt38400ReadAt4800StartsTheNoiseFilterAndNeverStopsIt)
{
    const QByteArray line = defaultMemory().versionLine.toLatin1() + '\r';
    const QByteArray garbled = WrongSpeedReceiver(38400, 4800).receive(line);
    ASSERT_FALSE(garbled.isEmpty());
    EXPECT_EQ(garbled.at(0), '\x08');
    EXPECT_FALSE(garbled.contains('\r'));
    EXPECT_FALSE(garbled.contains('\x1e'));
}

} // namespace

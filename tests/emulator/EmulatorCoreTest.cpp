#include "EmulatorCore.h"
#include "WrongSpeedReceiver.h"

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

const QByteArray kCr(1, '\r');

// Drives the core like the line server does: a step every few milliseconds.
class CoreDriver
{
public:
    explicit CoreDriver(LineFaults faults = {}) : core(defaultMemory(), faults, CoreTiming{}, 0) {}

    // Steps through `ms` milliseconds without input; returns everything sent.
    QByteArray idle(qint64 ms)
    {
        QByteArray out;
        for (const qint64 end = now + ms; now < end; now += 5)
            out += step({});
        return out;
    }
    QByteArray send(const QByteArray& bytes) { return step(bytes); }

    // With a speed, what the register sends takes its time on the wire, as the line server
    // tells the core before every step.
    int paceBps = 0;
    // When each byte sent has gone down the wire.
    qint64 wireFreeMs = 0;

    QByteArray versionLine() const { return core.memory().versionLine.toLatin1() + '\r'; }

    EmulatorCore core;
    qint64 now = 0;

private:
    QByteArray step(const QByteArray& received)
    {
        if (paceBps > 0)
            core.setSendingUntil(wireFreeMs);
        const QByteArray out = core.step(received, now);
        if (paceBps > 0 && !out.isEmpty())
            wireFreeMs = std::max(now, wireFreeMs) + (out.size() * 10'000 + paceBps - 1) / paceBps;
        return out;
    }
};


TEST(EmulatorCoreTest, AnsweredRegisterPollsWithLoneCrs)
{
    CoreDriver d;
    EXPECT_EQ(d.idle(5), d.versionLine());
    for (int i = 0; i < 20; ++i) {
        // The PC answers each poll at once; the next one follows a poll interval later.
        EXPECT_EQ(d.send(kCr), QByteArray());
        EXPECT_EQ(d.idle(100), kCr) << "poll " << i;
    }
}

TEST(EmulatorCoreTest, FreshRegisterAnnouncesItsVersionLine)
{
    CoreDriver d;
    const QByteArray line = d.idle(5);
    EXPECT_EQ(line, d.versionLine());
    EXPECT_GE(line.size(), 18);
    EXPECT_TRUE(line.startsWith("!52-09!"));
}

TEST(EmulatorCoreTest, UnansweredPollsTurnIntoVersionLines)
{
    CoreDriver d;
    d.idle(5);
    d.send(kCr);
    EXPECT_EQ(d.idle(1000), QByteArray(10, '\r'));
    EXPECT_EQ(d.idle(250), d.versionLine() + d.versionLine());
    // One answer and it polls again.
    d.send(kCr);
    EXPECT_EQ(d.idle(100), kCr);
}

TEST(EmulatorCoreTest, OnAPacedLinePollsFollowTheEndOfWhatWentOut)
{
    CoreDriver d;
    d.paceBps = 4800;
    d.idle(5);
    d.send(kCr);
    d.idle(100);
    d.send(kCr);
    // Sixteen goods records take some 300 ms at 4800 baud: no poll inside them, the first
    // one a poll interval after their last byte.
    const QByteArray reply = d.send("K925=47163=1=16=\r");
    ASSERT_GT(reply.size(), 100);
    const qint64 replyEnd = d.wireFreeMs;
    ASSERT_GT(replyEnd - d.now, 100);
    QByteArray out;
    while (out.isEmpty())
        out = d.idle(5);
    EXPECT_EQ(out, kCr);
    EXPECT_GE(d.now, replyEnd + 100);
    EXPECT_LE(d.now, replyEnd + 110);

    // The PC that never acknowledges the reply leaves the register unanswered from the reply's
    // end: polls keep coming, and a second after the reply it announces itself again.
    out = d.idle(replyEnd + 1000 - d.now - 5);
    EXPECT_EQ(out, QByteArray(out.size(), '\r'));
    EXPECT_EQ(d.idle(150), d.versionLine());
}

TEST(EmulatorCoreTest, QueryIsAnsweredAtOnceWithFramedRecord)
{
    CoreDriver d;
    d.idle(100);
    const QByteArray reply = d.send("K928=47163=\r");
    ASSERT_GE(reply.size(), 4);
    EXPECT_EQ(reply.at(0), '|');
    const int length = static_cast<quint8>(reply.at(1)) | (static_cast<quint8>(reply.at(2)) << 8);
    EXPECT_EQ(reply.size(), length + 4);
    EXPECT_TRUE(reply.endsWith('\r'));
    // The next poll comes a poll interval after the reply.
    EXPECT_EQ(d.idle(95), QByteArray());
    EXPECT_EQ(d.idle(10), kCr);
}

struct RefusalCase
{
    const char* line;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase>
{};

TEST_P(RefusalTest, UnservedCommandIsRefusedWithText)
{
    CoreDriver d;
    EXPECT_EQ(d.send(QByteArray(GetParam().line) + '\r'), QByteArray(kRefusal));
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusalTest,
                         ::testing::Values(RefusalCase{"K928=12345="}, RefusalCase{"K999=47163="},
                                           RefusalCase{"K928=47163=1="}, RefusalCase{"K918=47163=256="},
                                           RefusalCase{"K916=47163=30=9="}, RefusalCase{"KK611=1=I"},
                                           RefusalCase{"hello"}, RefusalCase{"\x01\x02\xff"}));

TEST(EmulatorCoreTest, ControlLinesAreAcceptedWithLoneCr)
{
    CoreDriver d;
    for (const char* line : {"KK", "KKX", "@"})
        EXPECT_EQ(d.send(QByteArray(line) + '\r'), kCr) << line;
}

TEST(EmulatorCoreTest, CommandArrivingInBitsIsAnsweredWhenComplete)
{
    CoreDriver d;
    d.idle(100);
    EXPECT_EQ(d.send("K92"), QByteArray());
    // No poll while a line is coming in.
    EXPECT_EQ(d.idle(300), QByteArray());
    EXPECT_TRUE(d.send("8=47163=\r").startsWith('|'));
}

TEST(EmulatorCoreTest, UnfinishedLineIsForgottenAfterASecond)
{
    CoreDriver d;
    d.send("K928=47");
    d.idle(1100);
    EXPECT_EQ(d.send(QByteArray("163=\r")), QByteArray(kRefusal));
}

TEST(EmulatorCoreTest, LongLineArrivesInAcknowledgedPieces)
{
    CoreDriver d;
    // 63 bytes and a CR: one piece of a longer line, acknowledged with a lone CR.
    const QByteArray piece = "K928=47163=" + QByteArray(52, '1');
    EXPECT_EQ(d.send(piece + '\r'), kCr);
    // The whole line is judged once its last piece is in.
    EXPECT_EQ(d.send("=\r"), QByteArray(kRefusal));
}

TEST(EmulatorCoreTest, WhatThePcSendsAtAnotherSpeedIsNeitherACommandNorAnAnswer)
{
    const int speeds[] = {4800, 9600, 19200, 38400};
    for (const QByteArray& sent : {QByteArray("K928=47163=\r"), kCr}) {
        for (const int pc : speeds) {
            for (const int ecr : speeds) {
                if (pc == ecr)
                    continue;
                CoreDriver d;
                d.idle(5);
                d.send(WrongSpeedReceiver(pc, ecr).receive(sent));
                const QByteArray out = d.idle(2000);
                EXPECT_FALSE(out.contains('|')) << pc << " -> " << ecr;
                // Still unanswered, it keeps announcing itself.
                EXPECT_TRUE(out.contains(d.versionLine())) << pc << " -> " << ecr;
            }
        }
    }
}

TEST(EmulatorCoreTest, PulledCableSilencesBothWaysAndPluggingBackAnnounces)
{
    CoreDriver d;
    d.idle(100);
    d.send(kCr);
    d.core.setSilent(true);
    EXPECT_EQ(d.idle(1500), QByteArray());
    EXPECT_EQ(d.send("K928=47163=\r"), QByteArray());
    d.core.setSilent(false);
    EXPECT_EQ(d.idle(5), d.versionLine());
    d.send(kCr);
    EXPECT_EQ(d.idle(100), kCr);
}

TEST(EmulatorCoreTest, ShortSilenceResumesWithPolls)
{
    CoreDriver d;
    d.idle(100);
    d.send(kCr);
    d.core.setSilent(true);
    d.idle(300);
    d.core.setSilent(false);
    EXPECT_EQ(d.idle(5), kCr);
}

TEST(EmulatorCoreTest, TheLineDiesAtItsNthCommandWhichIsStillCarriedOut)
{
    LineFaults faults;
    faults.silenceAfter = 2;
    faults.silenceMs = 1500;
    CoreDriver d(faults);
    d.idle(100);
    d.send(kCr); // the PC's CRs are not commands
    EXPECT_EQ(d.send("KK\r"), kCr);
    EXPECT_EQ(d.send("KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX\r"), QByteArray());
    EXPECT_EQ(d.core.memory().article(7).price, 1250);
    EXPECT_EQ(d.idle(1000), QByteArray());
    EXPECT_EQ(d.send("K928=47163=\r"), QByteArray()) << "nothing is heard while the line is dead";
    // Back after the silence, and after more than a second unanswered, with the version line.
    EXPECT_EQ(d.idle(600), d.versionLine());
    d.send(kCr);
    EXPECT_FALSE(d.send("K928=47163=\r").isEmpty()) << "the fault strikes once";
}

TEST(EmulatorCoreTest, ALineDeadUntilTheEndNeverComesBack)
{
    LineFaults faults;
    faults.silenceAfter = 1;
    CoreDriver d(faults);
    EXPECT_EQ(d.send("K928=47163=\r"), QByteArray());
    EXPECT_EQ(d.idle(30000), QByteArray());
}

TEST(EmulatorCoreTest, FaultsHitRepliesButNotPolls)
{
    CoreDriver d(LineFaults{0, 1, 0, '|'});
    EXPECT_EQ(d.send("K928=47163=\r"), QByteArray());
    EXPECT_EQ(d.idle(105), kCr);
}

TEST(EmulatorCoreTest, RecordLeadCanBeRecordSeparator)
{
    CoreDriver d(LineFaults{0, 0, 0, '\x1e'});
    EXPECT_EQ(d.send("K923=47163=\r").at(0), '\x1e');
}

} // namespace

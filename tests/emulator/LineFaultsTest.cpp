#include "LineFaults.h"

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

const QByteArray kReply("|\x02\x00" "AB\r", 6);

// What the PC keeps of a reply after its noise filter: a first byte 0x02, 0x03, 0x04 or 0x08
// and everything up to the next 0x1E or CR are dropped.
QByteArray afterNoiseFilter(const QByteArray& bytes)
{
    static const QByteArray noiseLeads("\x02\x03\x04\x08", 4);
    if (bytes.isEmpty() || !noiseLeads.contains(bytes.at(0)))
        return bytes;
    qsizetype i = 1;
    while (i < bytes.size() && bytes.at(i) != '\x1e' && bytes.at(i) != '\r')
        ++i;
    return bytes.mid(i);
}

TEST(LineFaultsTest, WithoutFaultsEveryReplyPassesUnchanged)
{
    FaultInjector injector(LineFaults{});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(injector.apply(kReply), kReply);
}

struct EveryCase
{
    const char* name;
    LineFaults faults;
    std::vector<bool> hit; // which of the replies 1, 2, 3, ... are changed
};

class FaultRhythmTest : public ::testing::TestWithParam<EveryCase>
{};

TEST_P(FaultRhythmTest, HitsEveryNthReply)
{
    FaultInjector injector(GetParam().faults);
    for (std::size_t i = 0; i < GetParam().hit.size(); ++i)
        EXPECT_EQ(injector.apply(kReply) != kReply, GetParam().hit[i]) << "reply " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultRhythmTest,
                         ::testing::Values(EveryCase{"drop3", {0, 3, 0, '|'}, {false, false, true, false, false, true}},
                                           EveryCase{"truncate2", {0, 0, 2, '|'}, {false, true, false, true}},
                                           EveryCase{"noise1", {1, 0, 0, '|'}, {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineFaultsTest, DroppedReplyIsNothing)
{
    FaultInjector injector(LineFaults{0, 1, 0, '|'});
    EXPECT_TRUE(injector.apply(kReply).isEmpty());
}

TEST(LineFaultsTest, TruncatedReplyLosesItsEnd)
{
    FaultInjector injector(LineFaults{0, 0, 1, '|'});
    const QByteArray cut = injector.apply(kReply);
    EXPECT_EQ(cut, kReply.left(3));
    EXPECT_FALSE(cut.endsWith('\r'));
}

TEST(LineFaultsTest, NoiseUsesEveryLeadAndVanishesInTheFilter)
{
    FaultInjector injector(LineFaults{1, 0, 0, '|'});
    QByteArray leads;
    const QByteArray rsReply("\x1e\x02\x00" "AB\r", 6);
    for (int i = 0; i < 4; ++i) {
        const QByteArray noisy = injector.apply(rsReply);
        leads.append(noisy.at(0));
        // The filter restores a record that starts with 0x1E.
        EXPECT_EQ(afterNoiseFilter(noisy), rsReply);
    }
    EXPECT_EQ(leads, QByteArray("\x02\x03\x04\x08", 4));
    // A lone CR after noise stays a lone CR.
    EXPECT_EQ(afterNoiseFilter(injector.apply(QByteArray(1, '\r'))), QByteArray(1, '\r'));
}

} // namespace

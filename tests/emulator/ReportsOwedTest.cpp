/*
 * Drives EmulatorCore through step(bytes, nowMs), with time passed explicitly, to check the rules
 * for owed reports. A report command answers with a lone CR, and its status bit sets only reportMs
 * later. While 501 is owed, header and rate changes are answered but not stored, and the tax kind
 * waits for 501, 502 and 503. OwingRegister starts with all four reports owed; its status() reads
 * the 923 reply and acknowledges it.
 */
#include "EmulatorCore.h"
#include "ProgrammingCommand.h"
#include "QueryRecords.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace tw::emu;

namespace {

const QByteArray kCr(1, '\r');

// A register that owes its reports, driven with explicit times (report-ms 300).
struct OwingRegister
{
    explicit OwingRegister(ProgrammingFaults faults = {}) : core(memory(), {}, timing(), 0, std::move(faults)) {}

    static EcrMemory memory()
    {
        EcrMemory m = defaultMemory();
        m.due501 = m.due502 = m.due503 = m.due510 = true;
        return m;
    }
    static CoreTiming timing()
    {
        CoreTiming t;
        t.reportMs = 300;
        return t;
    }
    // The status byte of the 923 reply as the program reads it at `nowMs`.
    quint8 status(qint64 nowMs)
    {
        // The three-byte frame header puts the status byte, payload byte 0, at index 3. The CR
        // acknowledges the reply before the next command.
        const QByteArray reply = core.step("K923=47163=\r", nowMs);
        core.step(kCr, nowMs);
        return static_cast<quint8>(reply.at(3));
    }

    EmulatorCore core;
};

struct ReportFlagCase
{
    const char* name;
    QByteArray command;
    int statusBit;
};

class ReportOwedFlagTest : public ::testing::TestWithParam<ReportFlagCase>
{
};

TEST_P(ReportOwedFlagTest, FlagClearsOnlyOnceTheReportIsPrinted)
{
    const ReportFlagCase& c = GetParam();
    OwingRegister r;
    // Bits 0, 1, 2 and 5 are the four bits of 0x27, one per report.
    const quint8 bit = static_cast<quint8>(1u << c.statusBit);
    EXPECT_FALSE(r.status(0) & bit);
    ASSERT_EQ(r.core.step(c.command + '\r', 1000), kCr);
    // With reportMs 300, the command at 1000 finishes at 1300: still owed at 1299, cleared at
    // 1300.
    EXPECT_FALSE(r.status(1299) & bit);
    const quint8 after = r.status(1300);
    EXPECT_TRUE(after & bit);
    // The other reports are still owed.
    EXPECT_EQ(after & 0x27 & ~bit, 0);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportOwedFlagTest,
                         ::testing::Values(ReportFlagCase{"Z501", "KK501=12345=", 0},
                                           ReportFlagCase{"Departments502", "KK502=12345=", 1},
                                           ReportFlagCase{"Goods503", "KK503=12345=1=2000=", 2},
                                           ReportFlagCase{"Periodic510", "KK510=12345=", 5}),
                         [](const ::testing::TestParamInfo<ReportFlagCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ReportOwedFlagTest, IgnoredReportIsNeverPrinted)
{
    ProgrammingFaults faults;
    faults.ignoredCommands = {501};
    OwingRegister r(faults);
    ASSERT_EQ(r.core.step("KK501=12345=\r", 0), kCr);
    // The ignored 501 still gets its CR, yet at 5000 ms, long past 300, bit 0 stays clear.
    EXPECT_FALSE(r.status(5000) & 0x01);
}

QByteArray headerCommand(const QStringList& lines)
{
    QByteArray text = "KK605=12345=";
    for (const QString& line : lines)
        text += nameToDigits(line) + '=';
    return text + '\r';
}

const QStringList kDefaultHeader = {QStringLiteral("МАГАЗИН ПРИКЛАД"), QStringLiteral("М.КИЇВ, ВУЛ.ЛІСОВА 1"),
                                    QStringLiteral("ПН 123456789012"), QStringLiteral("ЛАСКАВО ПРОСИМО"),
                                    QString()};

// While report 501 is owed the register takes a changed header or changed rates with a lone
// CR but keeps its old ones, so the program's read-back shows the difference; after the
// report they are stored.
struct HeldBackCase
{
    const char* name;
    QByteArray command;
    std::function<QByteArray(const EcrMemory&)> shown; // the reply bytes the change shows in
    bool heldWhileOwed;
};

class HeldBackTest : public ::testing::TestWithParam<HeldBackCase>
{
};

TEST_P(HeldBackTest, ChangeWaitsForReport501)
{
    const HeldBackCase& c = GetParam();
    OwingRegister r;
    // The change goes in at 0 and gets CR either way. For held cases, 501 sent at 10 is done by
    // 310. The status read at 400 comes after that, and only then is the command resent at 500.
    const QByteArray before = c.shown(r.core.memory());
    ASSERT_EQ(r.core.step(c.command, 0), kCr);
    EXPECT_EQ(c.shown(r.core.memory()) == before, c.heldWhileOwed);
    if (!c.heldWhileOwed)
        return;
    ASSERT_EQ(r.core.step("KK501=12345=\r", 10), kCr);
    r.status(400);
    ASSERT_EQ(r.core.step(c.command, 500), kCr);
    EXPECT_NE(c.shown(r.core.memory()), before);
}

QByteArray header(const EcrMemory& m)
{
    // The header is the first five 24-byte lines of the messages record; the final lines start at
    // the eighth.
    return messagesPayload(m).left(5 * 24);
}

QByteArray rates(const EcrMemory& m)
{
    // The first tax rate and first levy rate joined as text, so one comparison catches either
    // change.
    return QByteArray::number(m.taxRates[0]) + ',' + QByteArray::number(m.levyRates[0]);
}

QByteArray finalLines(const EcrMemory& m)
{
    return messagesPayload(m).mid(7 * 24);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, HeldBackTest,
    ::testing::Values(
        HeldBackCase{"ChangedHeaderLine2",
                     headerCommand({kDefaultHeader[0], QStringLiteral("М.ЛЬВІВ"), kDefaultHeader[2], kDefaultHeader[3],
                                    QString()}),
                     header, true},
        HeldBackCase{"ChangedTaxRate", "KK607=12345=1800=700=0=0=\r", rates, true},
        HeldBackCase{"ChangedLevyRate", "KK607=12345=2000=700=0=0=100=0=0=0=\r", rates, true},
        HeldBackCase{"FinalLinesAreNotHeld", "KK610=12345=" + nameToDigits(QStringLiteral("ДО ЗУСТРІЧІ")) + "=X\r",
                     finalLines, false}),
    [](const ::testing::TestParamInfo<HeldBackCase>& info) { return std::string(info.param.name); });

TEST(HeldBackTest, TaxKindWaitsForEveryOwedDailyReport)
{
    // Mode stays 0x80 while any of 501, 502 or 503 is owed; 510 stays owed throughout without
    // blocking it. 501 and 502 at 10 are done by 310, and 503 at 600 by 900, so only the command
    // at 1100 gives 0x40.
    OwingRegister r;
    ASSERT_EQ(r.core.step("KK608=12345=2=\r", 0), kCr);
    EXPECT_EQ(r.core.memory().modeByte, 0x80);
    for (const char* report : {"KK501=12345=\r", "KK502=12345=\r"})
        ASSERT_EQ(r.core.step(report, 10), kCr);
    r.status(400);
    ASSERT_EQ(r.core.step("KK608=12345=2=\r", 500), kCr);
    EXPECT_EQ(r.core.memory().modeByte, 0x80) << "503 is still owed";
    ASSERT_EQ(r.core.step("KK503=12345=1=2000=\r", 600), kCr);
    r.status(1000);
    ASSERT_EQ(r.core.step("KK608=12345=2=\r", 1100), kCr);
    EXPECT_EQ(r.core.memory().modeByte, 0x40);
}

} // namespace

namespace {

TEST(HeldBackTest, HeaderDifferingOnlyInCaseIsNoChange)
{
    // The register holds the line in small letters (from its profile); the program sends it
    // in capitals.
    EcrMemory m = OwingRegister::memory();
    // A lower-case line goes in at index 1, and headerLine(1) is read back. It then holds the
    // capitals, taken although 501 is owed, because a case-only difference counts as no change.
    m.headerLines[1] = kDefaultHeader[0].toLower();
    EmulatorCore core(m, {}, OwingRegister::timing(), 0);
    ASSERT_EQ(core.step(headerCommand(kDefaultHeader), 0), kCr);
    EXPECT_EQ(core.memory().headerLine(1), kDefaultHeader[0]) << "taken although report 501 is owed";
}

} // namespace

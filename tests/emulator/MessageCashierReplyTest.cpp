/*
 * Checks how the emulated register answers the message-block query 922, the cashier query 921 and
 * the password range query 918. The 921 reply is split into framed pieces, and the program asks
 * for each next piece with a CR. The file also checks how profile and state text for receipt lines
 * and cashiers is accepted or refused, and that a state file gives back what was programmed. Last,
 * it checks that a listed programming fault still answers a lone CR but stores nothing. Most tests
 * build memory from defaultMemory, sometimes reshaped by registerWith, and feed lines to an
 * EmulatorCore through step with a rising second argument.
 */
#include "EmulatorCore.h"
#include "ProfileFile.h"
#include "ProgrammingFaults.h"
#include "QueryRecords.h"
#include "RecordWriter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tw::emu;

namespace {

// A lone CR is sent by the program to acknowledge a piece. The core also answers with it when it
// accepts a command or polls.
const QByteArray kCr(1, '\r');

// A register shaped by profile lines over the built-in one.
EcrMemory registerWith(const char* profile)
{
    EcrMemory m = defaultMemory();
    // The false argument reads the text as a profile, not a state file. A problem fails the
    // calling test through EXPECT, which does not stop it, so the memory is still returned.
    const QStringList problems = readProfileText(QStringLiteral("test"), QByteArray(profile), m, false);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    return m;
}

TEST(MessageBlockTest, LinesFollowEachOtherAtTheirWidths)
{
    // 4 header lines of 24, one registration line of 24, 3 final messages of 2 lines: 264.
    const EcrMemory m = registerWith("INITIAL_STR_QNT = 4\nREG_STR_QNT = 1\nFINAL_QNT = 3\nregistration.2 =\n"
                                     "final.4.1 =\nheader.2 = N^5 ЄІЇ\nfinal.3.2 = КІНЕЦЬ\n");
    // The block puts every line end to end with no separator, and each line is padded with spaces
    // to 24.
    const QByteArray block = messagesPayload(m);
    // ASSERT stops the test here, so the mid calls below never read a shorter block.
    ASSERT_EQ(block.size(), 264);
    // Register codes: Cyrillic capitals from 0x60, Є І Ї on ";", "\\", "_".
    EXPECT_EQ(block.mid(24, 24), QByteArray("N^5 ;\\_").leftJustified(24, ' '));
    // Offset 96 is just past the 4 header lines (4 × 24), so this slot is the single registration
    // line. This profile does not set registration.1, so the slot keeps its built-in text.
    EXPECT_EQ(block.mid(96, 24), QByteArray("\x67\x6d \x62\x6b" "20110042").leftJustified(24, ' '));
    // Final lines start at 120: 1.1 at 120, 1.2 at 144, 2.1 at 168, 2.2 at 192, 3.1 at 216 and 3.2
    // at 240, the line the profile set.
    EXPECT_EQ(block.mid(240, 24), QByteArray("\x6a\\\x6d\x65\x76\x7b").leftJustified(24, ' '));
}

struct MessageQueryCase
{
    const char* name;
    QByteArray query;
    // True when the core must answer with the framed message block, false when it must answer ERR.
    bool served;
};

class MessageQueryTest : public ::testing::TestWithParam<MessageQueryCase>
{
};

TEST_P(MessageQueryTest, BothFormsOfTheMessageQueryAreServed)
{
    // The same defaultMemory is built again below to form the expected frame.
    EmulatorCore core(defaultMemory(), {}, CoreTiming{}, 0);
    // A query is handled only once its closing CR is appended.
    const QByteArray reply = core.step(GetParam().query + '\r', 0);
    EXPECT_EQ(reply, GetParam().served ? frameRecord(messagesPayload(defaultMemory())) : QByteArray("ERR\r"));
}

// 922 is served with either three K letters or one. An access code one above 47163, or query 923
// in the three-K form, gets ERR.
INSTANTIATE_TEST_SUITE_P(Replies, MessageQueryTest,
                         ::testing::Values(MessageQueryCase{"ThreeK", "KKK922=47163=", true},
                                           MessageQueryCase{"OneK", "K922=47163=", true},
                                           MessageQueryCase{"WrongAccessCode", "K922=47164=", false},
                                           MessageQueryCase{"ThreeKOtherQuery", "KKK923=47163=", false}),
                         [](const ::testing::TestParamInfo<MessageQueryCase>& info) {
                             return std::string(info.param.name);
                         });

// The 921 reply: C records of CASHIER_NAME_LEN + 6 + 12 P (+ 6 P with payouts) bytes, in
// framed pieces of at most 996 payload bytes, the next piece on the program's CR.
struct CashierReplyCase
{
    const char* name;
    const char* profile;
    // Bytes per cashier record. With the formula above, 70 and 78 give P = 4 and a default name
    // length of 16: 16 + 6 + 48 = 70. Payouts add 6 × 4 = 24, giving 94.
    int recordLength;
    // Payload sizes of the frames in order. They sum to recordLength × cashier count, e.g. 16 × 70
    // = 1120 = 996 + 124.
    std::vector<int> pieceSizes;
};

class CashierReplyTest : public ::testing::TestWithParam<CashierReplyCase>
{
};

TEST_P(CashierReplyTest, RecordsComeInPiecesTheProgramJoins)
{
    const CashierReplyCase& c = GetParam();
    const EcrMemory m = registerWith(c.profile);
    EmulatorCore core(m, {}, CoreTiming{}, 0);
    QByteArray joined;
    // The first piece answers the query itself. Each later piece comes only after a CR.
    QByteArray reply = core.step("K921=47163=\r", 0);
    for (int size : c.pieceSizes) {
        // Each frame adds 4 bytes to its payload: a '|' lead, a two-byte length and a closing CR.
        ASSERT_EQ(reply.size(), size + 4);
        EXPECT_EQ(reply.at(0), '|');
        // The length is little-endian, low byte first: 996 is sent as 0xE4, 0x03.
        EXPECT_EQ(static_cast<quint8>(reply.at(1)) | (static_cast<quint8>(reply.at(2)) << 8), size);
        EXPECT_EQ(reply.back(), '\r');
        // Only the payload is joined, so the pieces can be compared as one record stream.
        joined += reply.mid(3, size);
        // A CR asks for the next piece. After the last piece, the same call gets the poll checked
        // below.
        reply = core.step(kCr, 10);
    }
    // After the last piece the exchange is over: the register polls at once.
    EXPECT_EQ(reply, kCr);
    // ASSERT here keeps the mid at recordLength below from reading past a short result.
    ASSERT_EQ(joined.size(), c.recordLength * m.config.cashiersQnt);
    // Only 16 bytes are compared. Cashier 1's name plus space padding matches there for both the
    // 16-byte and the 24-byte name field.
    EXPECT_EQ(joined.left(16), QByteArray("\\\x62\x60\x6d\x65\x6d\x6a\x6e").leftJustified(16, ' '));
    // The second record must start exactly recordLength bytes in; a wrong record length would
    // shift this name.
    EXPECT_EQ(joined.mid(c.recordLength, 8), QByteArray("\x6f\x65\x72\x70\x65\x6d\x6a\x6e", 8));
}

// 8 × 70 = 560 and 8 × 94 = 752 each fit one frame. 40 × 78 = 3120 = 3 × 996 + 132.
INSTANTIATE_TEST_SUITE_P(
    Replies, CashierReplyTest,
    ::testing::Values(CashierReplyCase{"EightCashiersOnePiece", "", 70, {560}},
                      CashierReplyCase{"PayoutsLengthenTheRecord", "OPTION_5 = 1\n", 94, {752}},
                      CashierReplyCase{"SixteenCashiersTwoPieces", "CASHIERS_QNT = 16\n", 70, {996, 124}},
                      CashierReplyCase{"LongNamesThreePieces", "CASHIERS_QNT = 40\nCASHIER_NAME_LEN = 24\n", 78,
                                       {996, 996, 996, 132}}),
    [](const ::testing::TestParamInfo<CashierReplyCase>& info) { return std::string(info.param.name); });

TEST(CashierReplyTest, CommandInsteadOfAcknowledgementDropsTheRest)
{
    // Sixteen cashiers make 1120 bytes, so a second piece is still pending after the first.
    EmulatorCore core(registerWith("CASHIERS_QNT = 16\n"), {}, CoreTiming{}, 0);
    // 1000 bytes is a full 996-byte payload plus 4 framing bytes.
    ASSERT_EQ(core.step("K921=47163=\r", 0).size(), 1000);
    // A new command sent instead of a CR is answered in its own frame.
    EXPECT_EQ(core.step("K928=47163=\r", 10).at(0), '|');
    // The pending 124-byte second piece is no longer sent.
    EXPECT_EQ(core.step(kCr, 20), kCr) << "a poll, not the rest of the cashiers";
}

// 918 from 259: three bytes per cashier; with no cashiers the range is empty.
struct PasswordBlockCase
{
    const char* name;
    const char* profile;
    // A 918 command with a start and an end address. The three cases span end minus start bytes:
    // 6, 0 and 3.
    QByteArray query;
    // The same framing as above: '|', a little-endian length, the data, then CR.
    QByteArray reply;
};

class PasswordBlockTest : public ::testing::TestWithParam<PasswordBlockCase>
{
};

TEST_P(PasswordBlockTest, PasswordsFollowCashierOrder)
{
    EmulatorCore core(registerWith(GetParam().profile), {}, CoreTiming{}, 0);
    EXPECT_EQ(core.step(GetParam().query + '\r', 0), GetParam().reply);
}

// Cashier 3 starts at 259 + 2 × 3 = 265. 16777215 fills its three bytes with 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Replies, PasswordBlockTest,
    ::testing::Values(PasswordBlockCase{"TwoCashiers", "CASHIERS_QNT = 2\n", "K918=47163=259=265=",
                                        QByteArray("|\x06\x00\x57\x04\x00\xae\x08\x00\r", 10)},
                      PasswordBlockCase{"NoCashiers", "CASHIERS_QNT = 0\ncashiers_in_use = 0\ncashier.1 = 0,\n"
                                                      "cashier.2 = 0,\n",
                                        "K918=47163=259=259=", QByteArray("|\x00\x00\r", 4)},
                      PasswordBlockCase{"LargestPassword", "cashier.3 = 16777215,В\n", "K918=47163=265=268=",
                                        QByteArray("|\x03\x00\xff\xff\xff\r", 7)}),
    [](const ::testing::TestParamInfo<PasswordBlockCase>& info) { return std::string(info.param.name); });

// Profile and state lines of the receipt texts and cashiers.
struct TextKeyCase
{
    const char* name;
    const char* profile;
    // A fragment the joined problems must contain.
    const char* problem; // empty: accepted
};

class TextKeyTest : public ::testing::TestWithParam<TextKeyCase>
{
};

TEST_P(TextKeyTest, KeyIsCheckedAgainstTheConfiguration)
{
    EcrMemory m = defaultMemory();
    // The true argument reads the text as a state file, where text and cashier keys are checked.
    const QStringList problems = readProfileText(QStringLiteral("p"), QByteArray(GetParam().profile), m, true);
    const QString found = problems.join(QLatin1Char('\n'));
    // Converted only to test the C string for emptiness.
    if (QByteArray(GetParam().problem).isEmpty()) {
        EXPECT_TRUE(problems.isEmpty()) << found.toStdString();
    } else {
        // A substring check, so other wording and extra problems do not fail the case.
        EXPECT_TRUE(found.contains(QString::fromUtf8(GetParam().problem))) << found.toStdString();
    }
}

// The default counts show here: header.5 and cashier.8 pass, while header.6 and cashier.9 are
// refused. 25 characters is one over the 24-wide line. 16777216 is one above the largest
// three-byte value. options_byte 5 names a fifth final message.
INSTANTIATE_TEST_SUITE_P(
    Profile, TextKeyTest,
    ::testing::Values(TextKeyCase{"Header", "header.5 = КІНЕЦЬ\n", ""},
                      TextKeyCase{"HeaderBeyondCount", "header.6 = А\n", "above INITIAL_STR_QNT"},
                      TextKeyCase{"HeaderTooLong", "header.1 = 1234567890123456789012345\n", "longer than its 24"},
                      TextKeyCase{"HeaderUnshowable", "header.1 = ÿ\n", "cannot show"},
                      TextKeyCase{"HeaderNumberZero", "header.0 = А\n", "header line number"},
                      TextKeyCase{"FinalBeyondLines", "final.1.3 = А\n", "beyond FINAL_QNT"},
                      TextKeyCase{"FinalBadPair", "final.1 = А\n", "final.MESSAGE.LINE"},
                      TextKeyCase{"RegistrationBeyondCount", "registration.3 = А\n", "above REG_STR_QNT"},
                      TextKeyCase{"Cashier", "cashier.8 = 42,ОЛЕНА\n", ""},
                      TextKeyCase{"CashierBeyondCount", "cashier.9 = 42,ОЛЕНА\n", "above CASHIERS_QNT"},
                      TextKeyCase{"CashierPasswordBeyond24Bits", "cashier.1 = 16777216,А\n", "password (0..16777215)"},
                      TextKeyCase{"CashierWithoutPassword", "cashier.1 = ОЛЕНА\n", "password (0..16777215)"},
                      TextKeyCase{"CashiersInUseAboveCount", "cashiers_in_use = 9\n", "cashiers_in_use 9"},
                      TextKeyCase{"ActiveFinalMessageAboveCount", "options_byte = 5\n", "active final message 5"}),
    [](const ::testing::TestParamInfo<TextKeyCase>& info) { return std::string(info.param.name); });

TEST(TextKeyTest, StateFileKeepsWhatWasProgrammed)
{
    EcrMemory m = defaultMemory();
    // The leading space must survive being written and read back.
    m.headerLines[5] = QStringLiteral(" ВІДСТУП");
    m.finalLines[{4, 2}] = QStringLiteral("КІНЕЦЬ");
    // A comma inside the name, after the password's comma, must come back unchanged.
    m.cashiers[8] = {QStringLiteral("ОЛЕНА, СТАРША"), 99};
    EcrMemory reloaded = defaultMemory();
    // These are cleared so the equality checks below can only pass if the file restored these
    // entries.
    reloaded.headerLines.clear();
    reloaded.cashiers.clear();
    const QStringList problems = readProfileText(QStringLiteral("state"), profileText(m, true), reloaded, true);
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reloaded.headerLines, m.headerLines);
    EXPECT_EQ(reloaded.registrationLines, m.registrationLines);
    EXPECT_EQ(reloaded.finalLines, m.finalLines);
    EXPECT_EQ(reloaded.cashiers, m.cashiers);
}

// Faults: accepted with a lone CR, the change not stored.
struct IgnoredCase
{
    const char* name;
    const char* faults;
    QByteArray command;
    // True when the command's change reached memory.
    std::function<bool(const EcrMemory&)> changed;
};

class IgnoredChangeTest : public ::testing::TestWithParam<IgnoredCase>
{
};

TEST_P(IgnoredChangeTest, OnlyTheListedChangeIsDropped)
{
    const IgnoredCase& c = GetParam();
    // Each case runs twice. Unlisted, the change must be stored; listed, it must not be. The reply
    // is a lone CR both times.
    for (const bool listed : {false, true}) {
        ProgrammingFaults faults;
        if (listed) {
            // The parser returns its problems; an empty list means the item was understood.
            ASSERT_TRUE(parseIgnoredChanges(QString::fromLatin1(c.faults), faults).isEmpty());
        }
        EmulatorCore core(defaultMemory(), {}, CoreTiming{}, 0, faults);
        // The reply alone cannot tell a dropped change from a stored one; only memory shows it.
        ASSERT_EQ(core.step(c.command + '\r', 0), kCr);
        EXPECT_EQ(c.changed(core.memory()), !listed) << (listed ? "listed" : "not listed");
    }
}

// Builds a 609 command naming all 8 cashiers: cashiers 1 and 3 get the given names, the others
// fixed letters. Each name is encoded with nameToDigits and closed by '='.
QByteArray names(const char* first, const char* third)
{
    QByteArray out = "KK609=12345=";
    for (const char* name : {first, "Б", third, "Г", "Д", "Е", "Ж", "З"})
        out += nameToDigits(QString::fromUtf8(name)) + '=';
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, IgnoredChangeTest,
    ::testing::Values(
        IgnoredCase{"CashierName", "cashier:3", names("А", "ВАЛЯ"),
                    [](const EcrMemory& m) { return m.cashier(3).name == QStringLiteral("ВАЛЯ"); }},
        IgnoredCase{"OtherCashierStillNamed", "cashier:3", names("ОЛЯ", "ВАЛЯ"),
                    [](const EcrMemory& m) { return m.cashier(3).name == QStringLiteral("ВАЛЯ"); }},
        IgnoredCase{"Password", "password:1-2", "KK302=2222=7=7=",
                    [](const EcrMemory& m) { return m.cashier(2).password == 7; }},
        IgnoredCase{"FinalLine", "msg:F2.1", "KK610=12345===" + nameToDigits(QStringLiteral("НОВЕ")) + "=X",
                    [](const EcrMemory& m) { return m.finalLine(2, 1) == QStringLiteral("НОВЕ"); }},
        IgnoredCase{"HeaderLine", "msg:S2",
                    "KK605=12345=01=" + nameToDigits(QStringLiteral("НОВЕ")) + "=01=01=01=",
                    [](const EcrMemory& m) { return m.headerLine(2) == QStringLiteral("НОВЕ"); }},
        IgnoredCase{"WholeCommand", "cmd:621", "KK621=12345=1=",
                    [](const EcrMemory& m) { return (m.modeByte & 0x08) != 0; }},
        IgnoredCase{"ActiveFinalMessageByItsNumber", "cmd:402", "KK402=",
                    [](const EcrMemory& m) { return (m.optionsByte & 0x0F) == 2; }}),
    [](const ::testing::TestParamInfo<IgnoredCase>& info) { return std::string(info.param.name); });

TEST(IgnoredChangeTest, BadItemsAreRefused)
{
    for (const char* text : {"msg:X2", "msg:F2", "msg:F0.1", "msg:S", "cashier:", "pin:3", "cmd:x", "cashier3"}) {
        ProgrammingFaults faults;
        EXPECT_FALSE(parseIgnoredChanges(QString::fromLatin1(text), faults).isEmpty()) << text;
    }
}

} // namespace

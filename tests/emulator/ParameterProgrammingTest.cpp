/*
 * Sends programming commands and reports, each a KK line closed by CR, to an emulator core built
 * from the default memory. Each must be accepted with a lone CR and change memory as expected, or
 * refused with ERR and leave every query reply unchanged. Each CommandCase carries the line,
 * whether it is accepted, and a check run on memory only on acceptance. Report commands are
 * checked only for their reply. A last test checks that after the service code changes, later
 * commands must carry the new code, or no code when it is 0.
 */
#include "EmulatorCore.h"
#include "ProgrammingCommand.h"
#include "QueryRecords.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tw::emu;

namespace {

// A lone CR is the reply to an accepted command.
const QByteArray kCr(1, '\r');
const QByteArray kErr("ERR\r");

// Encodes UTF-8 text as the digits these commands carry names and lines in.
QByteArray digits(const char* utf8)
{
    return nameToDigits(QString::fromUtf8(utf8));
}

// Every name of the default register's 8 cashiers, as the names command carries them.
QByteArray eightNames()
{
    QByteArray out;
    for (const char* name : {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З"})
        out += digits(name) + '=';
    return out;
}

// The built-in register: service code 12345, levy firmware !52-09!, OPTION_4, 5 header
// lines, 4 final messages of 2 lines, 8 cashiers (1111 and 2222 the passwords of 1 and 2).
struct CommandCase
{
    const char* name;
    QByteArray line;
    bool accepted;
    // Assertions run on the core's memory after an accepted command.
    std::function<void(const EcrMemory&)> expect;
};

// GoogleTest prints a failing parameter through this, so the case name shows instead of raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParameterCommandTest : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(ParameterCommandTest, RegisterTakesOrRefusesTheCommand)
{
    const CommandCase& c = GetParam();
    // Kept to compare against the memory after a refused command.
    const EcrMemory before = defaultMemory();
    EmulatorCore core(before, {}, CoreTiming{}, 0);
    // On a mismatch, the core's reason for its last refusal is printed.
    EXPECT_EQ(core.step(c.line + '\r', 0), c.accepted ? kCr : kErr) << core.lastRefusal().toStdString();
    if (c.accepted) {
        c.expect(core.memory());
    } else {
        // A refused command leaves everything the replies show as it was.
        EXPECT_EQ(parameterPayload(core.memory()), parameterPayload(before));
        EXPECT_EQ(messagesPayload(core.memory()), messagesPayload(before));
        EXPECT_EQ(cashiersPayload(core.memory()), cashiersPayload(before));
        // 256 to 283 covers the three-byte passwords from 259 for the 8 default cashiers: 259 + 8
        // × 3 = 283.
        EXPECT_EQ(setupBlockPayload(core.memory(), 256, 283), setupBlockPayload(before, 256, 283));
    }
}

// Refused cases check nothing here, because the payload comparison covers them.
const auto kNothing = [](const EcrMemory&) {};

// The results imply a default mode byte of 0x80, with one bit per switch: 203 gives 0x82, 625
// 0x84, 621 0x88 and 622 0x90. 40x sets the low nibble of the options byte, and 619 sets its high
// nibble. A password change for cashier 1 or 2 needs the old password. Cashier 3 has none and
// needs only the new value twice. The cashier number is one digit after 3.
INSTANTIATE_TEST_SUITE_P(
    Parameters, ParameterCommandTest,
    ::testing::Values(
        CommandCase{"PrinterSwitchToggles", "KK203=1=", true,
                    [](const EcrMemory& m) { EXPECT_EQ(m.modeByte, 0x82); }},
        CommandCase{"PrinterSwitchTakesNoCode", "KK203=12345=1=", false, kNothing},
        CommandCase{"ActiveFinalMessage3", "KK403=", true, [](const EcrMemory& m) { EXPECT_EQ(m.optionsByte, 0x13); }},
        CommandCase{"NoActiveFinalMessage", "KK400=", true, [](const EcrMemory& m) { EXPECT_EQ(m.optionsByte, 0x10); }},
        CommandCase{"FinalMessageBeyondCount", "KK405=", false, kNothing},
        CommandCase{"FinalMessage10BeyondCount", "KK410=", false, kNothing},
        CommandCase{"PrintFlagsSplitIntoMessageAndModeBytes", "KK606=12345=261=X", true,
                    [](const EcrMemory& m) {
                        // 261 is 0x105. Its low byte 0x05 goes to the message byte, and bit 8 sets
                        // bit 0 of the mode byte, giving 0x81.
                        EXPECT_EQ(m.messageByte, 0x05);
                        EXPECT_EQ(m.modeByte, 0x81);
                    }},
        CommandCase{"PrintFlagsWithoutCopyClearModeBit0", "KK606=12345=96=X", true,
                    [](const EcrMemory& m) {
                        // 96 has no bit 8, so bit 0 of the mode byte is cleared, giving 0x80. 512
                        // would need a tenth bit and is refused.
                        EXPECT_EQ(m.messageByte, 0x60);
                        EXPECT_EQ(m.modeByte, 0x80);
                    }},
        CommandCase{"PrintFlagsNeedX", "KK606=12345=5=", false, kNothing},
        CommandCase{"PrintFlagsAbove511", "KK606=12345=512=X", false, kNothing},
        CommandCase{"TaxRatesOnly", "KK607=12345=1800=-150=0=0=", true,
                    [](const EcrMemory& m) {
                        // With only four values, the levy rates end up all zero.
                        EXPECT_EQ(m.taxRates, (std::vector<qint32>{1800, -150, 0, 0}));
                        EXPECT_EQ(m.levyRates, (std::vector<qint32>{0, 0, 0, 0}));
                    }},
        CommandCase{"TaxAndLevyRates", "KK607=12345=2000=700=0=0=500=0=0=250=", true,
                    [](const EcrMemory& m) {
                        // Of eight values, the first four are tax rates and the next four levy
                        // rates. Three values are refused.
                        EXPECT_EQ(m.taxRates, (std::vector<qint32>{2000, 700, 0, 0}));
                        EXPECT_EQ(m.levyRates, (std::vector<qint32>{500, 0, 0, 250}));
                    }},
        CommandCase{"TaxRatesThreeValues", "KK607=12345=2000=700=0=", false, kNothing},
        CommandCase{"TaxRateBeyond16Bits", "KK607=12345=40000=0=0=0=", false, kNothing},
        CommandCase{"TaxRatesWrongCode", "KK607=54321=2000=700=0=0=", false, kNothing},
        CommandCase{"TaxRatesWithoutCode", "KK607=2000=700=0=0=", false, kNothing},
        CommandCase{"TaxKindLevy", "KK608=12345=2=", true, [](const EcrMemory& m) { EXPECT_EQ(m.modeByte, 0x40); }},
        CommandCase{"TaxKindNone", "KK608=12345=0=", true, [](const EcrMemory& m) { EXPECT_EQ(m.modeByte, 0x00); }},
        CommandCase{"TaxKind3", "KK608=12345=3=", false, kNothing},
        CommandCase{"CashierNames", "KK609=12345=" + eightNames(), true,
                    [](const EcrMemory& m) {
                        // Names go to cashiers 1 to 8 in order; fewer than eight are refused.
                        EXPECT_EQ(m.cashier(1).name, QStringLiteral("А"));
                        EXPECT_EQ(m.cashier(8).name, QStringLiteral("З"));
                        // Renaming leaves the password as it was.
                        EXPECT_EQ(m.cashier(1).password, 1111u);
                    }},
        CommandCase{"CashierNamesTooFew", "KK609=12345=" + digits("А") + '=', false, kNothing},
        CommandCase{"FirstFinalLine", "KK610=12345=" + digits("ДО ЗУСТРІЧІ") + "=X", true,
                    [](const EcrMemory& m) { EXPECT_EQ(m.finalLine(1, 1), QStringLiteral("ДО ЗУСТРІЧІ")); }},
        CommandCase{"ThirdFinalLineIsMessage2Line1", "KK610=12345===" + digits("ЖДЕМ ВАС") + "=X", true,
                    [](const EcrMemory& m) {
                        EXPECT_EQ(m.finalLine(2, 1), QStringLiteral("ЖДЕМ ВАС"));
                        // A skipped slot keeps its old text.
                        EXPECT_EQ(m.finalLine(1, 1), QStringLiteral("ДЯКУЄМО ЗА ПОКУПКУ"));
                    }},
        CommandCase{"LastFinalLineEndsWithEquals", "KK610=12345========" + digits("КІНЕЦЬ") + '=', true,
                    [](const EcrMemory& m) { EXPECT_EQ(m.finalLine(4, 2), QStringLiteral("КІНЕЦЬ")); }},
        CommandCase{"LastFinalLineWithX", "KK610=12345========" + digits("КІНЕЦЬ") + "=X", false, kNothing},
        CommandCase{"OtherFinalLineWithEquals", "KK610=12345=" + digits("А") + '=', false, kNothing},
        CommandCase{"FinalLineBeyondTheLast", "KK610=12345=========" + digits("А") + '=', false, kNothing},
        CommandCase{"SalesOptions", "KK619=12345=9=X", true, [](const EcrMemory& m) { EXPECT_EQ(m.optionsByte, 0x91); }},
        CommandCase{"SalesOptionsAbove15", "KK619=12345=16=X", false, kNothing},
        CommandCase{"DiscountsProhibited", "KK621=12345=1=", true, [](const EcrMemory& m) { EXPECT_EQ(m.modeByte, 0x88); }},
        CommandCase{"MarkupsProhibited", "KK622=12345=1=", true, [](const EcrMemory& m) { EXPECT_EQ(m.modeByte, 0x90); }},
        CommandCase{"PowerSaving", "KK625=12345=1=", true, [](const EcrMemory& m) { EXPECT_EQ(m.modeByte, 0x84); }},
        CommandCase{"SwitchValue2", "KK625=12345=2=", false, kNothing},
        CommandCase{"DiscountRate", "KK623=12345=750=", true, [](const EcrMemory& m) { EXPECT_EQ(m.discountRate, 750); }},
        CommandCase{"MarkupRateZero", "KK624=12345=0=", true, [](const EcrMemory& m) { EXPECT_EQ(m.markupRate, 0); }},
        CommandCase{"DiscountRateAbove9999", "KK623=12345=10000=", false, kNothing},
        CommandCase{"CashiersInUse", "KK630=12345=8=", true, [](const EcrMemory& m) { EXPECT_EQ(m.cashiersInUse, 8); }},
        CommandCase{"CashiersInUseAboveCount", "KK630=12345=9=", false, kNothing},
        CommandCase{"ServiceCode", "KK699=12345=777=777=", true,
                    [](const EcrMemory& m) {
                        // The new code must be given twice and equal. 16777216, one above three
                        // bytes, is refused.
                        EXPECT_TRUE(m.hasServiceCode);
                        EXPECT_EQ(m.effectiveServiceCode(), 777u);
                    }},
        CommandCase{"ServiceCodeMismatch", "KK699=12345=777=778=", false, kNothing},
        CommandCase{"ServiceCodeBeyond24Bits", "KK699=12345=16777216=16777216=", false, kNothing},
        CommandCase{"PasswordWithOldOne", "KK301=1111=4321=4321=", true,
                    [](const EcrMemory& m) { EXPECT_EQ(m.cashier(1).password, 4321u); }},
        CommandCase{"PasswordOfCashierWithout", "KK303=55=55=", true,
                    [](const EcrMemory& m) { EXPECT_EQ(m.cashier(3).password, 55u); }},
        CommandCase{"PasswordWithoutTheOldOne", "KK301=4321=4321=", false, kNothing},
        CommandCase{"PasswordWrongOldOne", "KK302=1111=5=5=", false, kNothing},
        CommandCase{"PasswordRepeatDiffers", "KK303=55=56=", false, kNothing},
        CommandCase{"PasswordCashierBeyondCount", "KK309=55=55=", false, kNothing},
        CommandCase{"PasswordCashierNumberPadded", "KK3001=55=55=", false, kNothing},
        CommandCase{"HeaderAllLines",
                    "KK605=12345=" + digits("НОВИЙ") + '=' + digits("") + '=' + digits("Б") + '=' + digits("В") + '=' +
                        digits("Г") + '=',
                    true,
                    [](const EcrMemory& m) {
                        EXPECT_EQ(m.headerLine(1), QStringLiteral("НОВИЙ"));
                        // An empty field stores a single space, not an empty line.
                        EXPECT_EQ(m.headerLine(2), QStringLiteral(" "));
                        EXPECT_EQ(m.headerLine(5), QStringLiteral("Г"));
                    }},
        CommandCase{"HeaderTooFewLines", "KK605=12345=" + digits("НОВИЙ") + '=', false, kNothing},
        CommandCase{"HeaderBadDigits", "KK605=12345=3=01=01=01=01=", false, kNothing},
        CommandCase{"UnknownCommand", "KK650=12345=1=", false, kNothing}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Reports are accepted with the service code; 503 carries the article range.
struct ReportCase
{
    const char* name;
    QByteArray line;
    bool accepted;
};

class ReportCommandTest : public ::testing::TestWithParam<ReportCase>
{
};

TEST_P(ReportCommandTest, ReportCommandIsTakenOrRefused)
{
    EmulatorCore core(defaultMemory(), {}, CoreTiming{}, 0);
    EXPECT_EQ(core.step(GetParam().line + '\r', 0), GetParam().accepted ? kCr : kErr);
}

// 503 takes a first and last article, here within 1 to 2000, and the first must not exceed the
// last. 501 takes the service code and nothing more.
INSTANTIATE_TEST_SUITE_P(Reports, ReportCommandTest,
                         ::testing::Values(ReportCase{"Z501", "KK501=12345=", true},
                                           ReportCase{"Departments502", "KK502=12345=", true},
                                           ReportCase{"Goods503", "KK503=12345=1=2000=", true},
                                           ReportCase{"Periodic510", "KK510=12345=", true},
                                           ReportCase{"Goods503WithoutRange", "KK503=12345=", false},
                                           ReportCase{"Goods503BeyondArticles", "KK503=12345=1=2001=", false},
                                           ReportCase{"Goods503Reversed", "KK503=12345=9=1=", false},
                                           ReportCase{"Z501WithoutCode", "KK501=", false},
                                           ReportCase{"Z501WithValue", "KK501=12345=1=", false}),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST(ServiceCodeChangeTest, LaterCommandsCarryTheNewCode)
{
    // "0" covers the case where later commands carry no code at all.
    for (const char* code : {"777", "0"}) {
        EmulatorCore core(defaultMemory(), {}, CoreTiming{}, 0);
        const QByteArray c(code);
        ASSERT_EQ(core.step("KK699=12345=" + c + '=' + c + "=\r", 0), kCr);
        // The old code is now refused.
        EXPECT_EQ(core.step("KK621=12345=1=\r", 10), kErr) << code;
        // With code 0 the code field is left out. Otherwise the new code takes the place of 12345.
        const QByteArray suffix = c == "0" ? QByteArray() : c + '=';
        EXPECT_EQ(core.step("KK621=" + suffix + "1=\r", 20), kCr) << code;
        // The 621 switch took effect under the new code.
        EXPECT_TRUE(core.memory().modeByte & 0x08) << code;
    }
}

} // namespace

/*
 * Tests the parameter commands sent to the register and the check of the parameter fields before
 * sending. The text builders in param_commands are compared with exact command texts, and the flag
 * builders with their bit sums. invalidParamFields is checked against the field names it returns.
 * sendParameters runs on a fixture session to show that one bad field stops the write before any
 * command goes out.
 */
#include <gtest/gtest.h>

#include "exchange/params/ParamCommands.h"
#include "exchange/params/ParamWriter.h"
#include "exchange/params/RateText.h"
#include "link/EcrCharset.h"
#include "ParamFixture.h"
#include "resources/ParamTexts.h"
#include "store/DecimalSeparator.h"

using namespace tw::exchange;
using namespace tw::test::param;
namespace cmd = tw::exchange::param_commands;

namespace {

TEST(ParamCommandText, EveryCommandForm)
{
    const QByteArray s = "1234=";
    // A prefix such as "1234=" follows the command number; an empty prefix is left out, as in the
    // second taxRates case and the 625 switch.
    const QList<QPair<QByteArray, QByteArray>> cases = {
        {cmd::printerSwitch(), "KK203=1="},
        {*cmd::activeFinalMessage(0), "KK400="},
        {*cmd::activeFinalMessage(3), "KK403="},
        {*cmd::activeFinalMessage(10), "KK410="},
        {cmd::receiptHeader(s, {"5051", "01"}), "KK605=1234=5051=01="},
        {cmd::printFlags(s, 261), "KK606=1234=261=X"},
        {cmd::taxRates(s, {2000, 750, 0, 0}, std::nullopt), "KK607=1234=2000=750=0=0="},
        {cmd::taxRates(QByteArray(), {2000, 0, 0, 0}, std::array<int, 4>{100, 0, 0, 0}), "KK607=2000=0=0=0=100=0=0=0="},
        {cmd::taxKind(s, 2), "KK608=1234=2="},
        {cmd::taxKind(s, -1), "KK608=1234=0="},
        {cmd::salesOptions(s, 9), "KK619=1234=9=X"},
        {cmd::switchCommand(621, s, true), "KK621=1234=1="},
        {cmd::switchCommand(625, QByteArray(), false), "KK625=0="},
        {cmd::rateCommand(623, s, 250), "KK623=1234=250="},
        {cmd::serviceCode(s, "0"), "KK699=1234=0=0="},
        {cmd::cashierCount(s, "4"), "KK630=1234=4="},
        {cmd::cashierPassword(3, 111, 222), "KK303=111=222=222="},
        {cmd::cashierPassword(12, 0, 4321), "KK312=4321=4321="},
        {cmd::cashierNames(s, {"5051", "01"}), "KK609=1234=5051=01="},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    EXPECT_FALSE(cmd::activeFinalMessage(11).has_value());
}

TEST(ParamCommandText, FinalMessageLinesOfTwoByTwo)
{
    const QByteArray s = "77=";
    // Line j carries j extra "=" before its text. Only the last line ends with "=" instead of
    // "=X".
    const QList<QByteArray> expected = {"KK610=77=41=X", "KK610=77==41=X", "KK610=77===41=X", "KK610=77====41="};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(cmd::finalMessageLine(s, j, "41", j == 3), expected[j]);
}

TEST(ParamCommandText, PrintFlagValues)
{
    const struct
    {
        cmd::PrintFlags flags;
        int value;
    } cases[] = {
        // Header rows 1 and 3 "2h", copy to the PC, interval on, nothing else.
        {{true, false, true, false, {true, false, true}}, 261},
        {{false, true, false, true, {}}, 128 + 64 + 32},
        {{false, false, true, false, {true, true, true, true, true, true}}, 31}, // only five header bits
    };
    // The third row lists six header rows, but only five bits count: 1+2+4+8+16 = 31.
    for (const auto& c : cases)
        EXPECT_EQ(cmd::printFlagsValue(c.flags), c.value);
    // The first, third and fourth arguments are set: 1 + 4 + 8 = 13.
    EXPECT_EQ(cmd::salesOptionsValue(true, false, true, true), 13);
}

TEST(ParamFieldCheck, NamesEveryFieldTheRegisterCannotTake)
{
    tw::store::setDecimalSeparator(QLatin1Char(','));
    ParamFields f;
    f.vatRate1 = QStringLiteral("20,00");
    f.vatRate2 = QStringLiteral("x");
    f.vatRate3 = QStringLiteral("??"); // group 3 beyond a two-group register: not looked at
    f.levyRate1 = QStringLiteral("bad");
    f.discountRate = QStringLiteral("5,5");
    f.markupsForbidden = true;
    f.markupRate = QStringLiteral("junk"); // markups forbidden: written as 0
    f.serviceCode = QStringLiteral("12a");
    f.cashierCount = QStringLiteral("9");
    // With two tax groups and the third argument false, three fields are listed in form order: the
    // Б-group VAT, the service code, and the cashier count of 9 against a last argument of 8.
    // "20,00" and "5,5" pass because the comma is the decimal separator.
    EXPECT_EQ(invalidParamFields(f, 2, false, 8),
              (QStringList{QStringLiteral("Ставка НДС по Б-группе"), QStringLiteral("Сервисный код"),
                           QStringLiteral("Установлено к-во кассиров")}));
    // With the third argument true, the levy rate is checked too and comes second in the list.
    EXPECT_EQ(invalidParamFields(f, 2, true, 8).value(1), QStringLiteral("Ставка сбора по А-группе"));
}

class ParamWriteTest : public testing::Test, protected ParamFixture
{
};

TEST_F(ParamWriteTest, AFieldThatIsNoNumberStopsBeforeAnythingIsSent)
{
    tw::store::setDecimalSeparator(QLatin1Char(','));
    config().taxQnt = 5;
    session->window.params.vatRate1 = QStringLiteral("2O,00"); // letter O
    // The field check runs before any command, so the register receives nothing. The panel names
    // the field, and one message asks for it to be fixed.
    EXPECT_FALSE(sendParameters(*session));
    EXPECT_TRUE(ecr.commands.isEmpty());
    EXPECT_TRUE(session->window.diagnostics.errors.parametersFailed);
    EXPECT_EQ(session->window.diagnostics.parametersPanel.lines.first(),
              QStringLiteral("Неверное значение параметра \"Ставка НДС по А-группе\""));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].second.startsWith(param_texts::FixTheError));
}

} // namespace

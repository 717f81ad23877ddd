/*
 * Tests the byte layouts of the register's parameter and counters records, and the conversion of
 * rate texts to and from hundredths. configWith builds a present configuration from tax, payment
 * and cashier counts and an option byte. The layouts shift with option bits, the cashier count and
 * whether the firmware version is the levy one. Payloads are filled with putInt16 and putInt32 at
 * the offsets a layout gives, framed as the register sends them, and decoded back into named
 * fields.
 */
#include <gtest/gtest.h>

#include "exchange/params/RateText.h"
#include "exchange/reports/CountersRecord.h"
#include "link/ParameterRecord.h"
#include "ParamFixture.h"
#include "store/DecimalSeparator.h"

using namespace tw::exchange;
using namespace tw::test::param;
using tw::link::EcrConfigRecord;
using tw::link::ParameterValues;
using tw::link::decodeParameters;
using tw::link::parameterAcceptedCount;

namespace {

EcrConfigRecord configWith(int taxes, int payments, int cashiers, std::uint8_t options)
{
    EcrConfigRecord c;
    c.present = true;
    c.taxQnt = taxes;
    c.paymentQnt = payments;
    c.cashiersQnt = cashiers;
    c.options = options;
    return c;
}

// --- parameter record layout -----------------------------------------------------------------

struct LayoutCase
{
    const char* name;
    std::uint8_t options;
    int cashiers;
    const char* version;
    // Expected byte offset of each field, with -1 where the layout has no such field, followed by
    // the total record length.
    int message, opts, cashierSetUp, discount, taxes, levies, length;
};

TEST(ParameterLayout, OffsetsFollowOptionsCashiersAndFirmware)
{
    const LayoutCase cases[] = {
        {"W=43 example: levy firmware, cashiers", 0x00, 8, "!52-09!", 5, 6, 7, 15, 19, 35, 43},
        {"no levies", 0x00, 8, "!52-02!", 5, 6, 7, 15, 19, -1, 35},
        {"OPTION_3 shifts message and options", 0x08, 8, "!52-02!", 6, 7, 8, 16, 20, -1, 36},
        {"OPTION_2 adds a byte before the rates", 0x04, 8, "!52-02!", 5, 6, 7, 16, 20, -1, 36},
        {"no cashiers: no cashier bytes", 0x00, 0, "!52-02!", 5, 6, -1, 13, 17, -1, 31},
    };
    // Markup always sits two bytes after the discount rate. Against the no-levies case: levy
    // firmware puts levy rates at 35 and grows the length from 35 to 43. OPTION_3 (0x08) moves
    // everything from the message byte on by one. OPTION_2 (0x04) adds one byte before the rates.
    // Zero cashiers drop the cashier set-up byte at 7 and the cashier number at 8, pulling the
    // discount from 15 to 13.
    for (const LayoutCase& c : cases) {
        const auto l = tw::link::parameterLayout(configWith(5, 4, c.cashiers, c.options), QString::fromLatin1(c.version));
        EXPECT_EQ(l.message, c.message) << c.name;
        EXPECT_EQ(l.options, c.opts) << c.name;
        EXPECT_EQ(l.cashiersSetUp, c.cashierSetUp) << c.name;
        EXPECT_EQ(l.discountRate, c.discount) << c.name;
        EXPECT_EQ(l.markupRate, c.discount + 2) << c.name;
        EXPECT_EQ(l.taxRates, c.taxes) << c.name;
        EXPECT_EQ(l.levyRates, c.levies) << c.name;
        EXPECT_EQ(l.length, c.length) << c.name;
    }
}

// The accepted count is 7 bytes below the full length of 43, so a reply that lacks only the last
// rates still passes.
TEST(ParameterLayout, AcceptedCountLeavesOutTheLastRates)
{
    // W = 43: a reply of 36 bytes or more is accepted.
    EXPECT_EQ(parameterAcceptedCount(configWith(5, 4, 8, 0), QStringLiteral("!52-09!")), 36);
}

TEST(ParameterDecode, FieldsComeFromTheirBits)
{
    const EcrConfigRecord config = configWith(5, 4, 8, 0x10); // OPTION_4
    QByteArray p(43, '\0');
    p[0] = char(0x40);                    // own service code
    p[2] = char(0x01 | 0x04 | 0x40 | 0x80); // copy to PC, power saving, both tax-kind bits
    p[5] = char(0x05 | 0x40);             // header 1 and 3 double height, interval rule off
    p[6] = char(0x03 | 0x10);             // final message 3, sales by codes
    p[7] = 4;
    p[8] = 2;
    putInt16(p, 15, 250);
    putInt16(p, 17, 1000);
    // -150 is stored as the 16-bit pattern 0xFF6A and must decode back as a negative rate, so
    // rates are read as signed.
    putInt16(p, 19, -150);
    putInt16(p, 35, 700);
    // With OPTION_4 alone the offsets match the first layout case: discount 15, markup 17, taxes
    // 19, levies 35.
    const ParameterValues v = decodeParameters(framed(p), config, QStringLiteral("!52-09!"));
    EXPECT_TRUE(v.ownServiceCode);
    EXPECT_TRUE(v.copyToPc);
    EXPECT_FALSE(v.printerOff);
    EXPECT_TRUE(v.powerSaving);
    EXPECT_EQ(v.taxKind, 2); // levy kind wins over "VAT added"
    EXPECT_TRUE(v.headerDoubleHeight(1));
    EXPECT_FALSE(v.headerDoubleHeight(2));
    EXPECT_TRUE(v.headerDoubleHeight(3));
    EXPECT_FALSE(v.shortestInterval());
    EXPECT_EQ(v.activeFinal, 3);
    EXPECT_EQ(v.salesMode(), 1);
    EXPECT_EQ(v.cashiersSetUp, 4);
    EXPECT_EQ(v.cashierNumber, 2);
    EXPECT_EQ(v.discountRate, 250);
    EXPECT_EQ(v.markupRate, 1000);
    EXPECT_EQ(v.taxRates.value(0), -150);
    EXPECT_EQ(v.levyRates.value(0), 700);
    // Without levy firmware the same bits give "VAT added"; without OPTION_4 no kind at all.
    EXPECT_EQ(decodeParameters(framed(p), config, QStringLiteral("!52-02!")).taxKind, 1);
    EXPECT_EQ(decodeParameters(framed(p), configWith(5, 4, 8, 0), QStringLiteral("!52-09!")).taxKind, 0);
}

TEST(ParameterDecode, FieldsPastAShortReplyReadAsZero)
{
    // The 33-byte payload ends before the levy rates at 35 and below the 36 accepted bytes.
    // Decoding still fills all four levy slots, reading the missing ones as zero.
    QByteArray p(33, '\0');
    putInt16(p, 31, 0); // reply ends before the levy rates
    const ParameterValues v = decodeParameters(framed(p), configWith(5, 4, 8, 0), QStringLiteral("!52-09!"));
    ASSERT_EQ(v.levyRates.size(), 4);
    EXPECT_EQ(v.levyRates[3], 0);
}

// --- counters record -------------------------------------------------------------------------

TEST(CountersLayout, LengthFollowsOptionsAndFirmware)
{
    const struct
    {
        std::uint8_t options;
        const char* version;
        int length;
    } cases[] = {
        {0x31, "!52-02!", 166}, // OPTION_0, 4, 5: the example
        {0x00, "!52-02!", 94},
        {0x10, "!52-02!", 110},
    };
    // OPTION_4 alone adds 16 bytes (94 to 110). OPTION_0 and OPTION_5 together with it add 56 more
    // (110 to 166).
    for (const auto& c : cases)
        EXPECT_EQ(countersRecordLength(configWith(5, 4, 8, c.options), QString::fromLatin1(c.version)), c.length)
            << int(c.options);
}

TEST(CountersDecode, FieldsAtTheExampleOffsets)
{
    // Options 0x31 give the 166-byte layout. It holds 32-bit turnovers from 0 (the fifth at 16),
    // discount at 20, 16-bit payment counts at 44, tax sums at 52, payout turnovers at 68,
    // balances at 120, advance at 136, and 16-bit receipt and payout-receipt counts at 156 and
    // 158.
    const EcrConfigRecord config = configWith(5, 4, 8, 0x31);
    QByteArray p(166, '\0');
    putInt32(p, 0, 123456);
    putInt32(p, 16, -5);
    putInt32(p, 20, 300);
    putInt16(p, 44, 7);
    putInt32(p, 52, 1111);
    putInt32(p, 68, 2222);
    putInt32(p, 120, 3333);
    putInt32(p, 136, 4444);
    putInt16(p, 156, 12);
    putInt16(p, 158, 3);
    const CountersRecord c = decodeCounters(framed(p), config);
    EXPECT_EQ(c.turnovers.value(0), 123456);
    // -5 shows that 32-bit counters are read as signed values.
    EXPECT_EQ(c.turnovers.value(4), -5);
    EXPECT_EQ(c.discount, 300);
    EXPECT_EQ(c.paymentCounts.value(0), 7);
    EXPECT_EQ(c.taxSums.value(0), 1111);
    EXPECT_EQ(c.payoutTurnovers.value(0), 2222);
    EXPECT_EQ(c.balances.value(0), 3333);
    EXPECT_EQ(c.advance, 4444);
    EXPECT_EQ(c.receipts, 12);
    EXPECT_EQ(c.payoutReceipts, 3);
}

// --- rate texts ------------------------------------------------------------------------------

TEST(RateText, FieldTextsAsHundredths)
{
    // The decimal separator is a global setting, so each rate test sets it first and does not
    // depend on what earlier tests left behind.
    tw::store::setDecimalSeparator(QLatin1Char(','));
    // Spaces around the number are ignored, and a blank or empty text means zero. One or two
    // decimals are accepted and a minus sign is kept. Text that is not a number, has two
    // separators, or is as large as 400,00 gives no value.
    const QList<QPair<QString, std::optional<int>>> cases = {
        {QStringLiteral("20,00"), 2000}, {QStringLiteral("7,5"), 750},   {QStringLiteral(" 7,50"), 750},
        {QStringLiteral("12,34"), 1234}, {QStringLiteral("  ,  "), 0},   {QString(), 0},
        {QStringLiteral("-1,5"), -150},  {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("1,2,3"), std::nullopt}, {QStringLiteral("400,00"), std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(rateHundredths(text), expected) << text.toStdString();
}

TEST(RateText, FixedAndGeneralNotation)
{
    tw::store::setDecimalSeparator(QLatin1Char(','));
    const QList<std::tuple<int, QString, QString>> cases = {
        {2000, QStringLiteral("20,00"), QStringLiteral("20")},  {1250, QStringLiteral("12,50"), QStringLiteral("12,5")},
        {5, QStringLiteral("0,05"), QStringLiteral("0,05")},     {-150, QStringLiteral("-1,50"), QStringLiteral("-1,5")},
        {0, QStringLiteral("0,00"), QStringLiteral("0")},        {1000, QStringLiteral("10,00"), QStringLiteral("10")},
    };
    // Fixed notation always shows two decimals. General notation drops trailing zeros and then the
    // separator, so 1250 becomes 12,5 and 2000 becomes 20.
    for (const auto& [hundredths, fixed, general] : cases) {
        EXPECT_EQ(rateFixedText(hundredths), fixed);
        EXPECT_EQ(rateGeneralText(hundredths), general);
    }
    // With a point separator both formatting and parsing follow it. The comma is restored
    // afterwards for the tests that expect it.
    tw::store::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(rateFixedText(750), QStringLiteral("7.50"));
    EXPECT_EQ(rateHundredths(QStringLiteral("7.5")), 750);
    tw::store::setDecimalSeparator(QLatin1Char(','));
}

} // namespace

/*
 * Tests the two routes to a Parameters value. parametersOf takes a decoded parameter record and
 * keeps only what the configuration and two firmware flags allow. parametersOfFields reads the
 * texts of the parameter fields and returns either Parameters or an UnreadableField naming the
 * first text that fails. Rate texts are built with the current decimal separator, and rate fields
 * are named by the group names passed in.
 */
#include <gtest/gtest.h>

#include "exchange/params/ParamFieldValues.h"
#include "exchange/session/ParamFields.h"
#include "exchange/session/Parameters.h"
#include "link/Identification.h"
#include "store/DecimalSeparator.h"

using namespace tw::exchange;
using tw::link::EcrConfigRecord;
using tw::link::ParameterValues;

namespace {

ParameterValues everythingOn()
{
    ParameterValues v;
    v.message = 0xBF;  // every double height and the journal; bit 6 clear: shortest interval on
    v.options = 0x70;  // sales by codes, on-line events, discounts in the goods report
    v.taxRates = {2000, 700, 0};
    v.levyRates = {100, 200, 300};
    v.taxKind = tw::link::VatAndLevies;
    return v;
}

TEST(ParametersOfARecord, OnlyWhatTheRegisterHasIsTaken)
{
    // initialStrQnt caps how many of the five header double-height flags are taken, and finalQnt 0
    // drops the final one.
    EcrConfigRecord config;
    config.initialStrQnt = 2;
    config.finalQnt = 0;
    // With both flags false, sales mode, event options and levy rates stay at zero even though the
    // record sets their bits and values.
    const Parameters plain = parametersOf(everythingOn(), config, false, false);
    EXPECT_EQ(plain.headerDoubleHeight, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_FALSE(plain.finalDoubleHeight);
    EXPECT_TRUE(plain.shortestInterval);
    EXPECT_TRUE(plain.messagesToJournal);
    // Plain firmware has no sales mode or event options, whatever the byte holds.
    EXPECT_EQ(plain.salesMode, 0);
    EXPECT_FALSE(plain.onlineEvents);
    EXPECT_FALSE(plain.discountsInGoodsReport);
    // Three record tax rates give three rate groups, and the four-slot array is padded with zero.
    EXPECT_EQ(plain.rateGroups, 3);
    EXPECT_EQ(plain.taxRates, (std::array<int, 4>{2000, 700, 0, 0}));
    EXPECT_EQ(plain.levyRates, (std::array<int, 4>{0, 0, 0, 0}));
    // everythingOn leaves the own-service-code flag untouched, so the default service code is
    // kept.
    EXPECT_EQ(plain.serviceCode, tw::link::Identification::DefaultServiceCode);

    config.initialStrQnt = 5;
    config.finalQnt = 1;
    // With both flags true, all five header lines and the final message take their double-height
    // bits, and the three levy rates fill the first three slots.
    const Parameters extended = parametersOf(everythingOn(), config, true, true);
    EXPECT_EQ(extended.headerDoubleHeight, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(extended.finalDoubleHeight);
    EXPECT_EQ(extended.salesMode, 1);
    EXPECT_TRUE(extended.onlineEvents);
    EXPECT_TRUE(extended.discountsInGoodsReport);
    EXPECT_EQ(extended.levyRates, (std::array<int, 4>{100, 200, 300, 0}));
}

// A rate as the field shows it, with the system's decimal separator.
QString rate(const char* text)
{
    // Swapping the comma lets expected texts match whatever separator the system uses.
    return QString::fromLatin1(text).replace(QLatin1Char(','), tw::store::decimalSeparator());
}

ParamFields readableFields()
{
    ParamFields f;
    // Surrounding spaces are trimmed to 1234, an empty cashier count means none, and 7 without
    // decimals reads as 700 hundredths.
    f.serviceCode = QStringLiteral(" 1234 ");
    f.cashierCount = QString();
    f.discountRate = rate("2,5");
    f.markupRate = QStringLiteral("0");
    f.vatRate1 = rate("20,00");
    f.vatRate2 = QStringLiteral("7");
    f.levyRate1 = rate("1,5");
    // levyRate2 and vatRate3 are unreadable on purpose; they only count when levies or a third
    // group are asked for.
    f.levyRate2 = QStringLiteral("x");
    f.vatRate3 = QStringLiteral("not read");
    // A tax kind of -1 comes out as VatIncluded in the test below.
    f.taxKind = -1;
    return f;
}

const std::array<QString, 4> kGroups{QStringLiteral("Грп1"), QStringLiteral("Грп2"), QStringLiteral("Грп3"),
                                     QStringLiteral("Грп4")};

TEST(ParametersOfTheFields, TheGroupsAskedForAreReadAndEmptyFieldsMeanNone)
{
    // Two groups, no levies: the bad levy text and the third group's text are not looked at.
    const auto values = parametersOfFields(readableFields(), 2, false, kGroups);
    // Discount 2,5 gives 250 hundredths, and only the two groups asked for are filled.
    ASSERT_TRUE(std::holds_alternative<Parameters>(values));
    const Parameters& p = std::get<Parameters>(values);
    EXPECT_EQ(p.serviceCode, 1234);
    EXPECT_EQ(p.cashiersSetUp, 0);
    EXPECT_EQ(p.discountRate, 250);
    EXPECT_EQ(p.rateGroups, 2);
    EXPECT_EQ(p.taxRates, (std::array<int, 4>{2000, 700, 0, 0}));
    EXPECT_EQ(p.levyRates, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(p.taxKind, tw::link::VatIncluded);

    ParamFields noCode = readableFields();
    // A blank service code reads as no code rather than as an error.
    noCode.serviceCode = QStringLiteral("  ");
    EXPECT_FALSE(std::get<Parameters>(parametersOfFields(noCode, 2, false, kGroups)).serviceCode);
}

TEST(ParametersOfTheFields, TheFirstUnreadableFieldIsNamedWithItsText)
{
    struct Case
    {
        const char* what;
        int groups;
        bool levies;
        // A plain function pointer, which the captureless lambdas in the cases convert to.
        void (*spoil)(ParamFields&);
        QString name;
        QString text;
    };
    // Each case spoils one field or asks for more groups. A rate is reported under its group name
    // and any other field under its own name, always with the text that failed. The last case
    // shows the service code is checked before the rates, which are also bad there.
    const Case cases[] = {
        {"levy of group 2", 2, true, [](ParamFields&) {}, kGroups[1], QStringLiteral("x")},
        {"third group", 3, false, [](ParamFields&) {}, kGroups[2], QStringLiteral("not read")},
        {"cashier count", 2, false, [](ParamFields& f) { f.cashierCount = QStringLiteral("two"); },
         param_texts::CashierCountName, QStringLiteral("two")},
        {"service code before the rates", 3, true, [](ParamFields& f) { f.serviceCode = QStringLiteral("12a"); },
         param_texts::ServiceCodeName, QStringLiteral("12a")},
    };
    for (const Case& c : cases) {
        ParamFields f = readableFields();
        c.spoil(f);
        const auto values = parametersOfFields(f, c.groups, c.levies, kGroups);
        ASSERT_TRUE(std::holds_alternative<UnreadableField>(values)) << c.what;
        EXPECT_EQ(std::get<UnreadableField>(values).name, c.name) << c.what;
        EXPECT_EQ(std::get<UnreadableField>(values).text, c.text) << c.what;
    }
}

} // namespace

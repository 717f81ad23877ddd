/*
 * Checks that the factory settings view has 32 rows built from a register configuration. The first
 * eight rows are option bits shown as on/off, and the rest are named values such as code table,
 * keyboard, counts and a five-byte field. The first two tests call factorySettings on a decoded or
 * hand-made configuration. FactoryTableTest runs readFactorySettings on the fixture session and
 * checks the stored VALUE and ON_OFF columns.
 */
#include <gtest/gtest.h>

#include "exchange/params/FactorySettings.h"
#include "link/EcrConfig.h"
#include "ParamFixture.h"

using namespace tw::exchange;
using namespace tw::test::param;

namespace {

TEST(FactorySettings, RowsFromTheConfiguration)
{
    // A 30-byte payload is framed and decoded. 0x31 sets option bits 0, 4 and 5, and the bytes
    // 0xD0 0x07 read little-endian as 2000.
    QByteArray p(30, '\0');
    p[0] = char(0x31);
    p[1] = '1';
    p[2] = '2';
    p[15] = 5;
    p[19] = char(0xD0);
    p[20] = char(0x07);
    p[23] = 8;
    p.replace(25, 5, "\x60\x61\x62\x63\x64");
    const QList<FactorySetting> rows = factorySettings(tw::link::decodeEcrConfig(framed(p)));
    ASSERT_EQ(rows.size(), 32);
    // Rows 0 to 7 mirror option bits 0 to 7 in order.
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(rows[bit].on, bit == 0 || bit == 4 || bit == 5) << bit;
    EXPECT_EQ(rows[8].value, QStringLiteral("Romanian"));
    EXPECT_EQ(rows[9].value, QStringLiteral("Velt-600"));
    EXPECT_EQ(rows[26].parameter, QStringLiteral("TAX_QNT"));
    EXPECT_EQ(rows[26].value, QStringLiteral("5"));
    EXPECT_EQ(rows[29].value, QStringLiteral("2000"));
    EXPECT_EQ(rows[30].value, QStringLiteral("8"));
    // The five bytes placed at the end of the payload give a five-character value.
    EXPECT_EQ(rows[31].value.size(), 5);
    EXPECT_EQ(rows[23].caption, QStringLiteral("Количество десятичных разрядов в цене"));
}

TEST(FactorySettings, UnknownCodeTableAndKeyboardLeaveTheValueEmpty)
{
    tw::link::EcrConfigRecord c;
    // Codes the lookup does not match give empty values instead of an error.
    c.typeCod = '7';
    c.typeKbd = '0';
    const QList<FactorySetting> rows = factorySettings(c);
    EXPECT_TRUE(rows[8].value.isEmpty());
    EXPECT_TRUE(rows[9].value.isEmpty());
}

class FactoryTableTest : public testing::Test, protected ParamFixture
{
};

TEST_F(FactoryTableTest, TableHas32RowsWithValueOrMark)
{
    // Option bit 0 is on and the article count is 2000.
    config().options = 0x01;
    config().artQnt = 2000;
    ASSERT_TRUE(readFactorySettings(*session));
    auto& t = session->tables.mfrParam();
    ASSERT_EQ(t.recordCount(), 32);
    for (int row = 1; !t.eof(); ++row) {
        // The eight option rows show their state in ON_OFF, not VALUE. Rows 9, 10 and 32 also have
        // no value in this configuration.
        EXPECT_EQ(t.asText("VALUE").isEmpty(), row <= 8 || row == 9 || row == 10 || row == 32) << row;
        if (row > 8) {
            EXPECT_TRUE(t.asText("ON_OFF").isEmpty()) << row;
        }
        ASSERT_TRUE(t.next().isOk());
    }
    ASSERT_TRUE(t.first().isOk());
    // Row 1 is OPTION_0, marked v because bit 0 is set.
    EXPECT_EQ(t.asText("ON_OFF"), QStringLiteral("v"));
    EXPECT_EQ(t.asText("PARAMETER"), QStringLiteral("OPTION_0"));
}

} // namespace

/*
 * Checks the department record helpers without a port: layout offsets for each option combination,
 * decoding of one record and of a framed reply, mapping tax letters to groups, and building KKK60
 * command texts. config() makes an EcrConfigRecord in which only the name length, the department
 * count and the two layout option bits are set.
 */
#include <gtest/gtest.h>

#include "exchange/goods/DeptRecord.h"
#include "GoodsDeptFixture.h"
#include "QtPrinters.h"

using namespace tw;
using namespace tw::exchange;

namespace {

// Option 7 is bit 0x80 and option 5 is bit 0x20; all other option bits stay zero.
link::EcrConfigRecord config(int nameLength, bool option7, bool option5, int depQnt = 8)
{
    link::EcrConfigRecord c;
    c.depNameLen = nameLength;
    c.depQnt = depQnt;
    c.options = (option7 ? 0x80 : 0) | (option5 ? 0x20 : 0);
    return c;
}

const QByteArray kTaxCods("\xC0\xC1\xC2\xC3"); // А Б В Г

} // namespace

TEST(DeptRecordTest, LayoutForEveryCombination)
{
    struct Case
    {
        bool option7, option5;
        int c, r;
    };
    // With 16-byte names the sold sum starts after the name and flag byte (17), or after the
    // 4-byte price as well (21). The sold block adds 10 bytes and the option 5 block 10 more,
    // giving 27, 31, 37 and 41.
    const Case cases[] = {{false, false, 17, 27}, {true, false, 21, 31}, {false, true, 17, 37}, {true, true, 21, 41}};
    for (const Case& k : cases) {
        const DeptLayout l = deptLayout(config(16, k.option7, k.option5));
        EXPECT_EQ(l.sumSoldOffset(), k.c);
        EXPECT_EQ(l.recordLength(), k.r);
        // The table length is depQnt times the record length, for example 8 × 31 = 248.
        EXPECT_EQ(deptTableLength(config(16, k.option7, k.option5)), 8 * k.r);
    }
    EXPECT_EQ(deptTableLength(config(16, true, false)), 248); // the documented example
}

TEST(DeptRecordTest, FlagsTaxLetterAndAmounts)
{
    const DeptLayout l = deptLayout(config(4, true, true));
    QByteArray r = QByteArray("AB").leftJustified(4, '\0');
    r += char(0x12);
    r += tw::test::le32(1000);
    // The sold bytes 45 23 01 read little-endian give 0x012345 = 74565. The 0x77 fill after each
    // amount shows those 4 bytes are not read.
    r += QByteArray::fromHex("452301000000") + QByteArray(4, '\x77');
    r += tw::test::le48(250) + QByteArray(4, '\x77');
    ASSERT_EQ(r.size(), l.recordLength());
    // The department number comes from the argument, not from the record bytes.
    const DeptRecord d = decodeDeptRecord(r, l, kTaxCods, 3);
    EXPECT_EQ(d.number, 3);
    EXPECT_EQ(d.name, QByteArray("AB"));
    EXPECT_EQ(d.taxIndex, 2);
    EXPECT_EQ(d.taxCode, QByteArray("\xC2")); // В
    EXPECT_TRUE(d.singleSale);
    EXPECT_EQ(d.price, 1000);
    EXPECT_EQ(d.sumSold, 74565); // 745.65
    EXPECT_EQ(d.sumPaid, 250);
}

TEST(DeptRecordTest, WithoutOption7NoPrice)
{
    const DeptLayout l = deptLayout(config(4, false, false));
    // Flag 0x05 holds tax index 5, beyond the four codes, so no code is chosen and single sale is
    // off.
    QByteArray r = QByteArray(4, '\0') + char(0x05) + tw::test::le48(100) + QByteArray(4, '\0');
    ASSERT_EQ(r.size(), l.recordLength());
    const DeptRecord d = decodeDeptRecord(r, l, kTaxCods, 1);
    EXPECT_EQ(d.price, 0);
    EXPECT_EQ(d.sumSold, 100);
    EXPECT_TRUE(d.taxCode.isEmpty()); // group 6 does not exist
    EXPECT_FALSE(d.singleSale);
}

TEST(DeptRecordTest, ReplyDecodesOnlyWholeRecords)
{
    const DeptLayout l = deptLayout(config(4, false, false, 3));
    QByteArray payload;
    for (int i = 0; i < 3; ++i)
        payload += QByteArray(4, 'A' + char(i)) + char(i) + tw::test::le48(i) + QByteArray(4, '\0');
    const QByteArray reply = tw::test::goodsFrame(payload).chopped(1); // closing CR not read
    const QList<DeptRecord> all = decodeDeptReply(reply, l, kTaxCods);
    ASSERT_EQ(all.size(), 3);
    // Numbers come from each record's position in the reply, starting at 1.
    EXPECT_EQ(all[2].number, 3);
    EXPECT_EQ(all[2].name, QByteArray("CCCC"));
    // Dropping one more byte cuts the third record short, and a partial record is not decoded.
    EXPECT_EQ(decodeDeptReply(reply.chopped(1), l, kTaxCods).size(), 2);
}

TEST(DeptRecordTest, TaxGroups)
{
    // A known letter gives its 1-based position; empty, blank or unknown input falls back to group
    // 1 and the first code.
    EXPECT_EQ(deptTaxGroup("\xC2", kTaxCods).number, 3);
    EXPECT_EQ(deptTaxGroup("\xC2", kTaxCods).letter, QByteArray("\xC2"));
    EXPECT_EQ(deptTaxGroup("", kTaxCods).number, 1);
    EXPECT_EQ(deptTaxGroup(" ", kTaxCods).letter, QByteArray("\xC0"));
    EXPECT_EQ(deptTaxGroup("Z", kTaxCods).number, 1);
    EXPECT_EQ(deptTaxGroup("Z", kTaxCods).letter, QByteArray("\xC0"));
}

TEST(DeptRecordTest, CommandTexts)
{
    // Even with a comma separator, the price 10.00 is sent as the digits 1000.
    store::setDecimalSeparator(u',');
    struct Case
    {
        const char* what;
        int number;
        bool last, option7, sales;
        QByteArray suffix;
        QList<QByteArray> expected;
    };
    // The department number is written as that many '=' and the service-code suffix goes right
    // after the first one. With sales only 602 and 604 are sent, and nothing is sent without
    // option 7. For the last department the command before 601 ends with '='.
    const QList<Case> cases = {
        {"department 3 example", 3, false, true, false, "",
         {"KKK603===2=X", "KKK602===1000=X", "KKK604===0=X", "KKK601===3435=X"}},
        {"department 1, no lead", 1, false, true, false, "",
         {"KKK603=2=X", "KKK602=1000=X", "KKK604=0=X", "KKK601=3435=X"}},
        {"department 16", 16, false, false, false, "",
         {"KKK603=" + QByteArray(15, '=') + "2=X", "KKK601=" + QByteArray(15, '=') + "3435=X"}},
        {"last without OPTION_7", 3, true, false, false, "", {"KKK603===2=", "KKK601===3435=X"}},
        {"last with OPTION_7", 3, true, true, false, "",
         {"KKK603===2=X", "KKK602===1000=X", "KKK604===0=", "KKK601===3435=X"}},
        {"sales with OPTION_7", 3, false, true, true, "", {"KKK602===1000=X", "KKK604===0=X"}},
        {"sales without OPTION_7", 3, false, false, true, "", {}},
        {"service code", 2, false, true, false, "77=",
         {"KKK603=77==2=X", "KKK602=77==1000=X", "KKK604=77==0=X", "KKK601=77==3435=X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DeptCommandFields f = deptCommandFields(c.number, 2, 10.00, " ", "AB");
        DeptCommandContext ctx{c.suffix, c.last, c.option7, c.sales};
        EXPECT_EQ(deptCommands(f, ctx), c.expected);
    }
    // A single-sale mark of "+" is sent as 1.
    EXPECT_EQ(deptCommandFields(1, 1, 0, "+", "").singleSale, QByteArray("1"));
    EXPECT_EQ(deptCommandFields(1, 1, 0, "+", "").name, QByteArray("01"));
}

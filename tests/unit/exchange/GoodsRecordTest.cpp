/*
 * Checks how goods records from the register are laid out and decoded, and how goods commands are
 * written back. goodsLayout derives the record width from the name length, the barcode width,
 * OPTION_5 payouts and an extra block. decodeGoodsRecord and decodeGoodsReply turn raw bytes into
 * GoodsRecord values using that layout. clampStock, generalDecimal and goodsCommandFields prepare
 * values for goodsFullCommand and goodsReducedCommand. GoodsBytes from the goods fixture builds
 * the raw record bytes for each case.
 */
#include <gtest/gtest.h>

#include "exchange/goods/GoodsRecord.h"
#include "GoodsDeptFixture.h"
#include "QtPrinters.h"
#include "store/DecimalSeparator.h"

using namespace tw;
using namespace tw::exchange;
using tw::test::GoodsBytes;

namespace {

struct LayoutCase
{
    int nameLength;
    bool longCodeVersion;
    quint8 optionBits;
    bool option5;
    const char* version;
    int barcodeWidth;
    int extra;
    int length;
};

// Only the name length, the options byte, OptionBits and the version are set; everything else
// keeps its default.
link::ConnectionState stateFor(const LayoutCase& c)
{
    link::ConnectionState st;
    st.EcrConfig.artNameLen = c.nameLength;
    // OPTION_5 is bit 5 of the options byte, so 0x20 turns on the payout fields.
    st.EcrConfig.options = c.option5 ? 0x20 : 0;
    st.OptionBits = c.optionBits;
    st.EcrVersion = QString::fromLatin1(c.version);
    return st;
}

} // namespace

// The table's expected lengths follow one formula: name, then barcode, then 1 flags byte, then
// four 4-byte amounts, plus 8 for payouts, plus the extra block. For example 24 + 6 + 1 + 16 = 47,
// and adding 8 for payouts and a 16-byte extra block gives 71.
TEST(GoodsRecordTest, LayoutForEveryCombination)
{
    // Bit 6 adds an extra block only on the listed extended versions: 8 bytes, or 16 with payouts.
    // Bit 7 widens barcodes to 8 bytes only on the versions shown with long codes.
    const LayoutCase cases[] = {
        // L, -, bits, OPTION_5, version, B, extra, Y
        {24, false, 0x00, false, "!52-01!", 6, 0, 47},   // the documented example
        {24, false, 0x00, true, "!52-01!", 6, 0, 55},    // payouts
        {24, false, 0x40, false, "!52-01!", 6, 0, 47},   // bit 6 but not an extended version
        {24, false, 0x40, false, "!52-02!", 6, 8, 55},   // extended block
        {24, false, 0x40, true, "!52-02!", 6, 16, 71},   // extended block with payouts
        {24, true, 0x80, false, "!52-05!", 8, 0, 49},    // long bar codes
        {24, true, 0xC0, true, "!64-02!", 8, 16, 73},    // everything
        {24, false, 0x80, false, "!53-01!", 6, 0, 47},   // bit 7 on a version without long codes
        {16, false, 0x00, false, "!52-01!", 6, 0, 39},
    };
    for (const LayoutCase& c : cases) {
        const link::ConnectionState st = stateFor(c);
        const GoodsLayout l = goodsLayout(st);
        SCOPED_TRACE(c.version);
        EXPECT_EQ(l.barcodeWidth, c.barcodeWidth);
        EXPECT_EQ(l.extraBlock, c.extra);
        EXPECT_EQ(l.recordLength(), c.length);
        // The flags byte comes straight after the name and the barcode.
        EXPECT_EQ(l.flagsOffset(), c.nameLength + c.barcodeWidth);
    }
}

TEST(GoodsRecordTest, FlagsByte0x13)
{
    // The brace order used throughout is name length, barcode width, payouts and extra block size.
    GoodsLayout l{4, 6, false, 0};
    GoodsBytes b;
    b.name = "AB";
    b.flags = 0x13;
    const GoodsRecord g = decodeGoodsRecord(b.bytes(4, false, 0), l, 9);
    EXPECT_EQ(g.article, 9);
    // Flags 0x13 have low nibble 3 and give department 4, so the department is the low nibble plus
    // one; bit 4 is the single-sale flag.
    EXPECT_EQ(g.department, 4);
    EXPECT_TRUE(g.singleSale);
    EXPECT_EQ(g.fOstat, 0);
    EXPECT_EQ(g.name, QByteArray("AB"));
}

TEST(GoodsRecordTest, FlagBit5AndDepartment16)
{
    GoodsLayout l{4, 6, false, 0};
    GoodsBytes b;
    // 0x2F has low nibble 15, giving department 16, with bit 4 clear and bit 5 set; the
    // expectations read bit 5 as fOstat.
    b.flags = 0x2F;
    const GoodsRecord g = decodeGoodsRecord(b.bytes(4, false, 0), l, 1);
    EXPECT_EQ(g.department, 16);
    EXPECT_FALSE(g.singleSale);
    EXPECT_EQ(g.fOstat, 1);
}

TEST(GoodsRecordTest, NameUpToZeroInWindowsLetters)
{
    GoodsLayout l{6, 6, false, 0};
    GoodsBytes b;
    // The name ends at the first zero byte, so the trailing "ZZ" is never read, and the remaining
    // bytes are mapped to Windows letters.
    b.name = QByteArray("\x60\x61\0ZZ", 5); // А Б, zero, garbage after
    const GoodsRecord g = decodeGoodsRecord(b.bytes(6, false, 0), l, 1);
    EXPECT_EQ(g.name, QByteArray("\xC0\xC1"));
}

TEST(GoodsRecordTest, BarCodes)
{
    struct Case
    {
        QByteArray bytes;
        const char* text;
    };
    // Six-byte codes are read as unsigned little-endian numbers, so all 0xFF bytes give 2^48 - 1.
    const Case six[] = {
        {QByteArray(6, '\0'), "0"},
        {QByteArray::fromHex("01be32ad6511"), "19128395152897"}, // 0x1165AD32BE01
        {QByteArray::fromHex("ffffffffffff"), "281474976710655"},
    };
    for (const Case& c : six) {
        GoodsBytes b;
        b.barcode = c.bytes;
        EXPECT_EQ(decodeGoodsRecord(b.bytes(4, false, 0), GoodsLayout{4, 6, false, 0}, 1).barcode,
                  QByteArray(c.text));
    }
    // Eight-byte codes are read as signed numbers, so all 0xFF bytes give -1.
    const Case eight[] = {
        {QByteArray(8, '\0'), "0"},
        {QByteArray::fromHex("ffffffffffffffff"), "-1"},
        {QByteArray::fromHex("ffff63a7b3b6e00d"), "999999999999999999"},
    };
    for (const Case& c : eight) {
        GoodsBytes b;
        b.barcode = c.bytes;
        EXPECT_EQ(decodeGoodsRecord(b.bytes(4, false, 0), GoodsLayout{4, 8, false, 0}, 1).barcode,
                  QByteArray(c.text));
    }
}

// Quantities are in thousandths and sums in hundredths: sold 2000 and paid 1000 give 3.0, and 1500
// + 700 give 22.0.
TEST(GoodsRecordTest, AmountsAndTurnoverTotals)
{
    struct Case
    {
        qint32 sumSold, qtySold, sumPaid, qtyPaid;
        const char* tip;
        bool totals;
        double kolVo, summa;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "", false, 0, 0},
        {1500, 2000, 0, 0, "П", true, 2.0, 15.0},
        {0, 0, 700, 1000, "В", true, 1.0, 7.0},
        {1500, 2000, 700, 1000, "П+В", true, 3.0, 22.0},
        {900, 0, 700, 1000, "В", true, 1.0, 7.0}, // sold amount without quantity does not count
    };
    const GoodsLayout l{4, 6, true, 0};
    for (const Case& c : cases) {
        GoodsBytes b;
        b.price = 1250;
        b.stock = -3000;
        b.sumSold = c.sumSold;
        b.qtySold = c.qtySold;
        b.sumPaid = c.sumPaid;
        b.qtyPaid = c.qtyPaid;
        const GoodsRecord g = decodeGoodsRecord(b.bytes(4, true, 0), l, 1);
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(g.price, 1250);
        EXPECT_EQ(g.stock, -3000);
        EXPECT_EQ(g.turnoverKind(), QString::fromUtf8(c.tip));
        EXPECT_EQ(g.hasTotals(), c.totals);
        EXPECT_DOUBLE_EQ(g.quantity(), c.kolVo);
        EXPECT_DOUBLE_EQ(g.amount(), c.summa);
    }
}

TEST(GoodsRecordTest, PayoutFieldsIgnoredWithoutOption5)
{
    GoodsBytes b;
    b.qtySold = 1000;
    b.sumPaid = 5;
    b.qtyPaid = 5;
    // These bytes carry payout fields, but the layout has none, so the decoder stops before them.
    // qtyPaid stays 0 and only the sold side gives "П".
    const QByteArray bytes = b.bytes(4, true, 0); // the bytes are there, but the layout has none
    const GoodsRecord g = decodeGoodsRecord(bytes, GoodsLayout{4, 6, false, 0}, 1);
    EXPECT_EQ(g.qtyPaid, 0);
    EXPECT_EQ(g.turnoverKind(), QStringLiteral("П"));
}

TEST(GoodsRecordTest, ReplyDecodesOnlyWholeRecordsThatArrived)
{
    // The record length is 4 + 6 + 1 + 16 + 8 = 35 bytes.
    const GoodsLayout l{4, 6, false, 8};
    QByteArray payload;
    for (int i = 0; i < 3; ++i) {
        GoodsBytes b;
        b.price = 100 * (i + 1);
        payload += b.bytes(4, false, 8);
    }
    const QByteArray full = tw::test::goodsFrame(payload);
    // The third argument is the first record's article, so three records are numbered 5, 6 and 7.
    EXPECT_EQ(decodeGoodsReply(full, l, 5, 5).size(), 3);
    const QList<GoodsRecord> records = decodeGoodsReply(full, l, 5, 3);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[2].article, 7);
    EXPECT_EQ(records[2].price, 300);

    // The reply stops 10 bytes into the third record: two records, never a third from stale bytes.
    QByteArray cut = full.left(3 + 2 * l.recordLength() + 10);
    EXPECT_EQ(decodeGoodsReply(cut, l, 5, 5).size(), 2);
    // The header promises less than arrived: only what it declares is payload.
    QByteArray lying = full;
    // The whole payload of 105 bytes fits in the low length byte, so rewriting only that byte
    // declares exactly two records.
    lying[1] = char(2 * l.recordLength());
    EXPECT_EQ(decodeGoodsReply(lying, l, 5, 3).size(), 2);
    EXPECT_TRUE(decodeGoodsReply(QByteArray("\r"), l, 5, 5).isEmpty());
}

// Values below 0 become 0 and values of 10000 or more become 9999. Everything in between,
// including 9999.999, is kept.
TEST(GoodsRecordTest, StockClamping)
{
    EXPECT_EQ(clampStock(-3), 0.0);
    EXPECT_EQ(clampStock(12000), 9999.0);
    EXPECT_EQ(clampStock(9999.999), 9999.999);
    EXPECT_EQ(clampStock(10000), 9999.0);
    EXPECT_EQ(clampStock(1.5), 1.5);
}

// Whole values print with no fraction, and fractions use the global decimal separator.
TEST(GoodsRecordTest, GeneralDecimal)
{
    store::setDecimalSeparator(u',');
    EXPECT_EQ(generalDecimal(12.50 * 100), QByteArray("1250"));
    EXPECT_EQ(generalDecimal(0.29 * 100), QByteArray("29"));
    EXPECT_EQ(generalDecimal(1.5 * 1000), QByteArray("1500"));
    EXPECT_EQ(generalDecimal(9999 * 1000), QByteArray("9999000"));
    EXPECT_EQ(generalDecimal(12.345 * 100), QByteArray("1234,5"));
    store::setDecimalSeparator(u'.');
    EXPECT_EQ(generalDecimal(12.345 * 100), QByteArray("1234.5"));
    // The separator is a global setting, so it is set back to a comma for the tests that follow.
    store::setDecimalSeparator(u',');
}

// Prices are written in hundredths and stock in thousandths, so 12.50 gives 1250 and 1.5 gives
// 1500. A single-sale mark of "+" gives 1, while " " or "" gives 0.
TEST(GoodsRecordTest, CommandTexts)
{
    store::setDecimalSeparator(u',');
    struct Case
    {
        const char* what;
        int article;
        QByteArray name;
        double price;
        int dept;
        QByteArray fOdin;
        double stock;
        QByteArray barcode;
        QByteArray suffix;
        bool last;
        bool reduced;
        const char* expected;
    };
    const Case cases[] = {
        {"article 7 example", 7, "AB", 12.50, 2, " ", 1.5, "", "", false, false,
         "KK611=7=3435=I1250=I2=I0=I1500=I0=IX"},
        {"last article", 2000, "AB", 12.50, 2, "+", 1.5, "4820000000017", "", true, false,
         "KK611=2000=3435=1250=2=1=1500=4820000000017="},
        {"service code", 7, "AB", 12.50, 2, "", 1.5, "", "1234=", false, false,
         "KK611=1234=7=3435=I1250=I2=I0=I1500=I0=IX"},
        {"empty name, department 0", 3, "", 1, 0, "", 0, "", "", false, false, "KK611=3=01=I100=I1=I0=I0=I0=IX"},
        {"stock -3 clamped", 4, "A", 1, 1, "", clampStock(-3), "", "", false, false,
         "KK611=4=34=I100=I1=I0=I0=I0=IX"},
        {"stock 12000 clamped", 4, "A", 1, 1, "", clampStock(12000), "", "", false, false,
         "KK611=4=34=I100=I1=I0=I9999000=I0=IX"},
        {"reduced", 7, "AB", 12.50, 2, "+", 1.5, "", "", false, true,
         "KK612=7=1250=XKK615=7=1500=XKK614=7=1=X"},
        {"reduced with service code", 7, "AB", 12.50, 2, " ", 1.5, "", "5=", false, true,
         "KK612=5=7=1250=XKK615=5=7=1500=XKK614=5=7=0=X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GoodsCommandFields f = goodsCommandFields(c.article, c.name, c.price, c.dept, c.fOdin, c.stock, c.barcode);
        const QByteArray text = c.reduced ? goodsReducedCommand(f, c.suffix) : goodsFullCommand(f, c.suffix, c.last);
        EXPECT_EQ(text, QByteArray(c.expected));
    }
}

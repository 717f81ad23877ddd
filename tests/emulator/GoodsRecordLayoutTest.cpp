/*
 * Checks where goodsPayload and departmentsPayload put each field, for each register setting that
 * changes a record. A goods record is the name, a bar code of 6 or 8 bytes, one byte, then four
 * 4-byte fields; options bit 0x20 adds two more, and some firmware adds an extended block of 8 or
 * 16 bytes. A department record grows by 4 bytes with 0x80 and by 10 with 0x20. The block ranges
 * the register serves are checked against artQnt.
 */
#include "QueryRecords.h"

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

qint64 littleEndian(const QByteArray& bytes, int offset, int width)
{
    // Reads width bytes from the highest offset down, so the last byte ends up most significant:
    // E2 04 00 00 gives 0x04E2, which is 1250. A 4-byte value goes through qint32, so 24 FA FF FF
    // comes back as -1500.
    quint64 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(bytes.at(offset + i));
    if (width == 4)
        return static_cast<qint32>(v); // the signed 32-bit fields
    return static_cast<qint64>(v);
}

EcrMemory registerWith(const char* version, quint8 options, quint8 optionsByte, quint8 nameLength)
{
    EcrMemory m = defaultMemory();
    // Only the version prefix changes between cases; the suffix is fixed.
    m.versionLine = QString::fromLatin1(version) + QStringLiteral(" VELT-500.02");
    m.config.options = options;
    m.optionsByte = optionsByte;
    m.config.artNameLen = nameLength;
    return m;
}

// Every combination that changes the goods record: name length, bar-code width (long-code
// firmware with options bit 7), payouts (OPTION_5) and the extended block (options bit 6).
struct GoodsLayoutCase
{
    const char* version;
    quint8 options;
    quint8 optionsByte;
    quint8 nameLength;
    int barcodeWidth;
    int recordLength;
};

class GoodsLayoutTest : public ::testing::TestWithParam<GoodsLayoutCase>
{};

TEST_P(GoodsLayoutTest, ArticleFieldsSitAtTheirOffsets)
{
    const GoodsLayoutCase& c = GetParam();
    EcrMemory m = registerWith(c.version, c.options, c.optionsByte, c.nameLength);
    EcrArticle a;
    a.name = QStringLiteral("AB");
    // An 18-digit bar code for the 8-byte field, and a 13-digit one for the 6-byte field.
    a.barcode = c.barcodeWidth == 8 ? 482000000000000123 : 4820000000123;
    a.department = 4;
    a.singleSale = true;
    a.price = 1250;
    a.stock = -1500;
    a.soldAmount = 2500;
    a.soldQuantity = 2000;
    a.paidAmount = 700;
    a.paidQuantity = 1000;
    m.articles[8] = a;

    // Articles 7 to 9: the middle record is article 8, set above, and its neighbours are blank.
    const std::optional<QByteArray> payload = goodsPayload(m, 7, 9);
    ASSERT_TRUE(payload);
    EXPECT_EQ(goodsRecordLength(m), c.recordLength);
    ASSERT_EQ(payload->size(), 3 * c.recordLength);
    const QByteArray r = payload->mid(c.recordLength, c.recordLength); // article 8
    // v is the offset of the byte after the name and bar code; with a name of 18 and a width of 6
    // that is 24, and the price starts at 25.
    const int v = c.nameLength + c.barcodeWidth;
    EXPECT_EQ(r.left(2), "AB");
    EXPECT_EQ(r.mid(2, c.nameLength - 2), QByteArray(c.nameLength - 2, ' '));
    EXPECT_EQ(littleEndian(r, c.nameLength, c.barcodeWidth), a.barcode);
    EXPECT_EQ(static_cast<quint8>(r.at(v)), 0x13);
    EXPECT_EQ(littleEndian(r, v + 1, 4), 1250);
    EXPECT_EQ(littleEndian(r, v + 5, 4), -1500);
    EXPECT_EQ(littleEndian(r, v + 9, 4), 2500);
    EXPECT_EQ(littleEndian(r, v + 13, 4), 2000);
    // The two paid fields exist only when options has 0x20, which lengthens the part after that
    // byte from 17 to 25 bytes.
    if (c.options & 0x20) {
        EXPECT_EQ(littleEndian(r, v + 17, 4), 700);
        EXPECT_EQ(littleEndian(r, v + 21, 4), 1000);
    }
    // Blank articles around it: spaces, then zeros.
    EXPECT_EQ(payload->left(c.nameLength), QByteArray(c.nameLength, ' '));
    EXPECT_EQ(payload->mid(c.nameLength, c.recordLength - c.nameLength).count('\0'), c.recordLength - c.nameLength);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GoodsLayoutTest,
    ::testing::Values(
        // Plain firmware: options byte bits 6/7 mean nothing.
        GoodsLayoutCase{"!52-01!", 0x00, 0xC0, 18, 6, 18 + 6 + 17},
        GoodsLayoutCase{"!52-01!", 0x20, 0xC0, 24, 6, 24 + 6 + 25},
        // Extended, not long-code: the block, never long bar codes.
        GoodsLayoutCase{"!52-02!", 0x00, 0x40, 18, 6, 18 + 6 + 17 + 8},
        GoodsLayoutCase{"!52-02!", 0x20, 0xC0, 18, 6, 18 + 6 + 25 + 16},
        GoodsLayoutCase{"!52-02!", 0x20, 0x80, 18, 6, 18 + 6 + 25},
        // Long-code firmware: bit 7 widens the bar code.
        GoodsLayoutCase{"!52-09!", 0x00, 0x80, 18, 8, 18 + 8 + 17},
        GoodsLayoutCase{"!52-09!", 0x20, 0x80, 24, 8, 24 + 8 + 25},
        GoodsLayoutCase{"!52-09!", 0x20, 0xC0, 18, 8, 18 + 8 + 25 + 16},
        GoodsLayoutCase{"!52-09!", 0x00, 0x40, 12, 6, 12 + 6 + 17 + 8},
        GoodsLayoutCase{"!52-09!", 0x00, 0x00, 24, 6, 24 + 6 + 17},
        // Known, in no other group.
        GoodsLayoutCase{"!53-01!", 0x20, 0xC0, 18, 6, 18 + 6 + 25}));

struct BlockCase
{
    int from;
    int to;
    int records; // -1: refused
};

TEST(GoodsBlockTest, RangesTheRegisterServes)
{
    EcrMemory m = defaultMemory();
    m.config.artQnt = 40;
    // With artQnt 40: 33..40 gives 8 records, 38..45 is cut to 38, 39 and 40, and a start of 0, a
    // start past 40, a reversed range or more than 16 records are refused.
    const BlockCase cases[] = {{1, 1, 1}, {1, 16, 16}, {33, 40, 8}, {38, 45, 3}, {0, 5, -1},
                               {41, 41, -1}, {5, 4, -1}, {1, 17, -1}};
    for (const BlockCase& c : cases) {
        const std::optional<QByteArray> payload = goodsPayload(m, c.from, c.to);
        if (c.records < 0) {
            EXPECT_FALSE(payload) << c.from << ".." << c.to;
            continue;
        }
        EXPECT_EQ(payload.value_or(QByteArray()).size(), c.records * goodsRecordLength(m)) << c.from << ".." << c.to;
    }
}

struct DepartmentLayoutCase
{
    quint8 options;
    int recordLength;
    int priceOffset;  // -1 without OPTION_7
    int paidOffset;   // -1 without OPTION_5
};

class DepartmentLayoutTest : public ::testing::TestWithParam<DepartmentLayoutCase>
{};

TEST_P(DepartmentLayoutTest, DepartmentFieldsSitAtTheirOffsets)
{
    const DepartmentLayoutCase& c = GetParam();
    EcrMemory m = defaultMemory();
    m.config.options = c.options;
    m.config.depQnt = 8;
    m.config.depNameLen = 16;
    m.departments[3] = EcrDepartment{QStringLiteral("ХЛІБ"), 2, true, 1000, 74565, 12345};

    const QByteArray payload = departmentsPayload(m);
    EXPECT_EQ(departmentRecordLength(m), c.recordLength);
    ASSERT_EQ(payload.size(), 8 * c.recordLength);
    // Department 3 is the third record, at 2 * recordLength.
    const QByteArray r = payload.mid(2 * c.recordLength, c.recordLength);
    EXPECT_EQ(r.left(5), QByteArray("uk\\a ", 5)); // Х Л І Б in register codes, then a space
    EXPECT_EQ(static_cast<quint8>(r.at(16)), 0x12);
    if (c.priceOffset >= 0) {
        EXPECT_EQ(littleEndian(r, c.priceOffset, 4), 1000);
    }
    // The sold amount follows the byte at offset 16, four bytes later when a price field is
    // present: offset 17 or 21.
    const int sold = 17 + (c.priceOffset >= 0 ? 4 : 0);
    // 74565 is 0x012345, stored as six little-endian bytes.
    EXPECT_EQ(r.mid(sold, 6), QByteArray("\x45\x23\x01\x00\x00\x00", 6));
    if (c.paidOffset >= 0) {
        EXPECT_EQ(littleEndian(r, c.paidOffset, 6), 12345);
    }
}

// Lengths traced: 27 plain, 31 with the 4-byte price of 0x80, 37 with the 10 bytes of 0x20, whose
// paid value is the 6 bytes starting 10 from the end, and 41 with both.
INSTANTIATE_TEST_SUITE_P(Layouts, DepartmentLayoutTest,
                         ::testing::Values(DepartmentLayoutCase{0x00, 27, -1, -1},
                                           DepartmentLayoutCase{0x80, 31, 17, -1},
                                           DepartmentLayoutCase{0x20, 37, -1, 37 - 10},
                                           DepartmentLayoutCase{0xA0, 41, 17, 41 - 10}));

} // namespace

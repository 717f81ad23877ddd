/*
 * Tests the dBase III reader and writer. A three-field sample table is encoded into an in-memory
 * buffer by writeDbf, then checked byte by byte, read back with readDbf into a DbfTable or a
 * DbfImage, or damaged in one place and expected to be refused. Every test builds on the sample
 * and encode helpers, so the offsets they expect all follow from the sample's field widths: a
 * 32-byte header, 32 bytes per descriptor, one terminator byte and 15-byte records. The damage
 * cases run as one parameterized suite, each named from its description and judged by a fragment
 * of the refusal message.
 */
#include <QBuffer>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

#include "store/DbfFormat.h"
#include "store/Schemas.h"

using namespace tw::store;

namespace {

DbfTable sampleTable()
{
    DbfTable t;
    // The descriptors carry no offsets yet; layoutFields is expected to assign them before any
    // record is built. The round-trip test reads PRICE back at offset 6, which is one flag byte
    // plus NAME's 5.
    t.header.fields = {DbfField{"NAME", 'C', 5, 0, 0}, DbfField{"PRICE", 'N', 8, 2, 0}, DbfField{"ON", 'L', 1, 0, 0}};
    layoutFields(t.header.fields);
    t.header.lastUpdate = QDate(2026, 3, 7);
    // A record is a blank deletion flag, then each field padded to its width: text to the left,
    // numbers to the right. That gives 1 + 5 + 8 + 1 = 15 bytes, with no truncation, since each
    // value here fits its width.
    auto record = [](const QByteArray& name, const QByteArray& price, char flag) {
        return QByteArray(" ") + name.leftJustified(5, ' ') + price.rightJustified(8, ' ') + flag;
    };
    t.records.push_back(record("Bread", "12.50", 'T'));
    // The name is raw bytes rather than UTF-8 text, so the round trip shows that records are kept
    // byte for byte.
    t.records.push_back(record("\xd5\xeb\xb3\xe1", "0.00", 'F'));
    return t;
}

QByteArray encode(const DbfTable& t)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    // EXPECT rather than ASSERT, because gtest's ASSERT cannot return a value from a non-void
    // helper; a failed write is recorded and the buffer is still returned.
    EXPECT_TRUE(writeDbf(b, t).isOk());
    return b.data();
}

} // namespace

TEST(DbfFormat, WritesTheDbaseThreeLayout)
{
    const QByteArray bytes = encode(sampleTable());
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    EXPECT_EQ(p[0], 0x03);
    EXPECT_EQ(p[1], 126); // 2026 - 1900
    EXPECT_EQ(p[2], 3);
    EXPECT_EQ(p[3], 7);
    // The record count is a little-endian u32 at offset 4.
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 4), 2u);
    // Header length: 32 fixed bytes, plus 3 descriptors of 32, plus the 0x0D terminator, which is
    // 129.
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 8), 32 + 3 * 32 + 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 10), 1 + 5 + 8 + 1);
    EXPECT_EQ(p[29], dbf::kCodePageWindows1251);
    // The second descriptor starts at 32 + 32. Its name comes first, the type sits at +11, the
    // length at +16 and the decimal count at +17.
    EXPECT_EQ(QByteArray(bytes.constData() + 32 + 32, 5), QByteArray("PRICE"));
    EXPECT_EQ(p[32 + 32 + 11], 'N');
    EXPECT_EQ(p[32 + 32 + 16], 8);
    EXPECT_EQ(p[32 + 32 + 17], 2);
    EXPECT_EQ(p[32 + 3 * 32], 0x0D);
    // Total size: the 129 header bytes, two 15-byte records and the 0x1A end marker, which is 160.
    EXPECT_EQ(bytes.size(), 32 + 3 * 32 + 1 + 2 * 15 + 1);
    EXPECT_EQ(bytes.back(), 0x1A);
}

TEST(DbfFormat, RoundTripKeepsFieldsRecordsAndCodePage)
{
    DbfTable original = sampleTable();
    // The sample leaves the driver unset and is written as Windows-1251; setting OEM here shows
    // the driver is read back from the header rather than defaulted.
    original.header.languageDriver = dbf::kCodePageOem866;
    DbfTable back;
    ASSERT_TRUE(readDbf(encode(original), back).isOk());
    ASSERT_EQ(back.header.fields.size(), 3);
    EXPECT_EQ(back.header.fields[1].name, QByteArray("PRICE"));
    EXPECT_EQ(back.header.fields[1].offset, 6);
    EXPECT_EQ(back.header.fields[2].type, 'L');
    EXPECT_EQ(back.header.languageDriver, dbf::kCodePageOem866);
    EXPECT_EQ(back.header.lastUpdate, QDate(2026, 3, 7));
    EXPECT_EQ(back.records, original.records);
}

TEST(DbfFormat, DeletedRecordsAreNotPartOfTheContent)
{
    DbfTable t = sampleTable();
    // A '*' in the flag byte marks the first record deleted, so the reader returns only the second
    // one.
    t.records[0][0] = '*';
    DbfTable back;
    ASSERT_TRUE(readDbf(encode(t), back).isOk());
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0], t.records[1]);
}

// Other writers may reserve bytes after the descriptors (a longer header); the image of the table
// is laid out as we write it, with the live records only.
TEST(DbfFormat, ImageKeepsLiveRecordsBehindOurHeader)
{
    // The same check runs without reserved bytes and with a block of them.
    for (const int reserved : {0, 263}) {
        DbfTable t = sampleTable();
        // A copy of the first record is inserted at 1 and marked deleted, leaving three records
        // with a dead one in the middle.
        t.records.insert(t.records.begin() + 1, t.records[0]);
        t.records[1][0] = '*';
        QByteArray bytes = encode(t);
        const int headerLength = t.header.headerLength();
        // Zeros are inserted right after our header, and the header length at offset 8 is raised
        // to match.
        bytes.insert(headerLength, QByteArray(reserved, '\0'));
        qToLittleEndian<quint16>(quint16(headerLength + reserved), bytes.data() + 8);

        DbfImage image;
        ASSERT_TRUE(readDbf(bytes, image).isOk()) << reserved;
        ASSERT_EQ(image.recordCount(), 2) << reserved;
        EXPECT_EQ(QByteArray(image.record(0), image.recordLength), t.records[0]);
        EXPECT_EQ(QByteArray(image.record(1), image.recordLength), t.records[2]);
        image.bytes.append(dbf::kEndMarker);
        // The image bytes plus the end marker must equal a fresh encoding of the sample. So the
        // image drops the reserved bytes and the deleted record, and states our header length and
        // a count of two.
        EXPECT_EQ(image.bytes, encode(sampleTable())) << reserved;
    }
}

TEST(DbfFormat, EveryTemplateReadsBackWithItsSchema)
{
    for (const TableSchema* schema : templateSchemas()) {
        DbfTable t;
        // Each template file should parse with no records and with descriptors whose names and
        // widths match its schema in order.
        ASSERT_TRUE(readDbf(emptyTableFile(*schema), t).isOk()) << schema->fileName.toStdString();
        EXPECT_TRUE(t.records.empty());
        ASSERT_EQ(t.header.fields.size(), schema->fields.size());
        for (int i = 0; i < schema->fields.size(); ++i) {
            EXPECT_EQ(t.header.fields[i].name, schema->fields[i].name);
            EXPECT_EQ(t.header.fields[i].length, schema->fields[i].width);
        }
    }
}

// A damaged or lying file is refused with a message; the reader never reads past the data.
struct Damage
{
    const char* what;
    // Edits a valid encoding in place to produce one kind of damage.
    std::function<void(QByteArray&)> apply;
    // A fragment that the refusal message must contain.
    const char* messagePart;
};

class DbfDamage : public ::testing::TestWithParam<Damage>
{
};

TEST_P(DbfDamage, IsRefusedWithAClearMessage)
{
    QByteArray bytes = encode(sampleTable());
    GetParam().apply(bytes);
    DbfTable t;
    // Each case starts from the valid 160-byte sample and changes one thing before reading.
    const tw::Status s = readDbf(bytes, t);
    ASSERT_FALSE(s.isOk());
    EXPECT_TRUE(s.message().contains(QString::fromUtf8(GetParam().messagePart))) << s.message().toStdString();
}

// Writes a little-endian value into a header field; the offset must lie inside the buffer.
void setU16(QByteArray& b, int at, quint16 v)
{
    qToLittleEndian<quint16>(v, b.data() + at);
}

void setU32(QByteArray& b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}

// Among the cases: 32 + 32 + 1 = 65 leaves room for only one descriptor and no terminator; 99
// disagrees with the 15 bytes the descriptors add up to; 32 + 11 and 32 + 16 are the first
// descriptor's type and length; 32 + 3 * 32 + 1 is the first record's flag; cutting 10 bytes
// removes the end marker and 9 bytes of the last record.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbfDamage,
    ::testing::Values(
        Damage{"empty", [](QByteArray& b) { b.clear(); }, "короткий"},
        Damage{"cut inside the header", [](QByteArray& b) { b.truncate(20); }, "короткий"},
        Damage{"not dBase", [](QByteArray& b) { b[0] = 'P'; }, "dBase III"},
        Damage{"record count beyond the file", [](QByteArray& b) { setU32(b, 4, 1000000); }, "1000000"},
        Damage{"record count at the u32 limit", [](QByteArray& b) { setU32(b, 4, 0xFFFFFFFFu); }, "записей"},
        Damage{"file cut inside the records", [](QByteArray& b) { b.truncate(b.size() - 10); }, "записей"},
        Damage{"header length past the file", [](QByteArray& b) { setU16(b, 8, 60000); }, "заголовка"},
        Damage{"descriptors past the header", [](QByteArray& b) { setU16(b, 8, 32 + 32 + 1); }, "Описание полей"},
        Damage{"terminator missing",
               [](QByteArray& b) {
                   // Byte 128 is the descriptor terminator; overwriting it leaves the descriptor
                   // list unterminated.
                   b[32 + 3 * 32] = 'X';
               },
               "Описание полей"},
        Damage{"record length lies", [](QByteArray& b) { setU16(b, 10, 99); }, "Длина записи"},
        Damage{"unknown field type", [](QByteArray& b) { b[32 + 11] = 'M'; }, "тип"},
        Damage{"zero length field", [](QByteArray& b) { b[32 + 16] = 0; }, "нулевую"},
        Damage{"nameless field", [](QByteArray& b) { b[32] = 0; }, "имени"},
        Damage{"bad deletion flag", [](QByteArray& b) { b[32 + 3 * 32 + 1] = 'Q'; }, "признак удаления"}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        // Test names may hold only letters, digits and underscores, so "cut inside the header"
        // becomes cut_inside_the_header. The uchar cast keeps isalnum away from negative char
        // values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(uchar(c)))
                c = '_';
        return name;
    });

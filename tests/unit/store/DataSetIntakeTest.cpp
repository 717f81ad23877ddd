/*
 * Tests takeDataSetFile, which brings a dBase table written by another program into this program's
 * own layout for a schema, or refuses it with a message naming the file, record and field.
 * handWritten builds each source file byte by byte from a field spec and text records. kCases
 * pairs each goods layout with either the exact refusal or the goods the working file must then
 * hold. workingBefore writes a known working file, so a refused or unreadable load can be shown to
 * leave it unchanged. Further tests cover exact copying of the own layout, reading foreign headers
 * only in OtherWriters mode, the OEM flag of a parameter file, and the other tables of a data set.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "store/CodePages.h"
#include "store/DataSetIntake.h"
#include "store/DbfFormat.h"
#include "StoreFixture.h"

using namespace tw::store;
using namespace tw::store::testing;

namespace {

// A dBase file as another program writes it, byte by byte: the header with the writer's
// version and code-page bytes (and the 263 bytes Visual FoxPro keeps after the descriptors),
// one descriptor per field of "NAME T(length,decimals)", and the records, each value given as
// its text (numbers right-aligned, the rest left-aligned), in the code page of text.
QByteArray handWritten(quint8 version, quint8 driver, const char* fields, const std::vector<std::vector<const char*>>& records,
                       bool oemText)
{
    // Each ';'-separated column must match NAME T(length) or NAME T(length,decimals). An absent
    // decimals group captures empty text, which toInt turns into 0, so IM_TOV C(24) becomes length
    // 24, decimals 0.
    DbfHeader header;
    for (const QString& column : QString::fromLatin1(fields).split(u';', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^\\s*(\\w+) (\\w)\\((\\d+)(?:,(\\d+))?\\)\\s*$")).match(column);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(m.hasMatch()) << column.toStdString();
        DbfField f;
        f.name = m.captured(1).toLatin1();
        f.type = m.captured(2).at(0).toLatin1();
        f.length = m.captured(3).toInt();
        f.decimals = m.captured(4).toInt();
        header.fields.append(f);
    }
    // Called before the header is encoded and before the record loop, which reads each field's
    // offset and the record length.
    layoutFields(header.fields);
    header.languageDriver = driver;
    // Version 0x30 marks Visual FoxPro, and only that version gets the 263 extra bytes below.
    const bool foxPro = version == 0x30;
    QByteArray bytes = encodeHeader(header, quint32(records.size()));
    // encodeHeader produces this program's own header; overwriting byte 0 makes it claim the other
    // writer's version while everything else stays.
    bytes[0] = char(version);
    if (foxPro) {
        // The header length in bytes 8 and 9 is little-endian and must cover the padding, or a
        // reader would take the padding as record data. It is recomputed from the grown buffer, so
        // a 97-byte header is declared as 360.
        bytes.append(QByteArray(263, '\0'));
        const quint16 length = quint16(bytes.size());
        bytes[8] = char(length & 0xFF);
        bytes[9] = char(length >> 8);
    }
    for (const auto& record : records) {
        // Every byte starts as a space, so a field a record gives no value for, or a value shorter
        // than its field, stays blank-padded.
        QByteArray rec(header.recordLength(), ' ');
        // A record may list fewer values than the spec has fields; values beyond the last field
        // are ignored.
        for (qsizetype i = 0; i < header.fields.size() && i < qsizetype(record.size()); ++i) {
            const DbfField& f = header.fields[i];
            const QString text = QString::fromUtf8(record[size_t(i)]);
            // The page follows the caller's flag, not the driver byte, so a case can name one page
            // in the header and choose separately which page its text is in.
            const QByteArray value = oemText ? toCp866(text) : toCp1251(text);
            const bool right = f.type == 'N' || f.type == 'F';
            // Numeric and float values are right-aligned, the rest left-aligned. "42" in an N(6,0)
            // field lands at offset plus 4, giving the "    42" that the DbfReading test checks.
            rec.replace(f.offset + (right ? f.length - value.size() : 0), value.size(), value);
        }
        bytes.append(rec);
    }
    // The dBase end-of-file marker follows the last record.
    bytes.append(dbf::kEndMarker);
    return bytes;
}

// Expected content of one working goods record after a successful intake. Department is KOD_OTD,
// stock is OSTATOK, and barcode is the SH_KOD bytes, empty where the source has none.
struct Goods
{
    int art;
    const char* name;
    double price;
    const char* barcode;
    int department;
    double stock;
};

// One source layout: the writer's version byte, its code-page byte, the field spec in
// handWritten's form, and the records as text. It also holds the data set's OEM flag and either
// the exact refusal or the goods that must result.
struct Case
{
    const char* layout; // what the row stands for
    quint8 version;
    quint8 driver;
    const char* fields;
    std::vector<std::vector<const char*>> records;
    bool oemDataSet;
    const char* refusal; // the message, or nullptr when the file is taken
    std::vector<Goods> goods;
};

// Short names for the code-page bytes a header can carry.
constexpr quint8 kUnsaid = dbf::kCodePageUnsaid;
constexpr quint8 k1251 = dbf::kCodePageWindows1251;
constexpr quint8 k866 = dbf::kCodePageOem866;
// kOem and kWin fill the oemDataSet column, the page the data set itself keeps its text in.
constexpr bool kOem = true;
constexpr bool kWin = false;

// The goods files of spreadsheets and other dBase programs, one layout a row. Text values are
// written in the page the code-page byte names, and in the data set's page where it names none.
const Case kCases[] = {
    {"as Calc saves it: narrow widths, a numeric bar code", 0x03, kUnsaid,
     "ART N(2,0); IM_TOV C(11); CENA_TOV N(5,2); KOD_OTD N(1,0); SH_KOD N(13,0)",
     {{"7", "Хліб житній", "12.99", "2", "4820000000017"}, {"12", "Молоко", "9.99", "1", "12345"}}, kWin, nullptr,
     {{7, "Хліб житній", 12.99, "4820000000017", 2, 0}, {12, "Молоко", 9.99, "12345", 1, 0}}},
    {"an 18-digit bar code in a wide numeric column, and one in exponent form", 0x03, kUnsaid,
     "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); SH_KOD N(20,0)",
     {{"1", "A", "1", "482000000001712345"}, {"2", "B", "2", "4.820000000017E+12"}}, kWin, nullptr,
     {{1, "A", 1, "482000000001712345", 1, 0}, {2, "B", 2, "4820000000017", 1, 0}}},
    {"extra fields", 0x03, k1251,
     "ART N(6,0); NOTE C(40); IM_TOV C(24); CENA_TOV N(12,2); QTY N(5,0); MADE D(8)",
     {{"3", "у вітрині", "Сир", "150.00", "12", "20240131"}}, kWin, nullptr, {{3, "Сир", 150, "", 1, 0}}},
    {"fields in another order", 0x03, k1251, "SH_KOD C(18); OSTATOK N(10,3); CENA_TOV N(12,2); IM_TOV C(24); ART N(6,0)",
     {{"4820000000017", "2.5", "3.10", "Чай", "4"}}, kWin, nullptr, {{4, "Чай", 3.1, "4820000000017", 1, 2.5}}},
    {"more decimals than ours, all zero", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV N(14,4); OSTATOK N(12,5)",
     {{"5", "Сіль", "12.5000", "1.25000"}}, kWin, nullptr, {{5, "Сіль", 12.5, "", 1, 1.25}}},
    {"missing optional fields take our defaults", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2)",
     {{"6", "Мед", "99.90"}}, kWin, nullptr, {{6, "Мед", 99.9, "", 1, 0}}},
    {"a required field missing", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); SH_KOD C(18)", {{"6", "Мед", ""}}, kWin,
     "C_goods.dbf, поле CENA_TOV: в файле нет этого обязательного поля.", {}},
    {"a name too long for our field", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(30); CENA_TOV N(12,2)",
     {{"1", "Хліб", "1"}, {"2", "Хліб житній нарізний у пакеті", "2"}}, kWin,
     "C_goods.dbf, запись 2, поле IM_TOV: Значение поля IM_TOV длиннее 24 символов.", {}},
    {"an article too long for our field", 0x03, kUnsaid, "ART N(8,0); IM_TOV C(24); CENA_TOV N(12,2)",
     {{"1234567", "A", "1"}}, kWin, "C_goods.dbf, запись 1, поле ART: Значение 1234567 не помещается в поле ART.", {}},
    {"a price with a third real decimal", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV N(8,3)",
     {{"1", "A", "1.500"}, {"2", "B", "12.345"}}, kWin,
     "C_goods.dbf, запись 2, поле CENA_TOV: больше 2 знаков после запятой: \"12.345\".", {}},
    {"a numeric bar code with a fraction", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); SH_KOD N(16,2)",
     {{"1", "A", "1", "4820000000017.50"}}, kWin,
     "C_goods.dbf, запись 1, поле SH_KOD: ожидается целое неотрицательное число: \"4820000000017.50\".", {}},
    {"a negative numeric bar code", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); SH_KOD N(8,0)",
     {{"1", "A", "1", "-17"}}, kWin, "C_goods.dbf, запись 1, поле SH_KOD: ожидается целое неотрицательное число: \"-17\".",
     {}},
    {"a price that is no number", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2)", {{"1", "A", "1.2.3"}},
     kWin, "C_goods.dbf, запись 1, поле CENA_TOV: не число: \"1.2.3\".", {}},
    {"a price typed as text, with a comma", 0x03, kUnsaid, "ART C(6); IM_TOV C(24); CENA_TOV C(10)",
     {{"8", "Олія", "45,60"}}, kWin, nullptr, {{8, "Олія", 45.6, "", 1, 0}}},
    {"dBase IV", 0x04, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV F(20,2)", {{"9", "Рис", "3.50"}}, kWin, nullptr,
     {{9, "Рис", 3.5, "", 1, 0}}},
    {"dBase IV with a memo field", 0x8B, kUnsaid, "ART N(6,0); NOTES M(10); IM_TOV C(24); CENA_TOV N(12,2)",
     {{"10", "1", "Гречка", "4.20"}}, kWin, nullptr, {{10, "Гречка", 4.2, "", 1, 0}}},
    {"dBase III with a memo field", 0x83, k1251, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); NOTES M(10)",
     {{"11", "Пшоно", "2.00", "7"}}, kWin, nullptr, {{11, "Пшоно", 2, "", 1, 0}}},
    {"FoxPro 2 with a memo field, text in 866", 0xF5, dbf::kCodePageOem866FoxPro,
     "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); NOTES M(4)", {{"12", "Сахар", "1.10", ""}}, kWin, nullptr,
     {{12, "Сахар", 1.1, "", 1, 0}}},
    {"Visual FoxPro with integer, double and memo columns", 0x30, k1251,
     "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); QTY I(4); WEIGHT B(8); NOTES M(4)",
     {{"13", "Кава", "80.00", "", "", ""}}, kWin, nullptr, {{13, "Кава", 80, "", 1, 0}}},
    {"a memo in a field we use", 0x8B, kUnsaid, "ART N(6,0); IM_TOV M(10); CENA_TOV N(12,2)", {{"1", "5", "1"}}, kWin,
     "C_goods.dbf, поле IM_TOV: тип \"M\" не подходит, нужен один из: C, N, F.", {}},
    {"no code page named, in an OEM data set", 0x03, kUnsaid, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2)",
     {{"14", "Хлеб", "1"}}, kOem, nullptr, {{14, "Хлеб", 1, "", 1, 0}}},
    {"866 named, in a Windows data set", 0x03, k866, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2)", {{"15", "Хлеб", "1"}},
     kWin, nullptr, {{15, "Хлеб", 1, "", 1, 0}}},
    {"1251 named, in an OEM data set", 0x03, k1251, "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2)",
     {{"16", "Хліб", "1"}}, kOem, nullptr, {{16, "Хлiб", 1, "", 1, 0}}},
};

// The page a row's text is written in: the one its code-page byte names, else the data set's.
bool oemText(const Case& c)
{
    // 866 is recognized both in its usual byte and in the FoxPro one.
    if (c.driver == k866 || c.driver == dbf::kCodePageOem866FoxPro)
        return true;
    // A named 1251 wins even in an OEM data set; only an unsaid byte defers to the data set. So
    // the "1251 named, in an OEM data set" row is written in 1251 and expected back as Хлiб in
    // 866.
    return c.driver == kUnsaid && c.oemDataSet;
}

// A header's fields as "NAME T length.decimals", for comparing layouts.
QStringList layoutOf(const DbfHeader& header)
{
    // Each field becomes one string, so ART N(6,0) reads "ART N 6.0". Comparing these lists checks
    // order, names, types, lengths and decimals at once.
    QStringList fields;
    for (const DbfField& f : header.fields)
        fields << QStringLiteral("%1 %2 %3.%4").arg(QString::fromLatin1(f.name), QChar(QLatin1Char(f.type))).arg(f.length).arg(f.decimals);
    return fields;
}

class DataSetIntakeTest : public StoreFixture
{
protected:
    // A working file that a refused load must leave as it was.
    QByteArray workingBefore()
    {
        // The row with ART 99 makes the file differ from an empty table of the same layout, so a
        // load that overwrote it with an empty result would still show up.
        Table t(goodsSchema());
        const QString file = writeEmpty(goodsSchema(), QStringLiteral("goods.dbf"));
        EXPECT_OK(t.setPath(file));
        EXPECT_OK(t.open());
        EXPECT_OK(t.append());
        EXPECT_OK(t.setInteger("ART", 99));
        EXPECT_OK(t.close());
        return readBytes(file);
    }
};

} // namespace

TEST_F(DataSetIntakeTest, FilesOfOtherWritersAreTakenIntoOurLayoutOrRefusedNamingTheField)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.layout);
        // The source is rewritten at the same path for every case, and workingBefore resets the
        // working file before each load.
        const QString source = path(QStringLiteral("C_goods.dbf"));
        writeBytes(source, handWritten(c.version, c.driver, c.fields, c.records, oemText(c)));
        const QString working = path(QStringLiteral("goods.dbf"));
        const QByteArray before = workingBefore();

        const TakenFile taken = takeDataSetFile(source, working, goodsSchema(), c.oemDataSet);
        // Neither outcome may leave a .layout file beside the working file.
        EXPECT_FALSE(QFile::exists(working + QStringLiteral(".layout")));
        // A refusal must set both the failed status and the refused flag and carry the exact
        // message. It must also leave the working file byte for byte as before.
        if (c.refusal) {
            EXPECT_FALSE(taken.status.isOk());
            EXPECT_TRUE(taken.refused);
            EXPECT_EQ(taken.status.message(), QString::fromUtf8(c.refusal));
            EXPECT_EQ(readBytes(working), before) << "the working file is as it was";
            continue;
        }
        ASSERT_TRUE(taken.status.isOk()) << taken.status.message().toStdString();
        DbfTable written;
        ASSERT_OK(readDbf(readBytes(working), written));
        // Whatever the source's field order, extra fields or wider columns, the working file must
        // end with exactly the header headerFor gives for the goods schema.
        EXPECT_EQ(layoutOf(written.header), layoutOf(headerFor(goodsSchema()))) << "our own layout";
        // The code-page byte follows the data set, not the source, so the "866 named, in a Windows
        // data set" row ends with 1251.
        EXPECT_EQ(written.header.languageDriver, c.oemDataSet ? k866 : k1251);
        Table t(goodsSchema());
        ASSERT_OK(t.setPath(working));
        ASSERT_OK(t.open());
        ASSERT_EQ(t.recordCount(), int(c.goods.size()));
        for (const Goods& g : c.goods) {
            const QString name = QString::fromUtf8(g.name);
            EXPECT_EQ(t.asInteger("ART"), g.art);
            // Names are compared as bytes in the data set's page, so 1251 text taken into an OEM
            // data set must arrive re-encoded into 866.
            EXPECT_EQ(t.asBytes("IM_TOV"), c.oemDataSet ? toCp866(name) : toCp1251(name)) << g.name;
            EXPECT_EQ(t.asNumber("CENA_TOV"), g.price);
            // The bar code is compared as stored text. A numeric 4.820000000017E+12 must arrive as
            // the digits 4820000000017, and an 18-digit number unchanged.
            EXPECT_EQ(t.asBytes("SH_KOD"), QByteArray(g.barcode));
            EXPECT_EQ(t.asInteger("KOD_OTD"), g.department);
            EXPECT_EQ(t.asNumber("OSTATOK"), g.stock);
            // No source spec in kCases has a SUMMA field, so it always takes its default of 0.
            EXPECT_EQ(t.asNumber("SUMMA"), 0.0) << "a counter the file lacks";
            // Goods are checked in record order, advancing after each one.
            ASSERT_OK(t.next());
        }
        ASSERT_OK(t.close());
    }
}

// Files already in the goods layout are written through Table with each code-page byte, 866
// included, while the OEM flag passed is false. Each must be copied unchanged rather than
// re-encoded.
TEST_F(DataSetIntakeTest, OurOwnLayoutIsCopiedByteForByteWhateverItsCodePageByte)
{
    for (const quint8 driver : {k1251, k866, kUnsaid}) {
        const QString source = path(QStringLiteral("C_goods.dbf"));
        writeBytes(source, emptyTableFile(goodsSchema(), driver));
        Table t(goodsSchema());
        ASSERT_OK(t.setPath(source));
        ASSERT_OK(t.open());
        ASSERT_OK(t.append());
        ASSERT_OK(t.setInteger("ART", 7));
        ASSERT_OK(t.setBytes("IM_TOV", "\x95\xab\xa5\xa1")); // bytes of any page stay as they are
        ASSERT_OK(t.close());
        const QString working = path(QStringLiteral("goods.dbf"));
        const TakenFile taken = takeDataSetFile(source, working, goodsSchema(), false);
        ASSERT_TRUE(taken.status.isOk()) << taken.status.message().toStdString();
        EXPECT_EQ(readBytes(working), readBytes(source)) << int(driver);
    }
}

TEST_F(DataSetIntakeTest, AFileThatIsNoTableIsUnreadableNotRefused)
{
    const QString source = path(QStringLiteral("C_goods.dbf"));
    // A dBase II version byte. The load must fail as an unreadable file, with refused left false,
    // and leave the working file untouched.
    writeBytes(source, handWritten(0x02, kUnsaid, "ART N(6,0)", {{"1"}}, false)); // dBase II
    const QString working = path(QStringLiteral("goods.dbf"));
    const QByteArray before = workingBefore();
    const TakenFile taken = takeDataSetFile(source, working, goodsSchema(), false);
    EXPECT_FALSE(taken.status.isOk());
    EXPECT_FALSE(taken.refused);
    EXPECT_EQ(readBytes(working), before);
}

// Other writers' headers and column types are read only to take the files apart: a table of
// the program never opens them, so it can never write one back with a header it does not know.
TEST(DbfReading, OtherWritersFilesAreReadOnlyToBeTakenApart)
{
    struct Case
    {
        quint8 version;
        const char* fields;
    };
    const Case cases[] = {
        {0x04, "ART N(6,0)"},
        {0x30, "ART N(6,0); QTY I(4)"},
        {0xF5, "ART N(6,0); NOTES M(10)"},
        {0x8B, "ART N(6,0); NOTES M(10)"},
        {0x83, "ART N(6,0); NOTES M(10)"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = handWritten(c.version, kUnsaid, c.fields, {{"42", "1"}}, false);
        DbfImage image;
        // Each of these headers fails the default read and must pass the OtherWriters read, which
        // then gives access to the one record's raw bytes.
        EXPECT_FALSE(readDbf(bytes, image).isOk()) << int(c.version);
        const tw::Status other = readDbf(bytes, image, DbfReading::OtherWriters);
        ASSERT_TRUE(other.isOk()) << int(c.version) << other.message().toStdString();
        ASSERT_EQ(image.recordCount(), 1);
        // The first field holds "42" right-aligned in six bytes, as handWritten placed it.
        EXPECT_EQ(QByteArrayView(image.record(0) + image.header.fields[0].offset, 6), QByteArrayView("    42"));
    }
}

TEST_F(DataSetIntakeTest, TheOemFlagIsReadFromAParameterFileOfAnyLayout)
{
    struct Case
    {
        const char* fields;
        const char* value;
        bool oem;
    };
    const Case cases[] = {
        {"NEKKA C(10); OEM L(1)", "T", true},
        {"OEM L(1); NEKKA C(10)", "F", false},
        {"OEM N(1,0)", "1", true},
        {"NEKKA C(10)", "", false},
        {"OEM L(1)", "?", false},
    };
    for (const Case& c : cases) {
        const QString file = path(QStringLiteral("C_param.dbf"));
        // handWritten fills fields in order. When OEM comes first its value goes there; otherwise
        // NEKKA takes "VL1" and OEM the second value.
        const bool oemFirst = QByteArray(c.fields).startsWith("OEM");
        writeBytes(file, handWritten(0x03, kUnsaid, c.fields, {{oemFirst ? c.value : "VL1", c.value}}, false));
        // Logical T and numeric 1 must read as OEM; F, "?" and a file with no OEM field must not.
        EXPECT_EQ(savedInOem(file), c.oem) << c.fields << " " << c.value;
    }
}

// The other files of a data set: each table has its own required fields and rules.
TEST_F(DataSetIntakeTest, EveryTableOfADataSetIsTakenByItsOwnFieldsAndRules)
{
    struct Case
    {
        const char* file;
        const TableSchema& schema;
        const char* fields;
        std::vector<std::vector<const char*>> records;
        const char* refusal;    // nullptr when taken
        const char* field;      // of the first record, when taken
        const char* value;
    };
    // Refusals come from a missing required field or from a value breaking the table's rule, such
    // as a CENA_OTD below 0 or a Z5 of "X". The taken cases give the field and text expected in
    // the first record.
    const Case cases[] = {
        {"C_dept.dbf", deptSchema(), "K_OTD N(2,0); IM_OTD C(12); CENA_OTD N(8,2)", {{"3", "Овочі", "0.00"}}, nullptr,
         "IM_OTD", "Овочі"},
        {"C_dept.dbf", deptSchema(), "K_OTD N(2,0); IM_OTD C(12); CENA_OTD N(8,2)", {{"3", "Овочі", "-1.00"}},
         "C_dept.dbf, запись 1, поле CENA_OTD: Допустимое значение цены:   0 - 9999999.99", nullptr, nullptr},
        {"C_dept.dbf", deptSchema(), "K_OTD N(2,0); CENA_OTD N(8,2)", {{"3", "0"}},
         "C_dept.dbf, поле IM_OTD: в файле нет этого обязательного поля.", nullptr, nullptr},
        {"C_param.dbf", paramSchema(),
         "Z5 L(1); ZZ L(1); PRN_PC L(1); PRN_OFF L(1); EKKA_OFF L(1); SKID_OFF L(1); NAC_OFF L(1); VID_NLG N(1,0); "
         "VID_TOV N(1,0); KOL_KASIR N(2,0); SKID_TAX N(4,0); NAC_TAX N(4,0); TAX1 N(5,2); TAX2 N(5,2); TAX3 N(5,2); "
         "TAX4 N(5,2); ADDTAX1 N(5,2); ADDTAX2 N(5,2); ADDTAX3 N(5,2); ADDTAX4 N(5,2); KOD_PAROL N(5,0); OEM L(1)",
         {{"T", "F", "F", "F", "F", "F", "F", "1", "0", "4", "500", "300", "20.00", "7.00", "0", "0", "0", "0", "0", "0",
           "58064", "F"}},
         nullptr, "TAX1", "20"},
        {"C_param.dbf", paramSchema(), "NEKKA C(10); Z5 L(1); OEM L(1)", {{"VL1", "T", "F"}},
         "C_param.dbf, поле ZZ: в файле нет этого обязательного поля.", nullptr, nullptr},
        {"C_param.dbf", paramSchema(), "Z5 C(1); ZZ L(1); PRN_PC L(1); PRN_OFF L(1); EKKA_OFF L(1); SKID_OFF L(1); "
         "NAC_OFF L(1); VID_NLG N(1,0); VID_TOV N(1,0); KOL_KASIR N(2,0); SKID_TAX N(4,0); NAC_TAX N(4,0); TAX1 N(5,2); "
         "TAX2 N(5,2); TAX3 N(5,2); TAX4 N(5,2); ADDTAX1 N(5,2); ADDTAX2 N(5,2); ADDTAX3 N(5,2); ADDTAX4 N(5,2); "
         "KOD_PAROL N(5,0)",
         {{"X"}}, "C_param.dbf, запись 1, поле Z5: \"X\" - недопустимое значение для поля Z5.", nullptr, nullptr},
        {"C_cashiers.dbf", cashiersSchema(), "NUMBER N(1,0); NAME C(10)", {{"1", "Оля"}},
         "C_cashiers.dbf, поле PASSWORD: в файле нет этого обязательного поля.", nullptr, nullptr},
        {"C_mesg.dbf", mesgSchema(), "T_MSG C(1); N_MSG N(1,0); N_STR N(1,0); MESG C(20); ON_OFF C(1)",
         {{"F", "2", "1", "ДЯКУЄМО", "v"}}, nullptr, "MESG", "ДЯКУЄМО"},
        {"C_MfrPar.dbf", mfrParamSchema(), "PARAMETER C(12); VALUE N(5,0); ON_OFF C(1)", {{"ART_QNT", "3000", ""}},
         nullptr, "VALUE", "3000"},
    };
    for (const Case& c : cases) {
        // The trace names the refusal for refused cases and the field spec otherwise.
        SCOPED_TRACE(c.refusal ? c.refusal : c.fields);
        const QString source = path(QString::fromLatin1(c.file));
        writeBytes(source, handWritten(0x03, kUnsaid, c.fields, c.records, false));
        const QString working = path(c.schema.fileName);
        // Removing the working file first lets a refused load be shown to create none.
        QFile::remove(working);
        const TakenFile taken = takeDataSetFile(source, working, c.schema, false);
        if (c.refusal) {
            EXPECT_EQ(taken.status.message(), QString::fromUtf8(c.refusal));
            EXPECT_FALSE(QFile::exists(working));
            continue;
        }
        ASSERT_TRUE(taken.status.isOk()) << taken.status.message().toStdString();
        Table t(c.schema);
        ASSERT_OK(t.setPath(working));
        ASSERT_OK(t.open());
        // asText reads the field of the first record; TAX1, written as 20.00 into N(5,2), is
        // expected to read back as "20".
        EXPECT_EQ(t.asText(c.field), QString::fromUtf8(c.value));
        ASSERT_OK(t.close());
    }
}

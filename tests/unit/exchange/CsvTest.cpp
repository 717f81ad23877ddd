// CSV files of goods and departments: the RFC 4180 reader, the encodings and separators other
// programs write, the export, and an import that changes nothing unless every value is right.

#include <QFile>
#include <QRegularExpression>

#include "exchange/csv/CsvReader.h"
#include "exchange/csv/CsvTables.h"
#include "FolderFixture.h"
#include "store/CodePages.h"

namespace tw::test {

using exchange::CsvTable;

// Rows may end with CRLF, LF or a lone CR. Quoted fields may hold the separator, doubled quotes
// and line breaks. A last line without a line end still forms a row, and empty fields are kept, so
// ";;" gives three.
TEST(CsvReader, ReadsFieldsAsRfc4180WritesThem)
{
    struct Case
    {
        const char* name;
        QString text;
        QChar separator;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("a,b,c\r\n1,2,3\r\n"), u',', {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"quoted separator and quote", QStringLiteral("\"x,y\",\"say \"\"hi\"\"\"\n"), u',', {{"x,y", "say \"hi\""}}},
        {"line break inside quotes", QStringLiteral("1;\"two\r\nlines\";3\n4;5;6"), u';',
         {{"1", "two\r\nlines", "3"}, {"4", "5", "6"}}},
        {"CR alone ends a line", QStringLiteral("a\tb\rc\td\r"), u'\t', {{"a", "b"}, {"c", "d"}}},
        {"empty fields kept", QStringLiteral(";;\n"), u';', {{"", "", ""}}},
        {"no line end at the end", QStringLiteral("1,2"), u',', {{"1", "2"}}},
        {"empty quoted field", QStringLiteral("\"\",x\n"), u',', {{"", "x"}}},
    };
    for (const Case& c : cases) {
        const exchange::CsvRows parsed = exchange::parseCsv(c.text, c.separator);
        EXPECT_TRUE(parsed.ok) << c.name;
        EXPECT_EQ(parsed.rows, c.rows) << c.name;
    }
    // An unclosed quote fails the whole parse and reports where that quote opened: row 2, column
    // 2, both counted from 1.
    const exchange::CsvRows open = exchange::parseCsv(QStringLiteral("a,b\n1,\"never\nends"), u',');
    EXPECT_FALSE(open.ok);
    EXPECT_EQ(open.unterminated.row, 2);
    EXPECT_EQ(open.unterminated.column, 2);
}

TEST(CsvReader, TheHeaderSaysTheSeparator)
{
    // Only the header line decides: ';' wins even though the data row holds a decimal comma. A
    // separator inside quotes is not counted, and a header with no separator at all falls back to
    // ';'.
    const std::pair<QString, QChar> cases[] = {
        {QStringLiteral("ART;IM_TOV;CENA_TOV\n1,5;x"), u';'},
        {QStringLiteral("ART,IM_TOV,CENA_TOV\n"), u','},
        {QStringLiteral("ART\tIM_TOV\tCENA_TOV"), u'\t'},
        {QStringLiteral("\"A;B\",C,D\n"), u','}, // the one inside quotes does not count
        {QStringLiteral("ART"), u';'},
    };
    for (const auto& [text, separator] : cases)
        EXPECT_EQ(exchange::detectSeparator(text), separator) << text.toStdString();
}

TEST(CsvReader, Utf8WithOrWithoutBomOrWindows1251AndNothingGarbled)
{
    const QString name = QStringLiteral("Хліб");
    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool ok;
        QString encoding;
        int badRow;
        int badColumn;
    };
    // On failure no encoding is reported, only the place of the bad bytes, counted from 1 with the
    // header as row 1. In the stray-byte case that is the third line, second field.
    const Case cases[] = {
        {"UTF-8", "ART;IM_TOV\n1;" + name.toUtf8(), true, QStringLiteral("UTF-8"), 0, 0},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" "ART;IM_TOV\n1;" + name.toUtf8(), true, QStringLiteral("UTF-8"), 0, 0},
        {"Windows-1251", "ART;IM_TOV\n1;" + store::toCp1251(name), true, QStringLiteral("Windows-1251"), 0, 0},
        {"UTF-8 with a stray byte", "ART;IM_TOV\n1;" + name.toUtf8() + "\n2;x\xFFy", false, {}, 3, 2},
        {"the byte Windows-1251 lacks", "ART;IM_TOV\n1;a\x98", false, {}, 2, 2},
    };
    for (const Case& c : cases) {
        const exchange::CsvText text = exchange::decodeCsvBytes(c.bytes);
        EXPECT_EQ(text.ok, c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(text.encoding, c.encoding) << c.what;
            EXPECT_TRUE(text.text.endsWith(name)) << c.what;
            // A UTF-8 byte order mark must be stripped, so the text starts with the header's first
            // letter.
            EXPECT_TRUE(text.text.startsWith(u'A')) << c.what << ": no byte order mark left";
        } else {
            EXPECT_EQ(text.badBytes.row, c.badRow) << c.what;
            EXPECT_EQ(text.badBytes.column, c.badColumn) << c.what;
        }
    }
}

TEST(CsvReader, LettersShapedLikeForbiddenUtf8AreWindows1251)
{
    // Each has the shape of a UTF-8 sequence that UTF-8 forbids: taken as UTF-8, it would become
    // replacement characters.
    const QByteArray words[] = {
        "\xE0\x93\x88",     // "а“€": an overlong form
        "\xED\xA0\x80",     // "н Ђ": a surrogate
        "\xF0\x8F\x80\x80", // "рЏЂЂ": an overlong form
        "\xF4\x90\x80\x80", // "фђЂЂ": past U+10FFFF
    };
    // Each word must be taken as Windows-1251 and decode exactly as fromCp1251 does, rather than
    // being accepted as UTF-8 with replacement characters.
    for (const QByteArray& word : words) {
        const exchange::CsvText text = exchange::decodeCsvBytes("ART;IM_TOV\n1;" + word);
        EXPECT_TRUE(text.ok) << word.toHex().toStdString();
        EXPECT_EQ(text.encoding, QStringLiteral("Windows-1251")) << word.toHex().toStdString();
        EXPECT_TRUE(text.text.endsWith(store::fromCp1251(word))) << word.toHex().toStdString();
    }
}

namespace {

// Starts from a temporary folder with every table filled. Goods then hold articles 7 and 12, which
// the import tests expect to be replaced or kept.
class CsvFiles : public FolderFixture
{
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        fillAllTables();
        // These limits give articles 1..100 and departments 1..16, as the expected range messages
        // show.
        m_limits = {100, 16, QByteArray("\xC0\xC1", 2)}; // tax groups "А" and "Б"
    }

    // WriteOnly truncates, so each import overwrites the previous in.csv. The QFile closes when it
    // goes out of scope, so the bytes are on disk before importCsv reads them.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.path() + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    exchange::CsvImportResult import(CsvTable which, const QByteArray& bytes)
    {
        return exchange::importCsv(tables(), which, writeFile(QStringLiteral("in.csv"), bytes), m_limits);
    }

    exchange::CsvLimits m_limits;
};

} // namespace

// Article 7's record is edited so the export must quote a name that holds a comma and quotes, and
// write the price with a point and two decimals.
TEST_F(CsvFiles, ExportWritesTheFieldNamesAndNumbersWithAPoint)
{
    const QString path = m_folder.path() + QStringLiteral("/goods.csv");
    ASSERT_TRUE(tables().goods().first().isOk());
    ASSERT_TRUE(tables().goods().edit().isOk());
    ASSERT_TRUE(tables().goods().setNumber("CENA_TOV", 12.5).isOk());
    ASSERT_TRUE(tables().goods().setText("IM_TOV", QStringLiteral("Хліб, \"Київ\"")).isOk());
    ASSERT_TRUE(tables().goods().post().isOk());
    int written = 0;
    ASSERT_TRUE(exchange::exportCsv(tables().goods(), path, &written).isOk());
    // Only records are counted, not the header, so the two goods give 2, while the file has three
    // non-empty CRLF-separated lines.
    EXPECT_EQ(written, 2);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ART,IM_TOV,CENA_TOV,OSTATOK,SH_KOD,KOD_OTD"))) << lines[0].toStdString();
    // The header must not carry the ERR field.
    EXPECT_FALSE(lines[0].contains(QStringLiteral("ERR")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("7,\"Хліб, \"\"Київ\"\"\",12.50,"))) << lines[1].toStdString();

    // What is exported reads back unchanged.
    const exchange::CsvImportResult again = exchange::importCsv(tables(), CsvTable::Goods, path, m_limits);
    // Exporting and reading the file back through importCsv must give the same name and price.
    ASSERT_TRUE(again.ok) << again.errors.join(u'\n').toStdString();
    EXPECT_EQ(tables().goods().textAt(0, "IM_TOV").trimmed(), QStringLiteral("Хліб, \"Київ\""));
    EXPECT_EQ(tables().goods().numberAt(0, "CENA_TOV"), 12.5);
}

TEST_F(CsvFiles, ASpreadsheetsFileReplacesTheGoods)
{
    // Windows-1251, ";" and a decimal comma, columns in another order and case, one unknown.
    const QByteArray file = store::toCp1251(QStringLiteral("Cena_Tov;Note;ART;im_tov;KOD_OTD\r\n"
                                                           "3,5;a;1;Молоко;2\r\n"
                                                           ";;;;\r\n"
                                                           "10;b;2;\"Сир; твердий\";1\r\n"));
    const exchange::CsvImportResult result = import(CsvTable::Goods, file);
    ASSERT_TRUE(result.ok) << result.errors.join(u'\n').toStdString();
    EXPECT_EQ(result.records, 2);
    // An unknown column is reported as a note, not an error, and the detected encoding is also
    // noted.
    EXPECT_TRUE(result.notes.join(u'\n').contains(QStringLiteral("Пропущены неизвестные столбцы: Note")));
    EXPECT_TRUE(result.notes.join(u'\n').contains(QStringLiteral("Windows-1251")));
    store::Table& goods = tables().goods();
    ASSERT_EQ(goods.recordCount(), 2) << "the old articles 7 and 12 are gone";
    EXPECT_EQ(goods.numberAt(0, "ART"), 1);
    EXPECT_EQ(goods.textAt(0, "IM_TOV").trimmed(), QStringLiteral("Молоко"));
    EXPECT_EQ(goods.numberAt(0, "CENA_TOV"), 3.5);
    EXPECT_EQ(goods.numberAt(0, "KOD_OTD"), 2);
    EXPECT_EQ(goods.textAt(1, "IM_TOV").trimmed(), QStringLiteral("Сир; твердий"));
    EXPECT_EQ(goods.numberAt(1, "CENA_TOV"), 10);
}

// Each case must fail with its first error matching the pattern, while both table files stay byte
// for byte as they were, goods still hold 2 records, and no goods.dbf.csv-import file is left in
// the working folder.
TEST_F(CsvFiles, AnyBadValueIsListedWithItsPlaceAndNothingChanges)
{
    struct Case
    {
        const char* what;
        CsvTable table;
        QByteArray file;
        QString message; // a regular expression
    };
    const QByteArray goodsHead = "ART;IM_TOV;CENA_TOV;KOD_OTD;SH_KOD\n";
    // Rows count from 1 with the header as row 1, and columns follow the file's order. For
    // example, the duplicate article 5 sits on row 4, column 1, and the message points back to row
    // 2.
    const Case cases[] = {
        {"bad number", CsvTable::Goods, goodsHead + "1;A;1,2x;1;\n", QStringLiteral("^Строка 2, столбец 3 \\(CENA_TOV\\): не число")},
        {"too many decimals", CsvTable::Goods, goodsHead + "1;A;1,234;1;\n", QStringLiteral("^Строка 2, столбец 3 \\(CENA_TOV\\): больше 2 знаков")},
        {"too long name", CsvTable::Goods, goodsHead + "1;A;1;1;\n2;" + QByteArray(40, 'N') + ";1;1;\n",
         QStringLiteral("^Строка 3, столбец 2 \\(IM_TOV\\): ")},
        {"unknown department", CsvTable::Goods, goodsHead + "1;A;1;17;\n", QStringLiteral("^Строка 2, столбец 4 \\(KOD_OTD\\): Отдел вне диапазона 1..16")},
        {"article beyond the register", CsvTable::Goods, goodsHead + "101;A;1;1;\n", QStringLiteral("^Строка 2, столбец 1 \\(ART\\): Артикул вне диапазона 1..100")},
        {"duplicate article", CsvTable::Goods, goodsHead + "5;A;1;1;\n6;B;1;1;\n5;C;1;1;\n",
         QStringLiteral("^Строка 4, столбец 1 \\(ART\\): Артикул 5 уже есть в строке 2")},
        {"bar code with letters", CsvTable::Goods, goodsHead + "1;A;1;1;48200A\n", QStringLiteral("^Строка 2, столбец 5 \\(SH_KOD\\): штрих-код")},
        {"missing column", CsvTable::Goods, "ART;CENA_TOV\n1;2\n", QStringLiteral("^В заголовке нет обязательных столбцов: IM_TOV$")},
        {"wrong encoding bytes", CsvTable::Goods, goodsHead + "1;" + QStringLiteral("Хліб").toUtf8() + ";1;1;\n2;B\xC0\xC0;1;1;\n",
         QStringLiteral("^Строка 3, столбец 2: байты не в кодировке")},
        {"unterminated quote", CsvTable::Goods, goodsHead + "1;\"A;1;1;\n", QStringLiteral("^Строка 2, столбец 2: кавычка")},
        {"a letter the register cannot print", CsvTable::Goods, goodsHead + QStringLiteral("1;Кава ☕;1;1;\n").toUtf8(),
         QStringLiteral("^Строка 2, столбец 2 \\(IM_TOV\\): символы, которых нет")},
        {"unknown tax group", CsvTable::Departments, "K_OTD;IM_OTD;CENA_OTD;F_NLG\n1;X;0;" + store::toCp1251(QStringLiteral("В")) + "\n",
         QStringLiteral("^Строка 2, столбец 4 \\(F_NLG\\): налоговой группы \"В\" нет в ЭККА")},
        {"duplicate department", CsvTable::Departments, "K_OTD;IM_OTD;CENA_OTD\n1;X;0\n1;Y;0\n",
         QStringLiteral("^Строка 3, столбец 1 \\(K_OTD\\): Отдел 1 уже есть в строке 2")},
        {"no header", CsvTable::Departments, "\n", QStringLiteral("^В файле нет строки заголовка")},
    };
    for (const Case& c : cases) {
        // The snapshot is retaken for every case, so one case's leftovers would show up as a
        // change in the next.
        const QByteArray goodsBefore = workingBytes("goods.dbf");
        const QByteArray deptBefore = workingBytes("dept.dbf");
        const exchange::CsvImportResult result = import(c.table, c.file);
        EXPECT_FALSE(result.ok) << c.what;
        ASSERT_FALSE(result.errors.isEmpty()) << c.what;
        EXPECT_TRUE(QRegularExpression(c.message).match(result.errors.first()).hasMatch())
            << c.what << ": " << result.errors.join(u'|').toStdString();
        EXPECT_EQ(workingBytes("goods.dbf"), goodsBefore) << c.what;
        EXPECT_EQ(workingBytes("dept.dbf"), deptBefore) << c.what;
        EXPECT_EQ(tables().goods().recordCount(), 2) << c.what;
        EXPECT_FALSE(QFile::exists(tables().workingPath(QStringLiteral("goods.dbf.csv-import")))) << c.what;
    }
}

TEST_F(CsvFiles, TrailingZerosAreNoDecimals)
{
    // Trailing zeros do not count toward the two-decimal limit: 1,230 becomes 1.23 and 2,5000
    // becomes 2.5. A decimal point and a decimal comma are both accepted in the same file.
    const exchange::CsvImportResult result = import(CsvTable::Goods, "ART;IM_TOV;CENA_TOV;OSTATOK\n1;A;1,230;2,5000\n2;B;3.00;1\n");
    ASSERT_TRUE(result.ok) << result.errors.join(u'|').toStdString();
    EXPECT_EQ(tables().goods().numberAt(0, "CENA_TOV"), 1.23);
    EXPECT_EQ(tables().goods().numberAt(0, "OSTATOK"), 2.5);
    EXPECT_EQ(tables().goods().numberAt(1, "CENA_TOV"), 3);
}

TEST_F(CsvFiles, EveryErrorOfAFileIsListed)
{
    const exchange::CsvImportResult result =
        import(CsvTable::Goods, "ART,IM_TOV,CENA_TOV\n1,A,x\n2,B,1\n3,C,y\n0,D,1\n");
    ASSERT_FALSE(result.ok);
    ASSERT_EQ(result.errors.size(), 3) << result.errors.join(u'|').toStdString();
    EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("Строка 2, столбец 3")));
    EXPECT_TRUE(result.errors[1].startsWith(QStringLiteral("Строка 4, столбец 3")));
    EXPECT_TRUE(result.errors[2].startsWith(QStringLiteral("Строка 5, столбец 1")));
}

} // namespace tw::test

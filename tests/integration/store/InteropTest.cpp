/*
 * Checks DBF tables against programs that do not share this code. Tables written here are read by
 * a Python script using dbfread and by GDAL's ogrinfo, and a table written by the Python dbf
 * package is read, edited and saved here. writeGoods builds the goods file that several tests
 * inspect. run fails the test on a non-zero exit, and the script's standard output is parsed as
 * JSON.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ExternalTools.h"
#include "store/DecimalSeparator.h"
#include "store/Schemas.h"
#include "store/Table.h"

using namespace tw::store;
using namespace tw::store::interop;

namespace {

class InteropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any table is written, so every test of this fixture writes and reads with a
        // comma as the decimal separator.
        setDecimalSeparator(u',');
        ASSERT_TRUE(m_dir.isValid());
    }

    QString writeGoods()
    {
        const QString file = m_dir.filePath(QStringLiteral("goods.dbf"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is created from the schema first because Table is then pointed at it with
        // setPath and opened.
        f.write(emptyTableFile(goodsSchema()));
        f.close();
        Table t(goodsSchema());
        EXPECT_TRUE(t.setPath(file).isOk());
        EXPECT_TRUE(t.open().isOk());
        // Only the columns a test checks are filled; every other column of the goods schema keeps
        // whatever append gives a new record.
        struct Row
        {
            int art;
            const char* name;
            double price;
            double stock;
            const char* code;
        };
        // The second row covers the edge cases: Ukrainian-only letters and guillemets in the name,
        // a price with seven integer digits and two decimals, a negative stock, and an 18-digit
        // bar code.
        for (const Row& r : {Row{7, "Хліб житній", 12.5, 3.25, "4820000000017"},
                             Row{2000, "Ґудзик «Є»", 9999999.99, -1.5, "482000000001712345"}}) {
            EXPECT_TRUE(t.append().isOk());
            EXPECT_TRUE(t.setInteger("ART", r.art).isOk());
            EXPECT_TRUE(t.setText("IM_TOV", QString::fromUtf8(r.name)).isOk());
            EXPECT_TRUE(t.setNumber("CENA_TOV", r.price).isOk());
            EXPECT_TRUE(t.setNumber("OSTATOK", r.stock).isOk());
            EXPECT_TRUE(t.setText("SH_KOD", QString::fromLatin1(r.code)).isOk());
            EXPECT_TRUE(t.post().isOk());
        }
        EXPECT_TRUE(t.close().isOk());
        return file;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(InteropTest, DbfreadReadsOurTables)
{
    const QString file = writeGoods();
    const QJsonObject doc = QJsonDocument::fromJson(run(kPython, {script("read_with_dbfread.py"), file})).object();
    // The reader script reports the code page it used for the file; cp1251 is expected.
    EXPECT_EQ(doc[QStringLiteral("encoding")].toString(), QStringLiteral("cp1251"));
    const QJsonArray records = doc[QStringLiteral("records")].toArray();
    ASSERT_EQ(records.size(), 2);
    const QJsonObject first = records[0].toObject();
    EXPECT_EQ(first[QStringLiteral("ART")].toInt(), 7);
    EXPECT_EQ(first[QStringLiteral("IM_TOV")].toString(), QString::fromUtf8("Хліб житній"));
    EXPECT_DOUBLE_EQ(first[QStringLiteral("CENA_TOV")].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(first[QStringLiteral("OSTATOK")].toDouble(), 3.25);
    // KOD_OTD is never set in writeGoods, so the 1 read here is the value a newly appended record
    // carries.
    EXPECT_EQ(first[QStringLiteral("KOD_OTD")].toInt(), 1);
    const QJsonObject second = records[1].toObject();
    EXPECT_EQ(second[QStringLiteral("IM_TOV")].toString(), QString::fromUtf8("Ґудзик «Є»"));
    EXPECT_DOUBLE_EQ(second[QStringLiteral("CENA_TOV")].toDouble(), 9999999.99);
    EXPECT_DOUBLE_EQ(second[QStringLiteral("OSTATOK")].toDouble(), -1.5);
    EXPECT_EQ(second[QStringLiteral("SH_KOD")].toString(), QStringLiteral("482000000001712345"));
}

TEST_F(InteropTest, DbfreadReadsEveryTemplate)
{
    for (const TableSchema* schema : templateSchemas()) {
        const QString file = m_dir.filePath(schema->fileName);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(emptyTableFile(*schema));
        f.close();
        const QJsonObject doc = QJsonDocument::fromJson(run(kPython, {script("read_with_dbfread.py"), file})).object();
        // An empty template must still declare every schema field and hold no records.
        EXPECT_EQ(doc[QStringLiteral("fields")].toArray().size(), schema->fields.size()) << file.toStdString();
        EXPECT_TRUE(doc[QStringLiteral("records")].toArray().isEmpty());
    }
}

TEST_F(InteropTest, OgrinfoReadsOurTables)
{
    const QString file = writeGoods();
    // -ro opens the file read-only and -al lists every feature of every layer, so each field value
    // appears as text like "ART (Integer) = 2000".
    const QString out = QString::fromUtf8(run(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), file}));
    EXPECT_TRUE(out.contains(QStringLiteral("Feature Count: 2"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8("IM_TOV (String) = Хліб житній"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("CENA_TOV (Real) = 9999999.99"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("ART (Integer) = 2000"))) << out.toStdString();
}

TEST_F(InteropTest, WeReadATableWrittenByAnotherWriter)
{
    const QString file = m_dir.filePath(QStringLiteral("edited.dbf"));
    // Only the exit status of the writer matters; its output is ignored.
    run(kPython, {script("write_with_dbf.py"), file});
    Table t(goodsSchema());
    EXPECT_TRUE(t.setPath(file).isOk());
    const tw::Status opened = t.open();
    ASSERT_TRUE(opened.isOk()) << opened.message().toStdString();
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.asInteger("ART"), 7);
    EXPECT_EQ(t.asText("IM_TOV"), QString::fromUtf8("Хліб житній"));
    EXPECT_DOUBLE_EQ(t.asNumber("CENA_TOV"), 12.5);
    EXPECT_DOUBLE_EQ(t.asNumber("OSTATOK"), 3.25);
    EXPECT_EQ(t.asText("SH_KOD"), QStringLiteral("4820000000017"));
    // These values come from the other writer's file, not from our defaults; KOD_OTD reads 2 here,
    // not the 1 of writeGoods.
    EXPECT_EQ(t.asInteger("KOD_OTD"), 2);
    EXPECT_EQ(t.asText("F_ODIN"), QStringLiteral("+"));
    // Columns the other writer left out read as blank; ours can still be edited and saved.
    EXPECT_FALSE(t.hasField("NO_SUCH"));
    ASSERT_TRUE(t.next().isOk());
    EXPECT_EQ(t.asText("IM_TOV"), QString::fromUtf8("Молоко"));
    // The second record is changed with edit and then closed without post. The dbfread run
    // afterwards reads 20 at records[1], so close saves the pending edit.
    ASSERT_TRUE(t.edit().isOk());
    ASSERT_TRUE(t.setNumber("CENA_TOV", 20).isOk());
    ASSERT_TRUE(t.close().isOk());
    const QJsonObject doc = QJsonDocument::fromJson(run(kPython, {script("read_with_dbfread.py"), file})).object();
    EXPECT_DOUBLE_EQ(doc[QStringLiteral("records")].toArray()[1].toObject()[QStringLiteral("CENA_TOV")].toDouble(), 20);
}

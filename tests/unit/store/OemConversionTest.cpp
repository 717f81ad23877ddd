/*
 * Tests the conversion of a saved data set between the Windows-1251 and OEM 866 code pages. The
 * fixture writes one goods row, one department row and one factory-setting row holding Ukrainian
 * text, closes the working tables and copies all six working files into a "set" folder under their
 * saved names. convertToOem then rewrites the saved files in place, and convertFromOem converts
 * back working tables that a load overwrote from the set. The expectations show converted text
 * with a Latin i where the source had the Ukrainian letter, code and flag columns left alone, and
 * the language driver byte switched.
 */
#include <QDir>

#include "store/CodePages.h"
#include "store/DbfFormat.h"
#include "store/OemConversion.h"
#include "store/WorkingTables.h"
#include "StoreFixture.h"

using namespace tw::store;
using tw::store::testing::StoreFixture;

namespace {

// Working tables holding an article, a department and a factory setting, and a saved copy of
// all six files in a data set folder.
class OemConversionTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        // CURRENT holds the working files and "set" holds the saved copy.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("CURRENT"))));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("set"))));
        m_tables.setWorkingDir(path(QStringLiteral("CURRENT")));
        // Each template gets a valid empty file so every table can be opened.
        for (const TableSchema* schema : templateSchemas())
            writeEmpty(*schema, QStringLiteral("CURRENT/") + schema->fileName);

        Table& goods = m_tables.goods();
        // A table must be opened with openWorking before append, setText and post; post commits
        // the appended row.
        ASSERT_OK(m_tables.openWorking(goods));
        ASSERT_OK(goods.append());
        ASSERT_OK(goods.setText("IM_TOV", QString::fromUtf8("Хліб")));
        ASSERT_OK(goods.setText("SH_KOD", QStringLiteral("4820000000017")));
        ASSERT_OK(goods.setText("F_ODIN", QStringLiteral("+")));
        ASSERT_OK(goods.post());
        Table& dept = m_tables.dept();
        ASSERT_OK(m_tables.openWorking(dept));
        ASSERT_OK(dept.append());
        ASSERT_OK(dept.setText("IM_OTD", QString::fromUtf8("Ірпінь")));
        ASSERT_OK(dept.setText("ERR", QStringLiteral("^")));
        ASSERT_OK(dept.post());
        Table& mfr = m_tables.mfrParam();
        ASSERT_OK(m_tables.openWorking(mfr));
        ASSERT_OK(mfr.append());
        ASSERT_OK(mfr.setText("PARAMETER", QStringLiteral("ART_QNT")));
        ASSERT_OK(mfr.setText("NAME_PARAM", QString::fromUtf8("Кількість артикулів")));
        ASSERT_OK(mfr.post());
        // The tables are closed so that the bytes copied next already hold the posted rows.
        ASSERT_OK(m_tables.closeAll());

        // The save copies the working files under their data set names.
        const QList<QPair<QString, QString>> names = {
            {QStringLiteral("goods.dbf"), QStringLiteral("C_goods.dbf")},
            {QStringLiteral("dept.dbf"), QStringLiteral("C_dept.dbf")},
            {QStringLiteral("param923.dbf"), QStringLiteral("C_param.dbf")},
            {QStringLiteral("mesg.dbf"), QStringLiteral("C_mesg.dbf")},
            {QStringLiteral("cashiers.dbf"), QStringLiteral("C_cashiers.dbf")},
            {QStringLiteral("MFR_param.dbf"), QStringLiteral("C_MfrPar.dbf")}};
        // A plain byte copy, so the saved files start out in the working code page, 1251.
        for (const auto& [from, to] : names)
            writeBytes(path(QStringLiteral("set/") + to), readBytes(path(QStringLiteral("CURRENT/") + from)));
    }

    DbfTable saved(const QString& name)
    {
        DbfTable t;
        // A read failure is recorded, and an empty table is still returned.
        EXPECT_TRUE(readDbf(readBytes(path(QStringLiteral("set/") + name)), t).isOk());
        return t;
    }

    WorkingTables m_tables;
};

QByteArray column(const DbfTable& t, int record, const char* name)
{
    // The name must be one of the table's columns, since fieldIndex's result is used unchecked.
    // The value is cut out by offset and length and its padding trimmed.
    const DbfField& f = t.header.fields[t.header.fieldIndex(name)];
    return t.records[size_t(record)].mid(f.offset, f.length).trimmed();
}

} // namespace

TEST_F(OemConversionTest, ToOemConvertsTheListedColumnsOnly)
{
    ASSERT_OK(convertToOem(path(QStringLiteral("set")), QStringLiteral("/")));

    const DbfTable goods = saved(QStringLiteral("C_goods.dbf"));
    EXPECT_EQ(goods.header.languageDriver, dbf::kCodePageOem866);
    EXPECT_EQ(column(goods, 0, "IM_TOV"), toCp866(QString::fromUtf8("Хлiб")));
    // The barcode and the flag share a row with converted text, yet they stay as they were: only
    // listed columns are converted.
    EXPECT_EQ(column(goods, 0, "SH_KOD"), QByteArray("4820000000017"));
    EXPECT_EQ(column(goods, 0, "F_ODIN"), QByteArray("+"));
    const DbfTable dept = saved(QStringLiteral("C_dept.dbf"));
    EXPECT_EQ(column(dept, 0, "IM_OTD"), toCp866(QString::fromUtf8("Iрпiнь")));
    EXPECT_EQ(column(dept, 0, "ERR"), QByteArray("^"));
    const DbfTable mfr = saved(QStringLiteral("C_MfrPar.dbf"));
    EXPECT_EQ(column(mfr, 0, "PARAMETER"), QByteArray("ART_QNT"));
    EXPECT_EQ(column(mfr, 0, "NAME_PARAM"), toCp866(QString::fromUtf8("Кiлькiсть артикулiв")));
    // Empty tables stay empty.
    EXPECT_TRUE(saved(QStringLiteral("C_mesg.dbf")).records.empty());
    EXPECT_TRUE(saved(QStringLiteral("C_cashiers.dbf")).records.empty());
}

TEST_F(OemConversionTest, FromOemBringsTheWorkingTablesBackWithoutTheUkrainianI)
{
    ASSERT_OK(convertToOem(path(QStringLiteral("set")), QStringLiteral("/")));
    // Makes sure no working table is open on the files about to be overwritten.
    ASSERT_OK(m_tables.closeAll());
    // A load copies the data set over the working files, then converts them back.
    writeBytes(path(QStringLiteral("CURRENT/goods.dbf")), readBytes(path(QStringLiteral("set/C_goods.dbf"))));
    writeBytes(path(QStringLiteral("CURRENT/dept.dbf")), readBytes(path(QStringLiteral("set/C_dept.dbf"))));
    ASSERT_OK(m_tables.openWorking(m_tables.goods()));
    ASSERT_OK(m_tables.openWorking(m_tables.dept()));
    // Conversion back works on the open tables. Their driver becomes 1251 in memory and, once the
    // tables are closed, in the file as well.
    ASSERT_OK(convertFromOem(m_tables));
    EXPECT_EQ(m_tables.goods().asText("IM_TOV"), QString::fromUtf8("Хлiб"));
    EXPECT_EQ(m_tables.goods().asText("SH_KOD"), QStringLiteral("4820000000017"));
    EXPECT_EQ(m_tables.dept().asText("IM_OTD"), QString::fromUtf8("Iрпiнь"));
    EXPECT_EQ(m_tables.goods().languageDriver(), dbf::kCodePageWindows1251);
    ASSERT_OK(m_tables.closeAll());
    DbfTable goods;
    ASSERT_TRUE(readDbf(readBytes(path(QStringLiteral("CURRENT/goods.dbf"))), goods).isOk());
    EXPECT_EQ(goods.header.languageDriver, dbf::kCodePageWindows1251);
}

TEST_F(OemConversionTest, AMissingSavedFileStopsThePassAndLeavesTheRestUnconverted)
{
    // Removing the cashiers file makes the pass fail partway through.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("set/C_cashiers.dbf"))));
    EXPECT_FALSE(convertToOem(path(QStringLiteral("set")), QStringLiteral("/")).isOk());
    // Departments come before cashiers and are converted; goods come after and are not.
    EXPECT_EQ(saved(QStringLiteral("C_dept.dbf")).header.languageDriver, dbf::kCodePageOem866);
    EXPECT_EQ(saved(QStringLiteral("C_goods.dbf")).header.languageDriver, dbf::kCodePageWindows1251);
}

// The conversion works on the saved files only: the working tables stay open where they were,
// unconverted and on the record they were on (the window keeps showing them meanwhile), and
// closed ones stay closed.
TEST_F(OemConversionTest, TheWorkingTablesAreLeftAsTheyWere)
{
    Table& goods = m_tables.goods();
    ASSERT_OK(m_tables.openWorking(goods));
    ASSERT_OK(goods.append());
    ASSERT_OK(goods.setText("IM_TOV", QString::fromUtf8("Сіль")));
    ASSERT_OK(goods.post());
    // recNo counts from 1, so 2 is the row just appended, while textAt takes a zero-based index.
    ASSERT_EQ(goods.recNo(), 2);

    // The saved set still holds only the fixture's single goods row; the open table's new row is
    // not part of it.
    ASSERT_OK(convertToOem(path(QStringLiteral("set")), QStringLiteral("/")));

    ASSERT_TRUE(goods.isOpen());
    EXPECT_EQ(goods.path(), path(QStringLiteral("CURRENT/goods.dbf")));
    EXPECT_EQ(goods.recNo(), 2);
    // Still the Ukrainian letter: the open table was not converted.
    EXPECT_EQ(goods.textAt(0, "IM_TOV"), QString::fromUtf8("Хліб"));
    EXPECT_EQ(goods.languageDriver(), dbf::kCodePageWindows1251);
    // SetUp closed these tables, and the conversion does not reopen them.
    EXPECT_FALSE(m_tables.param().isOpen());
    EXPECT_FALSE(m_tables.dept().isOpen());
}

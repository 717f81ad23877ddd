#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "ExternalTools.h"
#include "store/CodePages.h"
#include "store/DataSetIntake.h"
#include "store/Schemas.h"
#include "store/Table.h"

using namespace tw::store;
using namespace tw::store::interop;

namespace {

struct Article
{
    int art;
    const char* name;
    double price;
    const char* barcode;
};

// What the load makes of a goods file: its articles, or the message that refuses it.
struct Outcome
{
    const char* refusal; // nullptr when taken
    std::vector<Article> goods;
};

class OtherWritersTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Takes the file as the goods of a data set and compares what arrives in the working file.
    void expectTaken(const QString& file, bool oemDataSet, const Outcome& expected)
    {
        // The load names the file as the data set holds it.
        const QString source = path(QStringLiteral("set/C_goods.dbf"));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("set"))));
        QFile::remove(source);
        ASSERT_TRUE(QFile::copy(file, source)) << file.toStdString();
        const QString working = path(QStringLiteral("goods.dbf"));
        QFile::remove(working);
        const TakenFile taken = takeDataSetFile(source, working, goodsSchema(), oemDataSet);
        if (expected.refusal) {
            EXPECT_TRUE(taken.refused) << taken.status.message().toStdString();
            EXPECT_EQ(taken.status.message(), QString::fromUtf8(expected.refusal));
            EXPECT_FALSE(QFile::exists(working));
            return;
        }
        ASSERT_TRUE(taken.status.isOk()) << taken.status.message().toStdString();
        Table t(goodsSchema());
        ASSERT_TRUE(t.setPath(working).isOk());
        ASSERT_TRUE(t.open().isOk());
        ASSERT_EQ(t.recordCount(), int(expected.goods.size()));
        for (const Article& a : expected.goods) {
            const QString name = QString::fromUtf8(a.name);
            EXPECT_EQ(t.asInteger("ART"), a.art);
            EXPECT_EQ(t.asBytes("IM_TOV"), oemDataSet ? toCp866(name) : toCp1251(name)) << a.name;
            EXPECT_EQ(t.asNumber("CENA_TOV"), a.price) << a.name;
            EXPECT_EQ(t.asBytes("SH_KOD"), QByteArray(a.barcode)) << a.name;
            ASSERT_TRUE(t.next().isOk());
        }
        ASSERT_TRUE(t.close().isOk());
    }

    static void writeText(const QString& file, const QByteArray& utf8)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(utf8), utf8.size());
    }

    QTemporaryDir m_dir;
};

} // namespace

// python3-dbf writes dBase III, FoxPro and Visual FoxPro files, with memo files beside them
// where a memo field asks for one.
TEST_F(OtherWritersTest, Python3Dbf)
{
    struct Case
    {
        const char* layout;
        const char* type; // db3, fp or vfp
        const char* codepage;
        const char* fields;
        const char* records; // JSON
        Outcome outcome;
    };
    const Case cases[] = {
        {"narrow widths, numeric bar code", "db3", "cp1251",
         "ART N(2,0); IM_TOV C(11); CENA_TOV N(6,2); KOD_OTD N(1,0); SH_KOD N(13,0)",
         R"([[7, "Хліб житній", 12.5, 2, 4820000000017], [12, "Молоко", 9.99, 1, 12345]])",
         {nullptr, {{7, "Хліб житній", 12.5, "4820000000017"}, {12, "Молоко", 9.99, "12345"}}}},
        {"dBase III with memo, fields reordered, extra fields", "db3", "cp1251",
         "NOTES M; SH_KOD C(13); CENA_TOV N(12,2); IM_TOV C(24); ART N(6,0); MADE D",
         R"([["a note", "4820000000017", 3.1, "Чай", 4, null]])", {nullptr, {{4, "Чай", 3.1, "4820000000017"}}}},
        {"FoxPro with memo, text in 866, float price", "fp", "cp866", "ART N(6,0); IM_TOV C(24); CENA_TOV F(10,2); NOTES M",
         R"([[5, "Сахар", 1.1, "в мешках"]])", {nullptr, {{5, "Сахар", 1.1, ""}}}},
        {"Visual FoxPro with integer, double and memo columns", "vfp", "cp1251",
         "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); QTY I; WEIGHT B; NOTES M",
         R"([[13, "Кава", 80.0, 3, 0.25, "зерно"]])", {nullptr, {{13, "Кава", 80, ""}}}},
        {"a name too long for ours", "db3", "cp1251", "ART N(6,0); IM_TOV C(40); CENA_TOV N(12,2)",
         R"([[1, "Хліб", 1], [2, "Хліб житній нарізний у пакеті", 2]])",
         {"C_goods.dbf, запись 2, поле IM_TOV: Значение поля IM_TOV длиннее 24 символов.", {}}},
        {"a price with a third real decimal", "db3", "cp1251", "ART N(6,0); IM_TOV C(24); CENA_TOV N(10,3)",
         R"([[1, "A", 1.235]])", {"C_goods.dbf, запись 1, поле CENA_TOV: больше 2 знаков после запятой: \"1.235\".", {}}},
        {"a bar code with a fraction", "db3", "cp1251", "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); SH_KOD N(16,2)",
         R"([[1, "A", 1, 4820000000017.25]])",
         {"C_goods.dbf, запись 1, поле SH_KOD: ожидается целое неотрицательное число: \"4820000000017.25\".", {}}},
        {"no name field", "db3", "cp1251", "ART N(6,0); CENA_TOV N(12,2)", R"([[1, 1]])",
         {"C_goods.dbf, поле IM_TOV: в файле нет этого обязательного поля.", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const QString file = path(QStringLiteral("written.dbf"));
        for (const char* old : {"written.dbf", "written.dbt", "written.fpt"})
            QFile::remove(path(QString::fromLatin1(old)));
        run(kPython, {script("write_layout_with_dbf.py"), file, QString::fromLatin1(c.type), QString::fromLatin1(c.codepage),
                      QString::fromLatin1(c.fields), QString::fromUtf8(c.records)});
        expectTaken(file, false, c.outcome);
    }
}

// GDAL writes the .dbf of a shapefile from a CSV file, with the widths its .csvt file gives and
// no code-page byte (the code page goes into a .cpg file beside it, which a data set lacks).
TEST_F(OtherWritersTest, GdalOgr2ogr)
{
    struct Case
    {
        const char* layout;
        const char* csv;
        const char* csvt;
        Outcome outcome;
    };
    const Case cases[] = {
        {"other widths, three decimals, a 13-digit integer bar code, an extra field",
         "ART,IM_TOV,CENA_TOV,SH_KOD,REMARK\n7,Хліб,12.5,4820000000017,x\n12,Молоко,9.99,12345,y\n",
         "Integer(3),String(12),Real(7.3),Integer64(13),String(4)",
         {nullptr, {{7, "Хліб", 12.5, "4820000000017"}, {12, "Молоко", 9.99, "12345"}}}},
        {"a price with a third real decimal", "ART,IM_TOV,CENA_TOV\n7,Хліб,12.345\n", "Integer(3),String(12),Real(7.3)",
         {"C_goods.dbf, запись 1, поле CENA_TOV: больше 2 знаков после запятой: \"12.345\".", {}}},
        {"a bar code as a real number with a fraction", "ART,IM_TOV,CENA_TOV,SH_KOD\n7,Хліб,1,4820000000017.5\n",
         "Integer(3),String(12),Real(7.2),Real(16.1)",
         {"C_goods.dbf, запись 1, поле SH_KOD: ожидается целое неотрицательное число: \"4820000000017.5\".", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        writeText(path(QStringLiteral("goods.csv")), c.csv);
        writeText(path(QStringLiteral("goods.csvt")), c.csvt);
        const QString file = path(QStringLiteral("ogr.dbf"));
        for (const char* old : {"ogr.dbf", "ogr.cpg"})
            QFile::remove(path(QString::fromLatin1(old)));
        run(QStringLiteral("ogr2ogr"), {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), QStringLiteral("-lco"),
                                        QStringLiteral("ENCODING=CP1251"), file, path(QStringLiteral("goods.csv"))});
        expectTaken(file, false, c.outcome);
    }
}

// LibreOffice Calc saves a sheet as dBase III with widths just wide enough for its values, a
// column of numbers (a bar code too) as a numeric field, and no code-page byte: the character
// set of its filter option (34 Windows-1251, 30 DOS 866) is not told in the file. Calc is slow
// to start, so every file of a character set is written by one start, with a profile of its own.
TEST_F(OtherWritersTest, LibreOfficeCalc)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice Calc (soffice) is not installed; scripts/setup-deps installs it";
    struct Case
    {
        const char* layout;
        const char* csv;
        bool oemDataSet; // saved with the 866 character set into an OEM data set
        Outcome outcome;
    };
    // Calc 7.4 sizes a column of the General format by the text it shows ("12.5" into N(4,2)) and
    // then fails to write "12.50" into it: every price here shows its two decimals.
    const Case cases[] = {
        {"narrow widths, numeric bar codes", "ART,IM_TOV,CENA_TOV,KOD_OTD,SH_KOD\n7,Хліб житній,12.99,2,4820000000017\n"
                                             "12,Молоко,9.99,1,0012345\n",
         false, {nullptr, {{7, "Хліб житній", 12.99, "4820000000017"}, {12, "Молоко", 9.99, "12345"}}}},
        {"in the OEM page of an OEM data set", "ART,IM_TOV,CENA_TOV\n3,Хлеб ржаной,4.99\n", true,
         {nullptr, {{3, "Хлеб ржаной", 4.99, ""}}}},
        {"a price with a third real decimal", "ART,IM_TOV,CENA_TOV\n7,Хліб,12.345\n", false,
         {"C_goods.dbf, запись 1, поле CENA_TOV: больше 2 знаков после запятой: \"12.345\".", {}}},
        {"a bar code with a fraction", "ART,IM_TOV,CENA_TOV,SH_KOD\n7,Хліб,1.99,4820000000017.5\n", false,
         {"C_goods.dbf, запись 1, поле SH_KOD: ожидается целое неотрицательное число: \"4820000000017.5\".", {}}},
        {"a name too long for ours", "ART,IM_TOV,CENA_TOV\n7,Хліб житній нарізний у пакеті,1.99\n", false,
         {"C_goods.dbf, запись 1, поле IM_TOV: Значение поля IM_TOV длиннее 24 символов.", {}}},
        {"no price column", "ART,IM_TOV\n7,Хліб\n", false,
         {"C_goods.dbf, поле CENA_TOV: в файле нет этого обязательного поля.", {}}},
    };
    QStringList sheets[2]; // Windows-1251, DOS 866
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString csv = path(QStringLiteral("sheet%1.csv").arg(i));
        writeText(csv, cases[i].csv);
        sheets[cases[i].oemDataSet] << csv;
    }
    const QString profile = QUrl::fromLocalFile(path(QStringLiteral("calc-profile"))).toString();
    for (const int set : {0, 1}) {
        run(soffice, QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                 QStringLiteral("--infilter=CSV:44,34,76,1"),
                                 QStringLiteral("--convert-to"), set ? QStringLiteral("dbf:dBase:30") : QStringLiteral("dbf:dBase:34"),
                                 QStringLiteral("--outdir"), path(QStringLiteral("calc"))}
                         + sheets[set]);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].layout);
        const QString file = path(QStringLiteral("calc/sheet%1.dbf").arg(i));
        ASSERT_TRUE(QFile::exists(file));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(quint8(written.read(32).at(29)), 0) << "Calc names no code page";
        expectTaken(file, cases[i].oemDataSet, cases[i].outcome);
    }
}

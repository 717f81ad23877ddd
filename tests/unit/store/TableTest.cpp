#include <QProcess>
#include <QStandardPaths>
#include <limits>

#include "store/CodePages.h"
#include "store/DataOrigin.h"
#include "store/DbfFormat.h"
#include "store/DecimalSeparator.h"
#include "StoreFixture.h"

using namespace tw::store;
using tw::store::testing::StoreFixture;

namespace {

class TableTest : public StoreFixture
{
protected:
    void SetUp() override { setDecimalSeparator(u','); }

    // Opens a table of this schema on a fresh empty file.
    void openFresh(Table& t, const TableSchema& schema)
    {
        EXPECT_TRUE(t.setPath(writeEmpty(schema)).isOk());
        ASSERT_OK(t.open());
    }

    // A goods file holding article 1500 and named "X", opened under a limit of 1000 articles.
    void openOverTheArticleLimit(Table& t)
    {
        const QString file = writeEmpty(goodsSchema());
        {
            Table writer(goodsSchema());
            EXPECT_TRUE(writer.setPath(file).isOk());
            ASSERT_OK(writer.open());
            appendGoods(writer, 1500, QStringLiteral("X"), 1);
        }
        ASSERT_OK(t.setConstraint("ART", articleConstraint(1000), articleConstraintMessage(1000)));
        EXPECT_TRUE(t.setPath(file).isOk());
        ASSERT_OK(t.open());
    }

    void appendGoods(Table& t, int art, const QString& name, double price)
    {
        ASSERT_OK(t.append());
        ASSERT_OK(t.setInteger("Art", art));
        ASSERT_OK(t.setText("im_tov", name));
        ASSERT_OK(t.setNumber("CENA_TOV", price));
        ASSERT_OK(t.post());
    }
};

} // namespace

TEST_F(TableTest, AppendFillsDefaultsAndPostedRecordsSurviveReopening)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    ASSERT_OK(t.append());
    EXPECT_EQ(t.state(), Table::State::Insert);
    EXPECT_EQ(t.asInteger("KOD_OTD"), 1);
    EXPECT_EQ(t.editText("CENA_TOV"), QStringLiteral("0,00"));
    EXPECT_EQ(t.displayText("OSTATOK"), QStringLiteral("0,000"));
    ASSERT_OK(t.setInteger("ART", 7));
    ASSERT_OK(t.setText("IM_TOV", QString::fromUtf8("Хліб житній")));
    ASSERT_OK(t.setNumber("CENA_TOV", 12.5));
    ASSERT_OK(t.setNumber("OSTATOK", 3.25));
    ASSERT_OK(t.setText("SH_KOD", QStringLiteral("4820000000017")));
    ASSERT_OK(t.setText("F_ODIN", QStringLiteral("+")));
    ASSERT_OK(t.post());
    ASSERT_OK(t.close());

    Table again(goodsSchema());
    EXPECT_TRUE(again.setPath(t.path()).isOk());
    ASSERT_OK(again.open());
    ASSERT_EQ(again.recordCount(), 1);
    EXPECT_EQ(again.asInteger("art"), 7);
    EXPECT_EQ(again.asText("Im_Tov"), QString::fromUtf8("Хліб житній"));
    EXPECT_EQ(again.asBytes("IM_TOV"), QByteArray("\xd5\xeb\xb3\xe1 \xe6\xe8\xf2\xed\xb3\xe9"));
    EXPECT_DOUBLE_EQ(again.asNumber("CENA_TOV"), 12.5);
    EXPECT_EQ(again.displayText("CENA_TOV"), QStringLiteral("12,50"));
    EXPECT_EQ(again.asText("OSTATOK"), QStringLiteral("3,25"));
    EXPECT_EQ(again.asInteger("KOD_OTD"), 1);
    EXPECT_EQ(again.asText("F_ODIN"), QStringLiteral("+"));
}

// Defaults of every size: one shorter than its column, one that fills it, one that cannot fit
// (left blank), and the fields after them where they belong.
TEST_F(TableTest, AppendPutsEachDefaultInItsOwnColumn)
{
    TableSchema schema;
    schema.declaredName = QStringLiteral("defaults");
    schema.fileName = QStringLiteral("defaults.dbf");
    const auto field = [](const char* name, FieldKind kind, int width, int decimals, const char* value) {
        FieldProperties f;
        f.name = name;
        f.kind = kind;
        f.width = width;
        f.decimals = decimals;
        f.defaultValue = QString::fromLatin1(value);
        return f;
    };
    const FieldProperties shortText = field("NOTE", FieldKind::Text, 6, 0, "ab");
    const FieldProperties fullText = field("CODE", FieldKind::Text, 3, 0, "xyz");
    const FieldProperties tooWide = field("QTY", FieldKind::Number, 4, 2, "12345");
    const FieldProperties last = field("FLAG", FieldKind::Logical, 1, 0, "T");
    schema.fields = {shortText, fullText, tooWide, last};

    // A record appended through the cursor and two inserted in place ahead of it.
    Table t(schema);
    openFresh(t, schema);
    ASSERT_OK(t.append());
    ASSERT_OK(t.post());
    ASSERT_OK(t.insertAt(0));
    ASSERT_OK(t.insertAt(0));
    ASSERT_OK(t.close());

    // The file's records are exactly as long as its header says: the next tool reads them whole.
    Table again(schema);
    EXPECT_TRUE(again.setPath(t.path()).isOk());
    ASSERT_OK(again.open());
    ASSERT_EQ(again.recordCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(again.textAt(row, "NOTE"), QStringLiteral("ab"));
        EXPECT_EQ(again.textAt(row, "CODE"), QStringLiteral("xyz"));
        EXPECT_EQ(again.textAt(row, "QTY"), QString());
        EXPECT_EQ(again.textAt(row, "FLAG"), QStringLiteral("True"));
    }
}

TEST_F(TableTest, NavigationFollowsTheTableEngine)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.recNo(), 0);
    for (int art = 1; art <= 3; ++art)
        appendGoods(t, art, QStringLiteral("A%1").arg(art), art);

    ASSERT_OK(t.first());
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    QList<int> seen;
    while (!t.eof()) {
        seen << t.asInteger("ART");
        ASSERT_OK(t.next());
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    EXPECT_EQ(t.recNo(), 3); // next at the last record stays there

    ASSERT_OK(t.first());
    ASSERT_OK(t.moveBy(2));
    EXPECT_EQ(t.recNo(), 3);
    ASSERT_OK(t.moveBy(-5));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_TRUE(t.bof());
    ASSERT_OK(t.last());
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.asInteger("ART"), 3);

    ASSERT_OK(t.setRecNo(2));
    ASSERT_OK(t.deleteRecord());
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.asInteger("ART"), 3);
    EXPECT_FALSE(t.setRecNo(3).isOk());
}

TEST_F(TableTest, LocateIgnoresCaseAndKeepsPositionWhenNothingMatches)
{
    Table t(mesgSchema());
    openFresh(t, mesgSchema());
    for (const char* kind : {"S", "R", "f"}) {
        ASSERT_OK(t.append());
        ASSERT_OK(t.setText("T_MSG", QString::fromLatin1(kind)));
        ASSERT_OK(t.post());
    }
    ASSERT_OK(t.first());
    EXPECT_TRUE(t.locate("t_msg", QStringLiteral("F")));
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_FALSE(t.locate("T_MSG", QStringLiteral("X")));
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_TRUE(t.locate("N_MSG", 0));
    EXPECT_EQ(t.recNo(), 1);
}

TEST_F(TableTest, EditingNeedsEditStateAndCancelRestoresTheRecord)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    appendGoods(t, 5, QStringLiteral("OLD"), 1);
    EXPECT_FALSE(t.setText("IM_TOV", QStringLiteral("NEW")).isOk());
    ASSERT_OK(t.edit());
    ASSERT_OK(t.setText("IM_TOV", QStringLiteral("NEW")));
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("NEW"));
    t.cancel();
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("OLD"));
    ASSERT_OK(t.edit());
    ASSERT_OK(t.clear("CENA_TOV"));
    EXPECT_TRUE(t.isBlank("CENA_TOV"));
    EXPECT_FALSE(t.value("CENA_TOV").isValid());
    ASSERT_OK(t.post());
}

TEST_F(TableTest, RefusesValuesThatDoNotFitOrAreNotNumbers)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    ASSERT_OK(t.append());
    EXPECT_FALSE(t.setText("CENA_TOV", QStringLiteral("12abc")).isOk());
    EXPECT_FALSE(t.setNumber("CENA_TOV", 1e12).isOk());
    EXPECT_FALSE(t.setInteger("KOD_OTD", 40000).isOk());
    EXPECT_FALSE(t.setText("IM_TOV", QString(25, u'X')).isOk());
    EXPECT_FALSE(t.setText("NO_SUCH", QStringLiteral("1")).isOk());
    ASSERT_OK(t.setText("CENA_TOV", QStringLiteral("7.5")));
    EXPECT_DOUBLE_EQ(t.asNumber("CENA_TOV"), 7.5);
    ASSERT_OK(t.setText("CENA_TOV", QStringLiteral("8,25")));
    EXPECT_DOUBLE_EQ(t.asNumber("CENA_TOV"), 8.25);
}

// The article constraint follows the register's article count.
TEST_F(TableTest, ArticleConstraintAcceptsUpToTheCountAndRefusesBeyond)
{
    Table t(goodsSchema());
    ASSERT_OK(t.setConstraint("ART", articleConstraint(2000), articleConstraintMessage(2000)));
    EXPECT_EQ(t.constraint("Art"), QStringLiteral("(Art > -1) and (Art < 2001)"));
    openFresh(t, goodsSchema());
    ASSERT_OK(t.append());
    for (int ok : {0, 1, 2000})
        EXPECT_OK(t.setInteger("ART", ok));
    const tw::Status refused = t.setInteger("ART", 2001);
    ASSERT_FALSE(refused.isOk());
    EXPECT_EQ(refused.message(), QString::fromUtf8("Допустимое значение артикула: 1 - 2000"));
    EXPECT_EQ(t.asInteger("ART"), 2000); // the refused value is not taken
    EXPECT_EQ(t.state(), Table::State::Insert);
    EXPECT_FALSE(t.setInteger("ART", -1).isOk());
}

TEST_F(TableTest, DepartmentPriceBounds)
{
    struct Case
    {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {{"9999999.99", true}, {"0", true}, {"10000000", false}, {"-0.01", false}};
    Table t(deptSchema());
    openFresh(t, deptSchema());
    ASSERT_OK(t.append());
    for (const Case& c : cases) {
        const tw::Status s = t.setText("CENA_OTD", QString::fromLatin1(c.text));
        EXPECT_EQ(s.isOk(), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(s.message(), QString::fromUtf8("Допустимое значение цены:   0 - 9999999.99"));
            EXPECT_EQ(t.state(), Table::State::Insert);
        }
    }
}

TEST_F(TableTest, PostRefusesARecordThatBreaksAConstraintAndStaysInEditing)
{
    // A constraint set after the value was stored is still checked when the record is posted.
    Table t(goodsSchema());
    openOverTheArticleLimit(t);
    ASSERT_OK(t.edit());
    const tw::Status s = t.post();
    ASSERT_FALSE(s.isOk());
    EXPECT_EQ(s.message(), QString::fromUtf8("Допустимое значение артикула: 1 - 1000"));
    EXPECT_EQ(t.state(), Table::State::Edit);
}

TEST_F(TableTest, BarCodeWidthFollowsTheRunTimeLength)
{
    for (const int width : {13, 18}) {
        Table t(goodsSchema());
        ASSERT_OK(t.setFieldLength("SH_KOD", width));
        openFresh(t, goodsSchema());
        EXPECT_EQ(t.fieldLength("sh_kod"), width);
        ASSERT_OK(t.append());
        EXPECT_OK(t.setText("SH_KOD", QString(width, u'7')));
        EXPECT_FALSE(t.setText("SH_KOD", QString(width + 1, u'7')).isOk()) << width;
        EXPECT_EQ(t.asText("SH_KOD"), QString(width, u'7'));
    }
}

TEST_F(TableTest, FieldLengthsOnlyNarrowAndOnlyWhileClosed)
{
    Table t(goodsSchema());
    ASSERT_OK(t.setFieldLength("IM_TOV", 40));
    EXPECT_EQ(t.fieldLength("IM_TOV"), 24);
    EXPECT_FALSE(t.setFieldLength("CENA_TOV", 5).isOk());
    openFresh(t, goodsSchema());
    EXPECT_FALSE(t.setFieldLength("IM_TOV", 10).isOk());
    EXPECT_FALSE(t.setConstraint("ART", QStringLiteral("(Art < 5)"), QString()).isOk());
}

TEST_F(TableTest, ASecondOpenInThisProcessIsRefused)
{
    const QString file = writeEmpty(goodsSchema());
    Table a(goodsSchema());
    Table b(goodsSchema());
    EXPECT_TRUE(a.setPath(file).isOk());
    EXPECT_TRUE(b.setPath(file).isOk());
    ASSERT_OK(a.open());
    EXPECT_FALSE(b.open().isOk());
    ASSERT_OK(a.close());
    EXPECT_OK(b.open());
}

TEST_F(TableTest, AnotherProcessCannotOpenWhileTheTableIsOpen)
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    ASSERT_FALSE(flock.isEmpty()) << "util-linux flock is needed";
    const QString file = writeEmpty(goodsSchema());
    Table t(goodsSchema());
    EXPECT_TRUE(t.setPath(file).isOk());
    ASSERT_OK(t.open());
    // flock -n exits 1 when it cannot take the lock.
    EXPECT_EQ(QProcess::execute(flock, {QStringLiteral("-n"), QStringLiteral("-s"), file, QStringLiteral("true")}), 1);
    ASSERT_OK(t.close());
    EXPECT_EQ(QProcess::execute(flock, {QStringLiteral("-n"), file, QStringLiteral("true")}), 0);

    // And the other way round: a table held by another process is refused. The holder says so
    // once it holds the lock, however long a loaded machine takes to start it.
    QProcess holder;
    holder.start(flock, {QStringLiteral("-n"), file, QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("echo held; exec sleep 60")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(holder.waitForReadyRead(60000)) << "the holder never took the lock";
    ASSERT_EQ(holder.readAllStandardOutput().trimmed(), QByteArray("held"));
    EXPECT_FALSE(t.open().isOk());
    holder.kill();
    holder.waitForFinished();
}

TEST_F(TableTest, EmptyNeedsExclusiveUse)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    appendGoods(t, 1, QStringLiteral("A"), 1);
    ASSERT_OK(t.close());
    t.setExclusive(false);
    ASSERT_OK(t.open());
    EXPECT_FALSE(t.empty().isOk());
    EXPECT_EQ(t.recordCount(), 1);
    ASSERT_OK(t.close());
    t.setExclusive(true);
    ASSERT_OK(t.open());
    ASSERT_OK(t.empty());
    ASSERT_OK(t.close());
    ASSERT_OK(t.open());
    EXPECT_EQ(t.recordCount(), 0);
}

// A file whose number or flag cannot be read is refused at open, naming the record, the field
// and the value: the file a table of this process has just written and closed, changed on disk
// since, as well as a copy of it that no table of this process has held.
TEST_F(TableTest, FileWithAnUnreadableNumberOrFlagIsRefusedAtOpen)
{
    struct Case
    {
        const TableSchema& schema;
        QByteArray field;
        int record; // from 1, of five
        QByteArray value;
        bool writtenHere;
    };
    const Case cases[] = {
        {goodsSchema(), "ART", 3, "12x4", true},
        {goodsSchema(), "ART", 3, "12x4", false},
        {goodsSchema(), "SUMMA", 1, "1.2.3", true},
        {goodsSchema(), "KOD_OTD", 5, "- 1", true},
        {goodsSchema(), "CENA_TOV", 4, "1e", false},
        {paramSchema(), "Z5", 2, "X", true},
        {paramSchema(), "TAX1", 4, "--5", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " = " + c.value.toStdString());
        const QString file = writeEmpty(c.schema, QStringLiteral("written%1.dbf").arg(++n));
        {
            Table writer(c.schema);
            EXPECT_TRUE(writer.setPath(file).isOk());
            ASSERT_OK(writer.open());
            for (int i = 0; i < 5; ++i) {
                ASSERT_OK(writer.append());
                ASSERT_OK(writer.post());
            }
            ASSERT_OK(writer.close());
        }
        QByteArray bytes = readBytes(file);
        DbfTable parsed;
        ASSERT_OK(readDbf(bytes, parsed));
        const DbfField& f = parsed.header.fields[parsed.header.fieldIndex(c.field)];
        const qsizetype at = parsed.header.headerLength() + qsizetype(c.record - 1) * parsed.header.recordLength() + f.offset;
        bytes.replace(at, f.length, c.value.rightJustified(f.length, ' '));
        const QString target = c.writtenHere ? file : path(QStringLiteral("copy%1.dbf").arg(n));
        writeBytes(target, bytes);

        Table t(c.schema);
        EXPECT_TRUE(t.setPath(target).isOk());
        const tw::Status s = t.open();
        EXPECT_EQ(s.message(), QStringLiteral("Таблица %1, запись %2: поле %3 содержит недопустимое значение \"%4\".")
                                   .arg(target)
                                   .arg(c.record)
                                   .arg(QString::fromLatin1(c.field), QString::fromLatin1(c.value)));
        EXPECT_FALSE(t.isOpen());
    }
}

TEST_F(TableTest, FileWhoseColumnHasTheWrongKindIsRefused)
{
    TableSchema wrong = goodsSchema();
    wrong.fields[0].kind = FieldKind::Text; // ART as text
    const QString file = writeEmpty(wrong);
    Table t(goodsSchema());
    EXPECT_TRUE(t.setPath(file).isOk());
    EXPECT_FALSE(t.open().isOk());
}

TEST_F(TableTest, OriginCaptions)
{
    EXPECT_EQ(originCaption(DataOrigin::None), QString());
    EXPECT_EQ(originCaption(DataOrigin::Ecr), QString::fromUtf8("(данные из ЭККА)"));
    EXPECT_EQ(originCaption(DataOrigin::Folder), QString::fromUtf8("(данные из папки)"));
    EXPECT_EQ(originCaption(DataOrigin::New), QString::fromUtf8("(новые данные)"));
    EXPECT_EQ(articleConstraintMessage(2000, true), QString::fromUtf8("Допустимое значение: 1 - 2000"));
}

// A grid paints and edits rows by index while the engine's cursor, state and pending edit stay.
TEST_F(TableTest, RowReadsLeaveTheCursorAndAPendingEditAlone)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    for (int art = 1; art <= 3; ++art)
        appendGoods(t, art, QStringLiteral("A%1").arg(art), art * 1.5);
    ASSERT_OK(t.setRecNo(2));
    ASSERT_OK(t.edit());
    ASSERT_OK(t.setText("IM_TOV", QStringLiteral("EDITED")));

    EXPECT_EQ(t.textAt(0, "im_tov"), QStringLiteral("A1"));
    EXPECT_EQ(t.bytesAt(2, "IM_TOV"), QByteArray("A3"));
    EXPECT_EQ(t.textAt(1, "IM_TOV"), QStringLiteral("EDITED")); // the row in edit reads as edited
    EXPECT_DOUBLE_EQ(t.numberAt(2, "CENA_TOV"), 4.5);
    EXPECT_EQ(t.displayTextAt(0, "CENA_TOV"), QStringLiteral("1,50"));
    EXPECT_EQ(t.editTextAt(2, "OSTATOK"), QStringLiteral("0,000"));
    EXPECT_EQ(t.valueAt(0, "KOD_OTD"), QVariant(1));
    EXPECT_FALSE(t.isBlankAt(0, "ART"));

    EXPECT_EQ(t.state(), Table::State::Edit);
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_FALSE(t.eof());
    EXPECT_FALSE(t.bof());
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("EDITED"));
    t.cancel();
    EXPECT_EQ(t.textAt(1, "IM_TOV"), QStringLiteral("A2"));
}

TEST_F(TableTest, RowsOutOfRangeReadBlankAndRefuseWrites)
{
    Table closed(goodsSchema());
    EXPECT_FALSE(closed.setTextAt(0, "IM_TOV", QStringLiteral("X")).isOk());
    EXPECT_TRUE(closed.textAt(0, "IM_TOV").isEmpty());

    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    appendGoods(t, 1, QStringLiteral("A"), 1);
    ASSERT_OK(t.append()); // a record being inserted is not a row yet
    for (const int row : {-1, 1, 2, std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(t.textAt(row, "IM_TOV").isEmpty()) << row;
        EXPECT_TRUE(t.isBlankAt(row, "ART")) << row;
        EXPECT_FALSE(t.valueAt(row, "ART").isValid()) << row;
        EXPECT_FALSE(t.setTextAt(row, "IM_TOV", QStringLiteral("X")).isOk()) << row;
    }
    EXPECT_FALSE(t.setTextAt(0, "NO_SUCH", QStringLiteral("X")).isOk());
    EXPECT_EQ(t.state(), Table::State::Insert);
    EXPECT_EQ(t.recordCount(), 1);
}

// A row write is checked as a cursor setter and post would check it, and a refused value leaves
// the row as it was.
TEST_F(TableTest, RowWritesAreCheckedLikeTheCursorSetters)
{
    Table t(deptSchema());
    openFresh(t, deptSchema());
    for (int dept = 1; dept <= 2; ++dept) {
        ASSERT_OK(t.append());
        ASSERT_OK(t.setInteger("K_OTD", dept));
        ASSERT_OK(t.setNumber("CENA_OTD", 10));
        ASSERT_OK(t.post());
    }
    ASSERT_OK(t.first());

    struct Case
    {
        const char* field;
        QVariant value;
        bool accepted;
        const char* messagePart;
    };
    const Case cases[] = {
        {"CENA_OTD", QStringLiteral("9999999.99"), true, ""},
        {"CENA_OTD", 10000000.0, false, "Допустимое значение цены:   0 - 9999999.99"},
        {"CENA_OTD", QStringLiteral("-0,01"), false, "Допустимое значение цены:   0 - 9999999.99"},
        {"CENA_OTD", QStringLiteral("12abc"), false, "недопустимое значение"},
        {"IM_OTD", QString(18, u'X'), false, "длиннее 17"},
        {"IM_OTD", QByteArray("\xd5\xeb\xb3\xe1"), true, ""},
        {"K_OTD", 40000, false, "не помещается"},
    };
    for (const Case& c : cases) {
        const QVariant before = t.valueAt(1, c.field);
        const tw::Status s = t.setValueAt(1, c.field, c.value);
        EXPECT_EQ(s.isOk(), c.accepted) << c.field << " " << c.value.toString().toStdString();
        if (c.accepted)
            continue;
        EXPECT_TRUE(s.message().contains(QString::fromUtf8(c.messagePart))) << s.message().toStdString();
        EXPECT_EQ(t.valueAt(1, c.field), before) << c.field;
    }
    EXPECT_EQ(t.textAt(1, "IM_OTD"), QString::fromUtf8("Хліб"));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(t.state(), Table::State::Browse);

    // Stored at once and written with the next flush.
    ASSERT_OK(t.close());
    ASSERT_OK(t.open());
    EXPECT_DOUBLE_EQ(t.numberAt(1, "CENA_OTD"), 9999999.99);
}

// A row whose stored value breaks a constraint set later cannot be written until it is mended,
// as editing it through the cursor could not be posted.
TEST_F(TableTest, RowWriteChecksTheWholeRecordAsPostDoes)
{
    Table t(goodsSchema());
    openOverTheArticleLimit(t);
    const tw::Status s = t.setTextAt(0, "IM_TOV", QStringLiteral("Y"));
    ASSERT_FALSE(s.isOk());
    EXPECT_EQ(s.message(), QString::fromUtf8("Допустимое значение артикула: 1 - 1000"));
    EXPECT_EQ(t.textAt(0, "IM_TOV"), QStringLiteral("X"));
    ASSERT_OK(t.setValueAt(0, "ART", 999));
    EXPECT_OK(t.setTextAt(0, "IM_TOV", QStringLiteral("Y")));
}

// Writing the row in edit joins its pending edit; writing another row leaves that edit alone.
TEST_F(TableTest, RowWritesAndThePendingEdit)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    appendGoods(t, 1, QStringLiteral("A"), 1);
    appendGoods(t, 2, QStringLiteral("B"), 2);
    ASSERT_OK(t.first());
    ASSERT_OK(t.edit());
    ASSERT_OK(t.setText("IM_TOV", QStringLiteral("PENDING")));

    ASSERT_OK(t.setTextAt(1, "IM_TOV", QStringLiteral("OTHER")));
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("PENDING"));
    EXPECT_EQ(t.state(), Table::State::Edit);

    ASSERT_OK(t.setTextAt(0, "CENA_TOV", QStringLiteral("7,5")));
    EXPECT_DOUBLE_EQ(t.asNumber("CENA_TOV"), 7.5);
    t.cancel();
    EXPECT_DOUBLE_EQ(t.numberAt(0, "CENA_TOV"), 1);
    EXPECT_EQ(t.textAt(0, "IM_TOV"), QStringLiteral("A"));

    ASSERT_OK(t.edit());
    ASSERT_OK(t.setTextAt(0, "CENA_TOV", QStringLiteral("7,5")));
    ASSERT_OK(t.post());
    EXPECT_DOUBLE_EQ(t.numberAt(0, "CENA_TOV"), 7.5);
    EXPECT_EQ(t.textAt(1, "IM_TOV"), QStringLiteral("OTHER"));
}

// Rows the grids add and delete: a record of defaults goes in at its place, the cursor stays on
// the record it was on, and the file holds the rows in their order after a flush.
TEST_F(TableTest, RowsInsertedAndRemovedInPlaceKeepTheCursorOnItsRecord)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    ASSERT_OK(t.insertAt(0)); // into an empty table: the new record is current
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(t.asInteger("KOD_OTD"), 1) << "the field defaults";
    ASSERT_OK(t.removeAt(0));
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_TRUE(t.eof());

    for (int art = 1; art <= 3; ++art)
        appendGoods(t, art, QStringLiteral("A%1").arg(art), art);
    ASSERT_OK(t.setRecNo(2)); // on A2
    ASSERT_OK(t.insertAt(1));
    ASSERT_OK(t.setTextAt(1, "IM_TOV", QStringLiteral("NEW")));
    ASSERT_OK(t.insertAt(4)); // at the end
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("A2"));
    EXPECT_EQ(t.recNo(), 3);
    const QStringList order = {QStringLiteral("A1"), QStringLiteral("NEW"), QStringLiteral("A2"), QStringLiteral("A3"),
                               QString()};
    ASSERT_EQ(t.recordCount(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(t.textAt(row, "IM_TOV"), order[row]) << row;
    EXPECT_DOUBLE_EQ(t.numberAt(4, "OSTATOK"), 0);

    ASSERT_OK(t.removeAt(2)); // the current record: the cursor goes on to the next one
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("A3"));
    ASSERT_OK(t.removeAt(0)); // before the cursor
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("A3"));
    ASSERT_OK(t.removeAt(2)); // the last one, not the cursor's
    ASSERT_OK(t.removeAt(1)); // the current and last: the cursor goes back
    EXPECT_EQ(t.asText("IM_TOV"), QStringLiteral("NEW"));
    EXPECT_FALSE(t.eof());

    for (const int row : {-1, 2})
        EXPECT_FALSE(t.insertAt(row).isOk()) << row;
    for (const int row : {-1, 1})
        EXPECT_FALSE(t.removeAt(row).isOk()) << row;
    ASSERT_OK(t.edit()); // the cursor's pending edit is not moved under it
    EXPECT_FALSE(t.insertAt(0).isOk());
    EXPECT_FALSE(t.removeAt(0).isOk());
    t.cancel();

    ASSERT_OK(t.flush());
    Table reread(goodsSchema());
    ASSERT_OK(t.close());
    EXPECT_TRUE(reread.setPath(t.path()).isOk());
    ASSERT_OK(reread.open());
    ASSERT_EQ(reread.recordCount(), 1);
    EXPECT_EQ(reread.textAt(0, "IM_TOV"), QStringLiteral("NEW"));
}

// A save writes what a table holds elsewhere without flushing or closing it: the content is the
// file the next flush writes, byte for byte, changes not yet flushed included; the table stays
// open on its record with its changes still to be flushed.
TEST_F(TableTest, FileContentIsWhatTheNextFlushWrites)
{
    Table t(goodsSchema());
    openFresh(t, goodsSchema());
    appendGoods(t, 1, QStringLiteral("Хліб"), 5);
    appendGoods(t, 2, QStringLiteral("Сіль"), 3);
    ASSERT_OK(t.flush());
    ASSERT_OK(t.setTextAt(0, "IM_TOV", QStringLiteral("Батон")));
    ASSERT_OK(t.setRecNo(2));

    const QByteArray content = t.fileContent();
    DbfTable read;
    ASSERT_TRUE(readDbf(content, read).isOk());
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(fromCp1251(read.records[0].mid(read.header.fields[read.header.fieldIndex("IM_TOV")].offset, 5)),
              QStringLiteral("Батон"));
    EXPECT_NE(readBytes(t.path()), content); // the working file has not been written
    EXPECT_EQ(t.recNo(), 2);

    ASSERT_OK(t.flush());
    EXPECT_EQ(readBytes(t.path()), content);

    Table closed(goodsSchema());
    EXPECT_TRUE(closed.fileContent().isEmpty());
}

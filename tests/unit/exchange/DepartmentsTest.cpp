/*
 * Drives the department exchange end to end over the fixture's scripted port. Records built by
 * record() become the register's department table. readDepartments fills the working dept table,
 * and writeDepartments sends KKK60 commands and then compares the register's read-back with what
 * was sent. Each test first sets the session configuration and port input, then runs a read, a
 * write or both. It then checks the working table, the diagnostics panel, the status text and the
 * operator questions or messages. The parameterized suite feeds prices the table rejects and
 * checks that reads and verifications report them per department.
 */
#include "exchange/goods/DeptRecord.h"
#include "exchange/goods/DeptVerification.h"
#include "exchange/goods/ReadDepartments.h"
#include "exchange/goods/WriteDepartments.h"
#include "GoodsDeptFixture.h"
#include "QtPrinters.h"
#include "resources/ExchangeTexts.h"

using namespace tw;
using namespace tw::exchange;

// Departments read and written over the scripted register (DEP_QNT 3, names of 4, tax codes
// А Б В Г).
class DepartmentsTest : public tw::test::GoodsDeptFixture
{
protected:
    // Builds one record in the register's byte layout: the name padded with NULs or cut to
    // depNameLen, one flag byte, a little-endian 4-byte price only under option 7, then the 6-byte
    // sold sum and 4 zero bytes. Under option 5 it adds a zero 6-byte amount and 4 more zero
    // bytes. With names of 4 and no options a record is 4 + 1 + 6 + 4 = 15 bytes, as
    // ReadWithoutOption7KeepsPriceZero asserts.
    QByteArray record(const QByteArray& name, quint8 flags, qint32 price, qint64 sold) const
    {
        const link::EcrConfigRecord& c = session->state.EcrConfig;
        QByteArray r = name.leftJustified(c.depNameLen, '\0', true) + char(flags);
        // The optional blocks follow the decoder's order: price before the sold sum, and the
        // option 5 block after it, matching the offsets DeptRecordTest checks.
        if (c.option(7))
            r += tw::test::le32(price);
        r += tw::test::le48(sold) + QByteArray(4, '\0');
        if (c.option(5))
            r += tw::test::le48(0) + QByteArray(4, '\0');
        return r;
    }
    store::Table& dept() { return session->tables.dept(); }
    // Keeps only the department commands from everything written, in send order, and drops each
    // write's last byte so expectations are written without the line terminator.
    QList<QByteArray> deptLines() const
    {
        QList<QByteArray> lines;
        for (const QByteArray& w : port.writes()) {
            if (w.startsWith("KKK60"))
                lines.append(w.chopped(1));
        }
        return lines;
    }
};

TEST_F(DepartmentsTest, ReadAll)
{
    session->state.EcrConfig.options = 0x80; // OPTION_7
    // Flag 0x12 decodes as tax index 2 with the single-sale mark, price 1000 as 10.00 and sold
    // 74565 as 745.65. The third record's flag 0x03 picks index 3, and its empty name still yields
    // a record numbered 3.
    deptTable = record("AB", 0x12, 1000, 74565) + record("\x60", 0x00, 0, 0) + record("", 0x03, 5, 1);
    readDepartments(*session);
    ASSERT_EQ(dept().recordCount(), 3);
    ASSERT_TRUE(dept().first());
    EXPECT_EQ(dept().asInteger("K_OTD"), 1);
    EXPECT_EQ(dept().asBytes("IM_OTD"), QByteArray("AB"));
    EXPECT_EQ(dept().asBytes("F_NLG"), QByteArray("\xC2"));
    EXPECT_EQ(dept().asText("F_ODIN"), QStringLiteral("+"));
    EXPECT_DOUBLE_EQ(dept().asNumber("CENA_OTD"), 10.0);
    EXPECT_DOUBLE_EQ(dept().asNumber("SUM_PROD"), 745.65);
    ASSERT_TRUE(dept().next());
    EXPECT_EQ(dept().asBytes("IM_OTD"), QByteArray("\xC0"));
    ASSERT_TRUE(dept().next());
    EXPECT_EQ(dept().asInteger("K_OTD"), 3);
    EXPECT_EQ(dept().asBytes("F_NLG"), QByteArray("\xC3"));
    // A complete read sets the success status and captions the data as coming from the register.
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kDeptReadOk);
    EXPECT_EQ(session->window.operations.deptOriginCaption, QString::fromUtf8("(данные из ЭККА)"));
    // The read request itself must be among the bytes written to the port.
    EXPECT_TRUE(port.written().contains("K920=47163=\r"));
}

TEST_F(DepartmentsTest, ReadWithoutOption7KeepsPriceZero)
{
    // With options left at zero the price field is absent, so each record is 15 bytes and CENA_OTD
    // keeps its default of zero.
    deptTable = record("AB", 0, 0, 0) + record("CD", 0, 0, 0) + record("EF", 0, 0, 0);
    ASSERT_EQ(deptTable.size(), 3 * 15);
    EXPECT_TRUE(readDepartmentTable(*session));
    ASSERT_EQ(dept().recordCount(), 3);
    EXPECT_DOUBLE_EQ(dept().asNumber("CENA_OTD"), 0.0);
}

TEST_F(DepartmentsTest, SilentRegisterLeavesTableEmpty)
{
    // Clearing the write hook and the queued input leaves the port with no reply, so the exchange
    // cannot succeed.
    port.setWriteHook({});
    port.clearInput();
    readDepartments(*session);
    // Exactly one question is shown, carrying the exchange's caption. The table stays empty and
    // the status reports errors instead of success.
    ASSERT_EQ(op.questions.size(), 1);
    EXPECT_EQ(op.questions[0].first, QString::fromUtf8("Read920 - обмен данными с ЭККА"));
    EXPECT_EQ(dept().recordCount(), 0);
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kDeptReadErrors);
}

TEST_F(DepartmentsTest, OverwriteQuestion)
{
    // An already open working table means the read would replace what is shown, so the read asks
    // first; only the question text is checked.
    ASSERT_TRUE(session->tables.openWorking(dept()));
    readDepartments(*session);
    ASSERT_EQ(op.questions.size(), 1);
    EXPECT_EQ(op.questions[0].second, QString::fromUtf8(
        "   Отображаемые данные об отделах\rбудут перекрыты считываемыми данными!\r\r             Продолжить?"));
}

TEST_F(DepartmentsTest, WriteAndVerify)
{
    session->state.EcrConfig.options = 0x80;
    // Department 2 has a nonzero sold sum, which limits which of its fields are rewritten.
    deptTable = record("AB", 0x01, 1000, 0) + record("X", 0x00, 0, 500) + record("CD", 0x00, 250, 0);
    readDepartments(*session);
    ASSERT_EQ(dept().recordCount(), 3);
    // Department 3 gets a blank tax code and a lowercase name with a trailing space before the
    // write.
    ASSERT_TRUE(dept().setRecNo(3));
    ASSERT_TRUE(dept().edit());
    ASSERT_TRUE(dept().setBytes("F_NLG", " "));
    ASSERT_TRUE(dept().setBytes("IM_OTD", "cd "));
    ASSERT_TRUE(dept().post());
    // The port input is reset and one CR is queued for the write exchange; the read-back after it
    // is served from deptTable.
    port.clearInput();
    port.send("\r");
    writeDepartments(*session);
    // A department's number is the count of '=' after the command code. Department 2 has sales, so
    // only its 602 and 604 commands are sent. For the last department the command just before 601
    // ends with '=' instead of '=X'.
    EXPECT_EQ(deptLines(), (QList<QByteArray>{
                               "KKK603=2=X", "KKK602=1000=X", "KKK604=0=X", "KKK601=3435=X", // department 1
                               "KKK602==0=X", "KKK604==0=X",                                  // 2 has sales
                               "KKK603===1=X", "KKK602===250=X", "KKK604===0=", "KKK601===3637=X",
                           }));
    ASSERT_TRUE(dept().setRecNo(3));
    EXPECT_EQ(dept().asBytes("F_NLG"), QByteArray("\xC0")); // blank stored as the first code
    // Streaming the panel lines makes a failed expectation show what the verification reported.
    EXPECT_FALSE(session->window.diagnostics.errors.departmentsFailed) << session->window.diagnostics.departmentsPanel.lines.join(u'|').toStdString();
    // A clean verification leaves only the success line and the end mark.
    EXPECT_EQ(session->window.diagnostics.departmentsPanel.lines,
              (QStringList{QString::fromUtf8("Данные об отделах успешно записаны в ЭККА"), QStringLiteral("-------")}));
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kDeptWriteOk);
}

TEST_F(DepartmentsTest, WriteFindsDifferences)
{
    // Without option 7 only the 603 and 601 commands are sent for each department.
    deptTable = record("AB", 0x00, 0, 0) + record("CD", 0x00, 0, 0) + record("EF", 0x00, 0, 0);
    readDepartments(*session);
    // Department 2 is edited, but deptTable, which serves the read-back, still holds CD and no
    // single-sale flag, so verification finds two differences.
    ASSERT_TRUE(dept().setRecNo(2));
    ASSERT_TRUE(dept().edit());
    ASSERT_TRUE(dept().setBytes("IM_OTD", "ZZ"));
    ASSERT_TRUE(dept().setBytes("F_ODIN", "+"));
    ASSERT_TRUE(dept().post());
    port.clearInput();
    port.send("\r");
    writeDepartments(*session);
    // Flag 0 maps to tax group 1, so department 1's first command carries 1.
    EXPECT_EQ(deptLines().first(), QByteArray("KKK603=1=X"));
    // Departments 1 and 2 each sent 603 and 601 first, so index 4 is department 3's 603 line.
    EXPECT_EQ(deptLines().at(4), QByteArray("KKK603===1=")); // last department without OPTION_7
    EXPECT_TRUE(session->window.diagnostics.errors.departmentsFailed);
    EXPECT_TRUE(session->window.diagnostics.departmentsPanel.inFront);
    // Each differing field gets its own block ending in a blank line, then the end mark follows.
    // The name block puts the two values on separate lines, while the single-sale block puts them
    // on one line.
    EXPECT_EQ(session->window.diagnostics.departmentsPanel.lines,
              (QStringList{QString::fromUtf8("№ отд. = 2"), QString::fromUtf8("Ошибка записи \"Наименование отдела\""),
                           QString::fromUtf8("Заданное значение = ZZ"), QString::fromUtf8("Значение в ЭККА   = CD"),
                           QStringLiteral(" "), QString::fromUtf8("№ отд. = 2"),
                           QString::fromUtf8("Ошибка записи \"1-я продажа\""),
                           QString::fromUtf8("Заданное значение = +   Значение в ЭККА = "), QStringLiteral(" "),
                           QStringLiteral("-------")}));
    ASSERT_TRUE(dept().setRecNo(2));
    // Only the department with differences carries the ERR mark; the others keep it empty.
    EXPECT_EQ(dept().asText("ERR"), QStringLiteral("^"));
    ASSERT_TRUE(dept().setRecNo(1));
    EXPECT_EQ(dept().asText("ERR"), QString());
}

TEST(DeptDiagnosticsTest, EveryLineKind)
{
    // A price difference for department 4 yields four lines: the number, the field caption, both
    // values on one line and a blank separator.
    const QStringList price = deptDiagnosticsLines({1, 4, DeptField::Price, QStringLiteral("10"), QStringLiteral("0")});
    EXPECT_EQ(price, (QStringList{QString::fromUtf8("№ отд. = 4"), QString::fromUtf8("Ошибка записи \"Цена\""),
                                  QString::fromUtf8("Заданное значение = 10   Значение в ЭККА = 0"), QStringLiteral(" ")}));
    // Only the caption line depends on the field, so just the second line is checked for the
    // others.
    EXPECT_EQ(deptDiagnosticsLines({1, 4, DeptField::Number, {}, {}})[1], QString::fromUtf8("Ошибка записи \"№ отд.\""));
    EXPECT_EQ(deptDiagnosticsLines({1, 4, DeptField::TaxGroup, {}, {}})[1],
              QString::fromUtf8("Ошибка записи \"Налоговая группа\""));
}

TEST_F(DepartmentsTest, WriteRefusals)
{
    // With no link speed the write is refused first. With a speed but no department data it is
    // refused for lack of data. Exactly two messages show that neither call went further.
    session->state.EcrSpeed.clear();
    writeDepartments(*session);
    session->state.EcrSpeed = QStringLiteral("9600");
    writeDepartments(*session);
    ASSERT_EQ(op.messages.size(), 2);
    EXPECT_EQ(op.messages[0].second, QString::fromUtf8("Прежде чем записать в ЭККА данные\rустановите с ЭККА связь"));
    EXPECT_EQ(op.messages[1].second, QString::fromUtf8("Нет данных для записи"));
}

// Prices the department table refuses: below zero (CENA_OTD's constraint) and wider than the
// field. The department keeps its place, with the price at its default, and the read says so.
class DeptRefusedPriceTest : public DepartmentsTest, public ::testing::WithParamInterface<qint32>
{
};

// GetParam supplies the refused price for department 2 only; its neighbours' prices show the read
// went on past it.
TEST_P(DeptRefusedPriceTest, ReadKeepsThePlaceAndListsTheDepartment)
{
    session->state.EcrConfig.options = 0x80; // OPTION_7
    deptTable = record("AB", 0x00, 100, 0) + record("CD", 0x00, GetParam(), 0) + record("EF", 0x00, 300, 0);
    readDepartments(*session);
    ASSERT_EQ(dept().recordCount(), 3);
    ASSERT_TRUE(dept().setRecNo(2));
    EXPECT_EQ(dept().asInteger("K_OTD"), 2);
    EXPECT_EQ(dept().asBytes("IM_OTD"), QByteArray("CD"));
    // The refused price leaves the default of zero, while department 3's 300 is stored as 3.00.
    EXPECT_DOUBLE_EQ(dept().asNumber("CENA_OTD"), 0.0);
    ASSERT_TRUE(dept().setRecNo(3));
    EXPECT_DOUBLE_EQ(dept().asNumber("CENA_OTD"), 3.0);
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kDeptReadErrors);

    const exchange::DiagnosticsPanel& memo = session->window.diagnostics.departmentsPanel;
    EXPECT_TRUE(memo.inFront);
    // The panel holds five lines: the number, kValueNotStored, a non-empty detail whose wording is
    // not fixed here, a blank separator and the end mark.
    ASSERT_EQ(memo.lines.size(), 5) << memo.lines.join(u'|').toStdString();
    EXPECT_EQ(memo.lines[0], QString::fromUtf8("№ отд. = 2"));
    EXPECT_EQ(memo.lines[1], texts::gd::kValueNotStored);
    EXPECT_FALSE(memo.lines[2].trimmed().isEmpty());
    EXPECT_EQ(memo.lines[3], QStringLiteral(" "));
    EXPECT_EQ(memo.lines[4], texts::gd::kMemoEnd);
}

// The register returns, on the read-back, a price the table cannot hold: the verification
// names the department and why, instead of comparing the price the table could not keep.
TEST_P(DeptRefusedPriceTest, VerificationListsTheReadBackItCouldNotStore)
{
    session->state.EcrConfig.options = 0x80;
    // The first read stores valid prices. Replacing deptTable afterwards changes only what the
    // read-back after the write returns.
    deptTable = record("AB", 0x00, 100, 0) + record("CD", 0x00, 200, 0) + record("EF", 0x00, 300, 0);
    readDepartments(*session);
    deptTable = record("AB", 0x00, 100, 0) + record("CD", 0x00, GetParam(), 0) + record("EF", 0x00, 300, 0);
    port.clearInput();
    port.send("\r");
    writeDepartments(*session);

    EXPECT_TRUE(session->window.diagnostics.errors.departmentsFailed);
    const QStringList& lines = session->window.diagnostics.departmentsPanel.lines;
    ASSERT_EQ(lines.size(), 5) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QString::fromUtf8("№ отд. = 2"));
    EXPECT_EQ(lines[1], texts::gd::kValueNotStored);
    // No price mismatch is reported, because the refused value never reached the table to be
    // compared.
    EXPECT_FALSE(lines.contains(texts::gd::kDeptPriceError));
    QStringList marks;
    // ERR marks are collected for all three departments so the single mark can be checked by
    // position.
    for (int recNo = 1; recNo <= 3; ++recNo) {
        ASSERT_TRUE(dept().setRecNo(recNo));
        marks << dept().asText("ERR");
    }
    EXPECT_EQ(marks, (QStringList{QString(), QStringLiteral("^"), QString()}));
}

// -500 breaks CENA_OTD's lower bound, and two billion does not fit the field's width.
INSTANTIATE_TEST_SUITE_P(BelowZeroAndTooWide, DeptRefusedPriceTest, ::testing::Values(-500, 2'000'000'000));

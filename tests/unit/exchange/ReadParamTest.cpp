/*
 * Tests how register parameters, messages and cashiers are read into the working tables and window
 * fields, and written back and verified, against the scripted fake ecr of ParamFixture. ecr
 * answers each command prefix with a framed payload. The fixture constructor sets the register
 * configuration and a default answer for each command; a test re-registers a prefix to change that
 * answer. Tests then call the read and write functions and check the fields, table rows, commands
 * sent (ecr.sent) and diagnostics memos. A parameterized suite repeats the refused-value check
 * over four tables.
 */
#include <gtest/gtest.h>

#include "exchange/params/CashierReader.h"
#include "exchange/params/MessageReader.h"
#include "exchange/params/ParamDiagnostics.h"
#include "exchange/params/ParamReader.h"
#include "exchange/params/ParamVerification.h"
#include "exchange/params/ParamWriter.h"
#include "link/EcrCharset.h"
#include "link/EcrExchange.h"
#include "ParamFixture.h"
#include "resources/ExchangeTexts.h"
#include "resources/FactoryTexts.h"
#include "resources/ParamTexts.h"
#include "store/CodePages.h"
#include "store/DecimalSeparator.h"

using namespace tw::exchange;
using namespace tw::test::param;

namespace {

// Encodes the text to cp1251 and then to the register charset, and pads it with spaces to the
// width. Longer text is not cut. For example, "IVAN" at width 8 gives "IVAN" plus four spaces.
QByteArray ecrText(const QString& text, int width)
{
    return tw::link::textToEcr(tw::store::toCp1251(text)).leftJustified(width, ' ');
}

class ReadParamTest : public testing::Test, protected ParamFixture
{
protected:
    ReadParamTest()
    {
        // A comma separator makes the reads render rates as "20,00".
        tw::store::setDecimalSeparator(QLatin1Char(','));
        auto& c = config();
        c.present = true;
        c.options = 0x31; // OPTION_0, OPTION_4, OPTION_5: E = 166
        c.taxQnt = 5;
        c.paymentQnt = 4;
        c.cashiersQnt = 2;
        c.cashierNameLen = 8;
        c.initialStrQnt = 2;
        c.initialLen = 10;
        c.regStrQnt = 1;
        c.regStrLen = 10;
        c.finalQnt = 2;
        c.finalStrQnt = 2;
        c.finalLen = 10;
        session->state.EcrVersion = QStringLiteral("!52-09!"); // levy, not extended
        // The 166 zero bytes match the size E stated for these options.
        ecr.answer("K926=", framed(QByteArray(166, '\0')));
        ecr.answer("K923=", framed(parameters()));
        ecr.answer("922=", framed(messages()));
        ecr.answer("K918=47163=259=", framed(QByteArray("\x39\x30\x00\x01\x00\x00", 6)));
        ecr.answer("K921=", framed(cashiers()));
    }

    // Builds the 43-byte parameters block. Rates and the discount are 16-bit values in hundredths.
    QByteArray parameters(quint8 status = 0x27) const // 0x27: no report owed
    {
        QByteArray p(43, '\0');
        p[0] = char(status);
        p[2] = char(0x40 | 0x02); // levy kind, printer off
        p[5] = char(0x02 | 0x20); // header line 2 and final messages double height
        p[6] = char(0x02);        // final message 2 active
        p[7] = 2;
        // The discount of 250 is shown as "2,50" and stored unchanged as SKID_TAX.
        putInt16(p, 15, 250);
        putInt16(p, 17, 0);
        // The rates 2000, 750 and -150 are read as "20,00", "7,50" and "-1,50", with TAX3 stored
        // as -1.5.
        putInt16(p, 19, 2000);
        putInt16(p, 21, 750);
        putInt16(p, 23, -150);
        // The 100 is read as levyRate1 "1,00".
        putInt16(p, 35, 100);
        return p;
    }
    // Seven lines of 10 bytes: two header lines, one registration line, and two final messages of
    // two lines each. This follows the initial, reg and final counts set in the constructor.
    static QByteArray messages()
    {
        // The raw "N^ 5" comes back from the read as "№ 5".
        QByteArray m = ecrText(QStringLiteral("МАГАЗИН"), 10) + QByteArray("N^ 5").leftJustified(10, ' ');
        QByteArray reg = ecrText(QStringLiteral("ПН"), 10);
        // Puts a zero byte inside the padded line; the read still yields "ПН".
        reg[4] = '\0';
        m += reg;
        for (const char* line : {"A1", "A2", "B1", "B2"})
            m += ecrText(QString::fromLatin1(line), 10);
        return m;
    }
    static QByteArray cashiers()
    {
        QByteArray records;
        for (const char* name : {"IVAN", "OLGA"})
            records += ecrText(QString::fromLatin1(name), 8) + QByteArray(78, '\0'); // L = 8 + 6 + 48 + 24 (OPTION_5)
        return records;
    }
};

TEST_F(ReadParamTest, ParametersFillTableAndFields)
{
    ASSERT_TRUE(readMessages(*session));
    ASSERT_TRUE(readParametersAndTaxes(*session));
    const ParamFields& f = session->window.params;
    EXPECT_EQ(f.taxKind, 2);
    EXPECT_TRUE(session->window.link.levyRateFieldsEnabled);
    EXPECT_TRUE(f.printerOff);
    EXPECT_TRUE(f.shortReceiptInterval);
    EXPECT_EQ(f.vatRate1, QStringLiteral("20,00"));
    EXPECT_EQ(f.vatRate2, QStringLiteral("7,50"));
    EXPECT_EQ(f.vatRate3, QStringLiteral("-1,50"));
    EXPECT_EQ(f.levyRate1, QStringLiteral("1,00"));
    EXPECT_EQ(f.discountRate, QStringLiteral("2,50"));
    EXPECT_EQ(f.cashierCount, QStringLiteral("2"));
    EXPECT_TRUE(session->window.link.extendedControlsVisible); // "52-09" is extended firmware as well
    EXPECT_EQ(session->window.link.barcodeWidth.text, QStringLiteral("13 разрядов"));
    // No own service code: no 918 for the code, the default code shown.
    EXPECT_TRUE(ecr.sent("K918=47163=256=").isEmpty());
    EXPECT_EQ(f.serviceCode, QStringLiteral("58064"));
    EXPECT_EQ(session->window.operations.paramsOriginCaption, QStringLiteral("(данные из ЭККА)"));

    auto& param = session->tables.param();
    EXPECT_EQ(param.recordCount(), 1);
    EXPECT_DOUBLE_EQ(param.asNumber("TAX3"), -1.5);
    EXPECT_EQ(param.asInteger("SKID_TAX"), 250);
    EXPECT_EQ(param.asInteger("NKONS"), 2);
    EXPECT_EQ(param.asInteger("KOD_PAROL"), 58064);

    // Double-height and active marks in the messages table.
    auto& mesg = session->tables.mesg();
    QStringList marks;
    for (bool more = mesg.first().isOk(); more && !mesg.eof(); more = mesg.next().isOk())
        marks << mesg.asText("H_MSG") + QLatin1Char('/') + mesg.asText("ON_OFF");
    EXPECT_EQ(marks, (QStringList{QStringLiteral("/"), QStringLiteral("v/"), QStringLiteral("/"), QStringLiteral("v/"),
                                  QStringLiteral("v/"), QStringLiteral("v/v"), QStringLiteral("v/v")}));
}

TEST_F(ReadParamTest, OwnServiceCodeIsRead)
{
    QByteArray block(16, '\0');
    block[0] = char(0x39);
    block[1] = char(0x30); // 12345
    // With status 0x40 the reader asks for the service code block, and the code shown comes from
    // that block's first bytes.
    ecr.answer("K923=", framed(parameters(0x40)));
    ecr.answer("K918=47163=256=272=", framed(block));
    ASSERT_TRUE(readParametersAndTaxes(*session));
    EXPECT_EQ(session->window.params.serviceCode, QStringLiteral("12345"));
}

TEST_F(ReadParamTest, ParameterRepliesTooShortAreAskedAgainUntilTheOperatorStops)
{
    const struct
    {
        int payload;
        bool accepted;
    } cases[] = {{32, true}, {31, false}}; // counts 36 and 35
    for (const auto& c : cases) {
        // Clearing the command log makes the sent counts apply to this case alone.
        ecr.commands.clear();
        ecr.answer("K923=", framed(parameters().left(c.payload)));
        EXPECT_EQ(readParametersAndTaxes(*session), c.accepted) << c.payload;
        // A rejected reply is asked again up to the exchange's limit, and then the read returns
        // false.
        EXPECT_EQ(ecr.sent("K923=").size(), c.accepted ? 1 : tw::link::EcrExchange::MaxUnacceptableReplies)
            << c.payload;
    }
}

TEST_F(ReadParamTest, MessagesFollowTheBlock)
{
    ASSERT_TRUE(readMessages(*session));
    auto& mesg = session->tables.mesg();
    QStringList rows;
    for (bool more = mesg.first().isOk(); more && !mesg.eof(); more = mesg.next().isOk())
        rows << mesg.asText("T_MSG") + QString::number(mesg.asInteger("N_MSG")) + QLatin1Char('/') +
                    QString::number(mesg.asInteger("N_STR")) + QLatin1Char(':') + mesg.asText("MESG");
    // Rows come out in block order: headers S, registration R, then final messages F with their
    // line numbers.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("S1/1:МАГАЗИН"), QStringLiteral("S2/1:№ 5"), QStringLiteral("R1/1:ПН"),
                                 QStringLiteral("F1/1:A1"), QStringLiteral("F1/2:A2"), QStringLiteral("F2/1:B1"),
                                 QStringLiteral("F2/2:B2")}));
    EXPECT_EQ(ecr.sent("KKK922=47163=").size(), 1);
}

TEST_F(ReadParamTest, CashiersWithTheirPasswords)
{
    ASSERT_TRUE(readCashiers(*session));
    auto& t = session->tables.cashiers();
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.asText("NAME"), QStringLiteral("IVAN"));
    // The first cashier gets the same value in PASSWORD and OLDPSW. The max caption follows
    // cashiersQnt 2.
    EXPECT_EQ(t.asInteger("PASSWORD"), 12345);
    EXPECT_EQ(t.asInteger("OLDPSW"), 12345);
    ASSERT_TRUE(t.next().isOk());
    EXPECT_EQ(t.asText("NAME"), QStringLiteral("OLGA"));
    EXPECT_EQ(t.asInteger("PASSWORD"), 1);
    EXPECT_EQ(session->window.params.cashiersMaxCaption, QStringLiteral("Max-допустимое кол-во: 2"));
    EXPECT_EQ(ecr.sent("K918=47163=259=265=").size(), 1);
}

TEST_F(ReadParamTest, ReadParamSumsUpInTheStatusLine)
{
    EXPECT_TRUE(readParameters(*session));
    EXPECT_EQ(session->window.link.frame.statusText, param_texts::ParamsReadOk);
    EXPECT_TRUE(session->window.params.loaded);
    EXPECT_FALSE(session->supervisor.suspended());

    // Cashier records that never come: the operator stops, and only the cashiers are listed.
    ecr.answer("K921=", "\r");
    EXPECT_FALSE(readParameters(*session));
    // The status lists only the failed part after the error head.
    EXPECT_EQ(session->window.link.frame.statusText, param_texts::ReadErrorsHead + param_texts::PartCashiers);
}

TEST_F(ReadParamTest, WritingBackWhatWasReadFindsNoDifference)
{
    ASSERT_TRUE(readParameters(*session));
    // Clears the log so only the write's commands are counted.
    ecr.commands.clear();
    EXPECT_TRUE(writeParameters(*session));
    // Header and rates unchanged: neither is sent.
    EXPECT_TRUE(ecr.sent("KK605=").isEmpty());
    EXPECT_TRUE(ecr.sent("KK607=").isEmpty());
    EXPECT_EQ(ecr.sent("KK402=").size(), 1); // final message 2 active
    EXPECT_EQ(ecr.sent("KK610=").size(), 4);
    // The service code is sent twice and kept as ServiceCodeSuffix for later commands.
    EXPECT_EQ(ecr.sent("KK699=").value(0), QByteArray("KK699=58064=58064="));
    EXPECT_EQ(session->state.ServiceCodeSuffix, QByteArray("58064="));
    EXPECT_EQ(ecr.sent("KK302=").value(0), QByteArray("KK302=1=1=1="));
    const auto& v = session->window;
    EXPECT_EQ(v.diagnostics.parametersPanel.lines, (QStringList{param_texts::ParamsWrittenOk, param_texts::SummaryEnd}));
    EXPECT_EQ(v.diagnostics.listsPanel.lines, (QStringList{param_texts::CashiersWrittenOk, param_texts::SummaryEnd}));
    EXPECT_EQ(v.link.frame.statusText, param_texts::AllWrittenOk);
    EXPECT_FALSE(v.link.frame.progress.visible);
    EXPECT_FALSE(session->supervisor.suspended());
}

TEST_F(ReadParamTest, ARateTheRegisterDidNotTakeIsListed)
{
    ASSERT_TRUE(readParameters(*session));
    // The fake still answers K923 with 20,00, so the read-back after the write shows the rate was
    // not taken.
    session->window.params.vatRate1 = QStringLiteral("18,00"); // register keeps 20,00
    EXPECT_FALSE(writeParameters(*session));
    // All rates go out in hundredths, with the changed one as 1800.
    EXPECT_EQ(ecr.sent("KK607=").value(0), QByteArray("KK607=1800=750=-150=0=100=0=0=0="));
    const QStringList& memo = session->window.diagnostics.parametersPanel.lines;
    EXPECT_EQ(memo, (QStringList{QStringLiteral("Ошибка записи параметра \"Ставка НДС по А-группе\""),
                                 QStringLiteral("  Заданное значение = 18,00   Значение в ЭККА = 20"),
                                 QStringLiteral("---"), param_texts::SummaryEnd}));
    EXPECT_TRUE(session->window.diagnostics.errors.parametersFailed);
    EXPECT_TRUE(session->window.diagnostics.parametersPanel.inFront);
}

TEST_F(ReadParamTest, ChangedRatesWithReport501OwedAndDeclinedAreNotWritten)
{
    ASSERT_TRUE(readParameters(*session));
    session->state.EcrModel = QStringLiteral("600.04");
    // With this model and an owed report, changing a rate makes the writer ask first. Declining
    // keeps KK607 from being sent, and the memo explains why.
    ecr.answer("K923=", framed(parameters(0x3E))); // bit 0 clear: 501 owed
    session->window.params.vatRate2 = QStringLiteral("5,00");
    op.answerYesNo({false});
    EXPECT_FALSE(writeParameters(*session));
    EXPECT_TRUE(ecr.sent("KK607=").isEmpty());
    const QStringList& memo = session->window.diagnostics.parametersPanel.lines;
    ASSERT_GE(memo.size(), 5);
    EXPECT_EQ(memo.mid(0, 5), (QStringList{QStringLiteral("Изменены налоговые ставки: Б-НДС"), param_texts::RatesNeed501,
                                           param_texts::ReportsNotIssued, param_texts::RatesWriteCancelled,
                                           QStringLiteral("----")}));
}

// A control table the read-back cannot open is listed with its reason, and nothing is compared
// with it: no message differences against an empty read-back, and no "cashiers written" when
// the cashiers could not be read back at all.
TEST_F(ReadParamTest, AControlTableThatDoesNotOpenIsListedAndNotCompared)
{
    using Tables = tw::store::WorkingTables;
    const struct
    {
        // The control table's getter, the error flag that must be raised, and the one that must
        // stay clear.
        tw::store::Table& (Tables::*control)();
        bool WriteErrors::*flag;
        bool WriteErrors::*other;
    } cases[] = {
        {&Tables::mesgControl, &WriteErrors::messagesFailed, &WriteErrors::cashiersFailed},
        {&Tables::cashiersControl, &WriteErrors::cashiersFailed, &WriteErrors::messagesFailed},
    };
    ASSERT_TRUE(readParameters(*session));
    for (const auto& c : cases) {
        // Calls the getter through the member pointer on the session's tables.
        tw::store::Table& control = (session->tables.*c.control)();
        SCOPED_TRACE(control.declaredName().toStdString());
        ASSERT_TRUE(control.close().isOk()); // an earlier case may have read back into it
        tw::store::Table holder(control.schema()); // keeps the file for exclusive use
        ASSERT_TRUE(holder.setPath(session->tables.workingPath(control.schema().fileName)).isOk());
        ASSERT_TRUE(holder.open().isOk());
        // The write fails because the read-back cannot open the held control table.
        EXPECT_FALSE(writeParameters(*session));
        const auto& d = session->window.diagnostics;
        EXPECT_TRUE(d.errors.*c.flag);
        EXPECT_FALSE(d.errors.*c.other);
        EXPECT_FALSE(d.errors.parametersFailed);
        const QStringList& memo = d.listsPanel.lines;
        ASSERT_GE(memo.size(), 5) << memo.join(u'|').toStdString();
        EXPECT_EQ(memo.mid(0, 2), (QStringList{control.declaredName(), texts::gd::kValueNotStored}));
        EXPECT_EQ(memo.mid(memo.size() - 2), (QStringList{QStringLiteral(" "), param_texts::SummaryEnd}));
        // With no dashes line, no comparison with the empty read-back was listed.
        EXPECT_FALSE(memo.contains(param_texts::Dashes41)) << memo.join(u'|').toStdString();
        EXPECT_TRUE(d.listsPanel.inFront);
        // Releases the file so the next case starts from a table that opens.
        ASSERT_TRUE(holder.close().isOk());
    }
}

// The register took the new password, but the cashiers table refuses to keep it as the one the
// next change must quote: the write is not clean, and the memo says which cashier and why.
TEST_F(ReadParamTest, APasswordTheTableDoesNotKeepAsSentIsListed)
{
    ASSERT_TRUE(readParameters(*session));
    tw::store::Table& cashiers = session->tables.cashiers();
    const QString refusal = QStringLiteral("OLDPSW too big");
    // The table is closed to add the constraint, then reopened as a working table.
    ASSERT_TRUE(cashiers.close().isOk());
    ASSERT_TRUE(cashiers.setConstraint("OLDPSW", QStringLiteral("(Oldpsw < 20000)"), refusal).isOk());
    ASSERT_TRUE(session->tables.openWorking(cashiers).isOk());
    ASSERT_TRUE(cashiers.setValueAt(0, "PASSWORD", 30000).isOk());
    // The fake now reports the new password, so the register side counts as taken.
    ecr.answer("K918=47163=259=", framed(QByteArray("\x30\x75\x00\x01\x00\x00", 6))); // holds 30000 now

    EXPECT_FALSE(writeParameters(*session));
    // The command carries the old password 12345 followed by the new one twice.
    EXPECT_EQ(ecr.sent("KK301=").value(0), QByteArray("KK301=12345=30000=30000="));
    const auto& d = session->window.diagnostics;
    EXPECT_TRUE(d.errors.cashiersFailed);
    EXPECT_FALSE(d.errors.messagesFailed);
    EXPECT_FALSE(d.errors.parametersFailed);
    EXPECT_EQ(d.listsPanel.lines, (QStringList{QStringLiteral("Кассир № 1"), texts::gd::kValueNotStored, refusal,
                                          QStringLiteral(" "), param_texts::SummaryEnd}));
    // The table refused 30000 for OLDPSW, so it keeps the password the register no longer holds.
    EXPECT_EQ(cashiers.valueAt(0, "OLDPSW").toInt(), 12345);
}

// A value read from the register that its table refuses: a number field given a constraint the
// value breaks, or a text field cut to one character. The record keeps its place with its other
// values, the read counts as failed, and the memo names the record and why.
struct RefusedReadCase
{
    // Getter of the table whose field is made to refuse, and the panel where the refusal is
    // listed.
    tw::store::Table& (tw::store::WorkingTables::*table)();
    const char* field;
    const tw::Text* part; // in the status line
    DiagnosticsPanel DiagnosticsView::*memo;
    QString firstListed;
    int records; // every record read is kept
};

std::vector<RefusedReadCase> refusedReadCases()
{
    using Tables = tw::store::WorkingTables;
    return {
        {&Tables::param, "SKID_TAX", &param_texts::PartParams, &DiagnosticsView::parametersPanel,
         param_texts::ReadErrorsHead + param_texts::PartParams, 1},
        {&Tables::mesg, "N_STR", &param_texts::PartMessages, &DiagnosticsView::listsPanel,
         param_texts::TipFinal + messageRowLine(1, 2), 7},
        {&Tables::cashiers, "PASSWORD", &param_texts::PartCashiers, &DiagnosticsView::listsPanel,
         QStringLiteral("Кассир № 1"), 2},
        {&Tables::mfrParam, "VALUE", &param_texts::PartFactory, &DiagnosticsView::parametersPanel,
         tw::exchange::factory_texts::Captions[12], 32}, // INITIAL_LEN, "10"
    };
}

class RefusedReadTest : public ReadParamTest, public testing::WithParamInterface<RefusedReadCase>
{
};

TEST_P(RefusedReadTest, RecordKeptReadFailedAndListed)
{
    const RefusedReadCase& c = GetParam();
    tw::store::Table& table = (session->tables.*c.table)();
    SCOPED_TRACE(table.declaredName().toStdString());
    ASSERT_TRUE(table.close().isOk());
    const QString refusal = QStringLiteral("refused by the table");
    // Text fields are cut to one character instead of given a constraint, so a longer value cannot
    // be kept.
    const bool text = table.fieldProperties(c.field)->kind == tw::store::FieldKind::Text;
    ASSERT_TRUE((text ? table.setFieldLength(c.field, 1)
                      : table.setConstraint(c.field, QStringLiteral("(%1 < 2)").arg(QLatin1String(c.field)), refusal))
                    .isOk());

    EXPECT_FALSE(readParameters(*session));
    EXPECT_EQ(session->window.link.frame.statusText, param_texts::ReadErrorsHead + *c.part);
    EXPECT_EQ(table.recordCount(), c.records);
    const DiagnosticsPanel& memo = session->window.diagnostics.*c.memo;
    EXPECT_TRUE(memo.inFront);
    ASSERT_GE(memo.lines.size(), 5) << memo.lines.join(u'|').toStdString();
    EXPECT_EQ(memo.lines.mid(0, 2), (QStringList{c.firstListed, tw::exchange::texts::gd::kValueNotStored}));
    if (text) {
        // For a cut text field the reason comes from the table itself, so only its presence is
        // checked.
        EXPECT_FALSE(memo.lines[2].trimmed().isEmpty());
    } else {
        EXPECT_EQ(memo.lines[2], refusal);
    }
    EXPECT_EQ(memo.lines.last(), param_texts::SummaryEnd);
}

// Runs one test for each of the four tables.
INSTANTIATE_TEST_SUITE_P(EachTable, RefusedReadTest, testing::ValuesIn(refusedReadCases()));

} // namespace

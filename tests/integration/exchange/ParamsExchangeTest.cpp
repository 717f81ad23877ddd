/*
 * Tests for reading and writing the register's parameters, cashiers and messages against the
 * emulator. The ParamsExchange fixture reads parameters, edits a header line or a cashier, and
 * writes back, with operator answers scripted beforehand through m_operator. The checks cover the
 * parameters panel (memo3), the cashiers and messages panel (memo4), the error flags, the status
 * text, the commands sent and the emulator's saved memory.
 */
#include "exchange/AllData.h"
#include "exchange/newdata/NewData.h"
#include "exchange/params/ParamReader.h"
#include "exchange/params/ParamWriter.h"
#include "SessionOnEmulator.h"

using namespace tw;
using tw::test::SessionOnEmulator;

namespace {

class ParamsExchange : public SessionOnEmulator
{
protected:
    void readParameters()
    {
        // The status text is streamed on failure because it carries the read's error.
        ASSERT_TRUE(exchange::readParameters(*m_session)) << m_session->window.link.frame.statusText.toStdString();
    }

    // Changes header line n (1-based) in the messages table.
    void changeHeaderLine(int n, const QString& text)
    {
        // Counts rows whose T_MSG is "S" in table order and edits the nth. For n = 2, the second
        // such row is changed.
        store::Table& mesg = tables().mesg();
        ASSERT_TRUE(mesg.first().isOk());
        int seen = 0;
        while (!mesg.eof()) {
            if (mesg.asText("T_MSG") == u"S" && ++seen == n) {
                ASSERT_TRUE(mesg.edit().isOk());
                ASSERT_TRUE(mesg.setText("MESG", text).isOk());
                ASSERT_TRUE(mesg.post().isOk());
                return;
            }
            ASSERT_TRUE(mesg.next().isOk());
        }
        // Reached only when the table ends before n header rows were found.
        FAIL() << "no header line " << n;
    }

    void renameCashier(int number, const QString& name)
    {
        store::Table& cashiers = tables().cashiers();
        ASSERT_TRUE(cashiers.locate("NUMBER", number));
        ASSERT_TRUE(cashiers.edit().isOk());
        ASSERT_TRUE(cashiers.setText("NAME", name).isOk());
        ASSERT_TRUE(cashiers.post().isOk());
    }

    bool writeParameters() { return exchange::writeParameters(*m_session); }

    const QStringList& memo3() const { return m_session->window.diagnostics.parametersPanel.lines; }
    const QStringList& memo4() const { return m_session->window.diagnostics.listsPanel.lines; }
};

} // namespace

TEST_F(ParamsExchange, EverythingIsReadAndWrittenBackAsTheRegisterHasIt)
{
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 40"), QStringLiteral("goods_seed = 40")})});
    // What an earlier operation listed is not taken for this read's.
    m_session->window.diagnostics.parametersPanel.lines = {QStringLiteral("earlier")};
    m_session->window.diagnostics.listsPanel.lines = {QStringLiteral("earlier")};
    ASSERT_TRUE(exchange::readAll(*m_session));
    EXPECT_TRUE(memo3().isEmpty()) << memo3().join(u'|').toStdString();
    EXPECT_TRUE(memo4().isEmpty()) << memo4().join(u'|').toStdString();
    EXPECT_EQ(m_session->window.link.frame.statusText, QString::fromUtf8("Все данные успешно считаны из ЭККА"));
    EXPECT_EQ(tables().goods().recordCount(), 40);
    EXPECT_EQ(tables().dept().recordCount(), m_session->state.EcrConfig.depQnt);
    EXPECT_EQ(tables().mfrParam().recordCount(), 32);
    EXPECT_TRUE(tables().cashiers().locate("NAME", QString::fromUtf8("ІВАНЕНКО")));
    EXPECT_EQ(m_session->window.params.serviceCode, QStringLiteral("12345"));

    ASSERT_TRUE(writeParameters());
    // mid(size - 2) takes the last two lines: the success message and the separator.
    EXPECT_EQ(memo3().mid(memo3().size() - 2),
              (QStringList{QString::fromUtf8("Данные о параметрах успешно записаны в ЭККА"), QStringLiteral("-------")}));
    EXPECT_EQ(memo4().mid(memo4().size() - 2),
              (QStringList{QString::fromUtf8("Данные о кассирах и сообщениях успешно записаны в ЭККА"), QStringLiteral("-------")}));
    EXPECT_EQ(m_session->window.link.frame.statusText,
              QString::fromUtf8("Данные о параметрах, кассирах и сообщениях - успешно записаны в ЭККА"));
}

TEST_F(ParamsExchange, AHeaderChangeWhileReport501IsOwedIsHeldBackWhenTheOperatorSaysNo)
{
    // The profile marks report 501 as owed, so a header change triggers the operator question.
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("due_501 = 1")})});
    readParameters();
    changeHeaderLine(2, QStringLiteral("NEW LINE TWO"));
    // Given as "3,00". The saved memory must show it as 300 hundredths.
    m_session->window.params.discountRate = QStringLiteral("3,00"); // another change, which is sent
    m_operator.answerYesNo({false});
    // Answering no makes the whole write return false, yet the other changes still go out.
    EXPECT_FALSE(writeParameters());
    ASSERT_EQ(m_operator.questions.size(), 1);
    EXPECT_EQ(m_operator.questions[0].first, QString::fromUtf8("не выданы отчеты"));
    EXPECT_TRUE(m_session->window.diagnostics.errors.messagesFailed);
    const QStringList refusal = {QString::fromUtf8("В шапке чека изменены строки: 2-я"),
                                 QString::fromUtf8("необходимо выдать отчет: 501"), QString::fromUtf8("Отчет не выдан"),
                                 QString::fromUtf8("В ЭККА сохранена старая редакция шапки чека")};
    // The first four memo4 lines must give the changed line, the owed report, the refusal and that
    // the old header was kept.
    EXPECT_EQ(memo4().mid(0, 4), refusal) << memo4().join(u'\n').toStdString();
    EXPECT_TRUE(sent("KK605=").isEmpty()) << "the header is not sent";
    EXPECT_FALSE(sent("KK623=").isEmpty()) << "the discount rate is";
    const QString state = savedMemory();
    EXPECT_TRUE(state.contains(QStringLiteral("discount_rate = 300"))) << state.toStdString();
    EXPECT_FALSE(state.contains(QStringLiteral("NEW LINE TWO")));
}

// With both reports owed and a yes answer, 510 must be sent before 501. The header then goes out
// and Due501 is cleared.
TEST_F(ParamsExchange, WithYesTheReportsArePrintedInOrderAndTheHeaderWritten)
{
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("due_501 = 1"), QStringLiteral("due_510 = 1")})});
    readParameters();
    changeHeaderLine(2, QStringLiteral("NEW LINE TWO"));
    m_operator.answerYesNo({true});
    EXPECT_TRUE(writeParameters()) << memo4().join(u'\n').toStdString();
    // Collects every report command sent. Only the first two are checked for order.
    const QByteArrayList reports = sent("KK5");
    ASSERT_GE(reports.size(), 2);
    EXPECT_TRUE(reports[0].startsWith("KK510=")) << reports.join(' ').toStdString();
    EXPECT_TRUE(reports[1].startsWith("KK501=")) << reports.join(' ').toStdString();
    EXPECT_FALSE(sent("KK605=").isEmpty());
    EXPECT_FALSE(m_session->state.Due501);
    EXPECT_TRUE(savedMemory().contains(QStringLiteral("NEW LINE TWO")));
}

// The emulator ignores cashier 2's rename. The write must fail, list both the requested name and
// the one still held, and mark that record's ERR with "^".
TEST_F(ParamsExchange, ACashierNameTheRegisterIgnoresIsListed)
{
    connectTo({QStringLiteral("--ignore-changes"), QStringLiteral("cashier:2")});
    readParameters();
    renameCashier(2, QStringLiteral("SIDORENKO"));
    EXPECT_FALSE(writeParameters());
    EXPECT_TRUE(m_session->window.diagnostics.errors.cashiersFailed);
    EXPECT_TRUE(m_session->window.diagnostics.listsPanel.inFront);
    const QString memo = memo4().join(u'\n');
    EXPECT_TRUE(memo.contains(QStringLiteral("SIDORENKO"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QString::fromUtf8("ПЕТРЕНКО"))) << memo.toStdString();
    ASSERT_TRUE(tables().cashiers().locate("NUMBER", 2));
    EXPECT_EQ(tables().cashiers().asText("ERR"), QStringLiteral("^"));
}

// newParameters must open both parameter tables and mark the parameters and lists as new data.
TEST_F(ParamsExchange, NewParametersAreTheRegistersMarkedAsNew)
{
    connectTo();
    EXPECT_TRUE(exchange::newParameters(*m_session)) << m_session->window.link.frame.statusText.toStdString();
    EXPECT_TRUE(tables().param().isOpen());
    EXPECT_TRUE(tables().mfrParam().isOpen());
    EXPECT_EQ(m_session->window.operations.paramsOriginCaption, QString::fromUtf8("(новые данные)"));
    EXPECT_EQ(m_session->window.operations.listsOriginCaption, QString::fromUtf8("(новые данные)"));
    EXPECT_EQ(m_session->window.operations.origins.ParamOrigin, store::DataOrigin::New);
}

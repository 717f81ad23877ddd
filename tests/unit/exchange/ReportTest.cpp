/*
 * Tests how report commands are built, which register model and version accept which report, and
 * how issueOwedReports and issueMenuReport ask the operator, send report commands and wait for
 * them. PrintRepTest sets up a session and fakes the register's status answer to K923=, so each
 * test decides which reports are owed before the call. Through whenSent hooks, each test also
 * decides how that status changes once a report command goes out. The tests then check the
 * questions asked, the KK5 commands sent and the captions shown.
 */
#include <gtest/gtest.h>

#include "exchange/reports/ReportIssue.h"
#include "ParamFixture.h"
#include "resources/ParamTexts.h"

using namespace tw::exchange;
using namespace tw::test::param;

namespace {

TEST(ReportCommand, TextsAndModels)
{
    // For 503 the count 1 and the given number follow the report number; for 501 the given text
    // "58064=" follows it alone, with no count.
    EXPECT_EQ(reportCommand(QStringLiteral("503"), QByteArray(), 3000), QByteArray("KK503=1=3000="));
    EXPECT_EQ(reportCommand(QStringLiteral("501"), "58064=", 3000), QByteArray("KK501=58064="));
    // Each row gives a report number, a model, a version and whether reportAccepted lets the
    // report go. 510 is refused on 600.04 with the other version and on 600.01, while 501 and 503
    // still go through there.
    const struct
    {
        const char* number;
        const char* model;
        const char* version;
        bool sent;
    } cases[] = {
        {"510", "600.04", "!64-02!", true}, {"510", "600.04", "!61-03!", false}, {"510", "600.01", "!64-02!", false},
        {"510", "500.02", "!52-02!", true}, {"501", "600.01", "!61-03!", true},  {"503", "600.04", "!61-03!", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportAccepted(QString::fromLatin1(c.number), QString::fromLatin1(c.model),
                                 QString::fromLatin1(c.version)),
                  c.sent)
            << c.number << " " << c.model << " " << c.version;
}

class PrintRepTest : public testing::Test, protected ParamFixture
{
protected:
    // Starts from a 500.02 register with version !52-02!, a pairing the first test accepts for
    // 510. It has five tax groups and eight cashiers, and nothing is owed.
    PrintRepTest()
    {
        config().present = true;
        config().taxQnt = 5;
        config().cashiersQnt = 8;
        session->state.EcrVersion = QStringLiteral("!52-02!");
        session->state.EcrModel = QStringLiteral("500.02");
        owe(0x00);
    }
    // Status byte: a clear bit 0/1/2/5 means report 501/502/503/510 owed.
    void owe(quint8 clearedBits)
    {
        // Worked example: owe(0x01 | 0x20) puts 0xFF & ~0x21 = 0xDE in the first of 35 zero bytes,
        // so bits 0 and 5 are clear and 501 and 510 are owed.
        QByteArray p(35, '\0');
        p[0] = char(0xFF & ~clearedBits);
        ecr.answer("K923=", framed(p));
    }
};

TEST_F(PrintRepTest, NothingOwedOfTheListGoesOnWithoutAQuestion)
{
    // Only 502 is owed and the list names 501 alone, so the call returns true without a question
    // and sends no KK50 command.
    owe(0x02); // only 502 owed
    EXPECT_TRUE(issueOwedReports(*session, QStringLiteral("501 "), QStringLiteral("x")));
    EXPECT_TRUE(op.questions.isEmpty());
    EXPECT_TRUE(ecr.sent("KK50").isEmpty());
}

TEST_F(PrintRepTest, DeclinedQuestionWritesNothing)
{
    // 501 and 510 are owed. The operator answers no, so the call returns false after a single
    // question. Its text is the prefix, the list, two carriage returns and the question.
    owe(0x01 | 0x20);
    op.answerYesNo({false});
    EXPECT_FALSE(issueOwedReports(*session, QStringLiteral("501 "), QStringLiteral("X: ")));
    ASSERT_EQ(op.questions.size(), 1);
    EXPECT_EQ(op.questions[0].first, param_texts::ReportsNotIssuedCaption);
    EXPECT_EQ(op.questions[0].second, QStringLiteral("X: 501 \r\rВыдать отчеты и продолжить запись в ЭККА?"));
    EXPECT_TRUE(ecr.sent("KK50").isEmpty());
}

TEST_F(PrintRepTest, Reports510And501AreIssuedAndAwaitedInOrder)
{
    owe(0x01 | 0x20);
    op.answerYesNo({true});
    // The register prints each report when it is asked for it.
    ecr.whenSent("KK510=", [this] { owe(0x01); });
    ecr.whenSent("KK501=", [this] { owe(0x00); });
    QStringList captions;
    op.onStateChanged = [&] { captions << session->window.frame().processCaption; };
    EXPECT_TRUE(issueOwedReports(*session, QStringLiteral("501 "), QStringLiteral("X")));
    QList<QByteArray> reports;
    // Keeps only report commands and drops each one's last byte, so the list compares command
    // texts in the order sent: 510 before 501.
    for (const QByteArray& c : ecr.commands) {
        if (c.startsWith("KK5"))
            reports.append(c.chopped(1));
    }
    EXPECT_EQ(reports, (QList<QByteArray>{"KK510=", "KK501="}));
    EXPECT_TRUE(captions.contains(param_texts::Issuing510));
    EXPECT_TRUE(captions.contains(param_texts::Issuing501));
    // The process caption is empty again once issuing ends.
    EXPECT_EQ(session->window.link.frame.processCaption, QString());
}

TEST_F(PrintRepTest, AReportNeverPrintedAsksWhetherToWaitOn)
{
    // The status never changes, so 503 is never confirmed. The answers are yes to issue it, yes to
    // wait once more and no to stop, giving three questions and false. Waiting does not resend the
    // command, so 503 goes out only once.
    owe(0x04); // 503 owed and never printed
    op.answerYesNo({true, true, false});
    EXPECT_FALSE(issueOwedReports(*session, QStringLiteral("503 "), QStringLiteral("X")));
    ASSERT_EQ(op.questions.size(), 3);
    EXPECT_EQ(op.questions[1].second, QStringLiteral("ЭККА не сообщил о выдаче отчета 503\rПродолжить ожидание?"));
    EXPECT_EQ(ecr.sent("KK503=").size(), 1);
}

} // namespace

namespace {

// The report items of the menu, as the command line runs them too.
TEST_F(PrintRepTest, MenuReportsFollowTheModelRules)
{
    // Each row gives a model, a menu report, the report commands expected in order and the
    // distinct captions shown. 500.02 and 600.05 issue 510 before 501, while 600.01 and 600.04
    // send 501 alone. 503 goes with count 1 and number 0. 510 on 600.01 sends nothing and returns
    // false.
    const struct
    {
        const char* model;
        const char* report;
        QList<QByteArray> sent;
        QStringList captions;
    } cases[] = {
        {"500.02", "501", {"KK510=", "KK501="}, {param_texts::Issuing510, param_texts::Issuing501}},
        {"600.05", "501", {"KK510=", "KK501="}, {param_texts::Issuing510, param_texts::Issuing501}},
        {"600.01", "501", {"KK501="}, {param_texts::Issuing501}},
        {"600.04", "501", {"KK501="}, {param_texts::Issuing501}},
        {"500.02", "502", {"KK502="}, {param_texts::MenuIssuing502}},
        {"600.04", "503", {"KK503=1=0="}, {param_texts::MenuIssuing503}},
        {"500.02", "510", {"KK510="}, {param_texts::Issuing510}},
        {"600.01", "510", {}, {}},
    };
    for (const auto& c : cases) {
        ecr.commands.clear();
        session->state.EcrModel = QString::fromLatin1(c.model);
        // Every case starts with an empty command log and with 501 and 510 owed, whatever the
        // previous case left behind.
        owe(0x01 | 0x20);
        // The register prints 510 when asked and clears its flag a poll later.
        ecr.whenSent("KK510=", [this] { owe(0x01); });
        QStringList captions;
        op.onStateChanged = [&] {
            const QString caption = session->window.frame().processCaption;
            // Records non-empty captions and skips repeats, so a caption that stays up over
            // several state changes counts once.
            if (!caption.isEmpty() && (captions.isEmpty() || captions.last() != caption))
                captions << caption;
        };
        const bool issued = issueMenuReport(*session, QString::fromLatin1(c.report));
        op.onStateChanged = nullptr;
        QList<QByteArray> reports;
        for (const QByteArray& command : ecr.commands) {
            if (command.startsWith("KK5"))
                reports.append(command.chopped(1));
        }
        // issueMenuReport returns true exactly when some report command was expected to go out.
        EXPECT_EQ(issued, !c.sent.isEmpty()) << c.model << " " << c.report;
        EXPECT_EQ(reports, c.sent) << c.model << " " << c.report;
        EXPECT_EQ(captions, c.captions) << c.model << " " << c.report;
        EXPECT_TRUE(session->window.frame().processCaption.isEmpty());
        EXPECT_FALSE(session->supervisor.suspended());
    }
}

TEST_F(PrintRepTest, AReport510NeverPrintedHoldsBack501UntilTheOperatorStops)
{
    owe(0x01 | 0x20); // 510 stays owed whatever is sent
    // The operator declines to wait longer for the unconfirmed 510, so 501 is never sent and the
    // call returns false.
    op.answerYesNo({false});
    EXPECT_FALSE(issueMenuReport(*session, QStringLiteral("501")));
    EXPECT_EQ(ecr.sent("KK510=").size(), 1);
    EXPECT_TRUE(ecr.sent("KK501=").isEmpty());
    ASSERT_EQ(op.questions.size(), 1);
    EXPECT_TRUE(op.questions[0].second.contains(QStringLiteral("510")));
}

} // namespace

/*
 * Unit tests for EcrExchange, the request and reply layer over the port. waitForIdlePoll waits for
 * the register's lone-CR poll. askToGoOn asks the operator whether to retry after a failure.
 * sendCommand and askRegister send only after a poll, and askRegister checks each reply against a
 * QuerySpec for length, framing and acknowledgement. keepAnswering answers polls for a given time.
 * The fixture opens a FakePort on a FakeClock, so every time-out and pause costs only virtual
 * milliseconds.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "resources/LinkTexts.h"

using namespace tw::link;
using namespace tw::test;

namespace {

class ExchangeTest : public testing::Test, protected LinkFixture
{
protected:
    // A register that answers every command with the given reply and then polls again.
    void registerAnswers(const QByteArray& command, const QByteArray& reply, int times = -1)
    {
        port.reply(command, reply, times);
    }

    // The routine name becomes the title of operator questions. frameCheck requires the reply to
    // start with the '|' frame mark.
    static QuerySpec query(const QByteArray& text, Acceptance accept, bool frameCheck = false)
    {
        QuerySpec q;
        q.routine = QStringLiteral("Read923");
        q.text = text;
        q.maxLength = 60;
        q.accept = accept;
        q.frameCheck = frameCheck;
        return q;
    }
};

// --- readiness ------------------------------------------------------------------------------

TEST_F(ExchangeTest, ReadyToleratesTolerancePlusOneTimeOuts)
{
    // A silent line fails after tolerance + 2 time-outs: 0 gives 2, 5 gives 7 and 8 gives 10.
    // Tolerance 20 also stops at 10, because reads are capped at MaxReadyAttempts.
    for (const auto& [tolerance, timeouts] : {std::pair{0, 2}, {5, 7}, {8, 10}, {20, 10}}) {
        // Each case builds its own clock, port and exchange, so the counts start at zero.
        FakeClock c;
        FakePort p{c};
        p.open(QStringLiteral("/dev/fake"), 9600);
        ComPort cp{p};
        EcrExchange ex{cp, c, op};
        EXPECT_FALSE(ex.waitForIdlePoll(tolerance));
        EXPECT_EQ(p.timeouts(), timeouts) << "tolerance " << tolerance;
        EXPECT_LE(p.reads(), EcrExchange::MaxReadyAttempts);
    }
}

TEST_F(ExchangeTest, ReadyOnALoneCarriageReturnAfterLines)
{
    // Lines that end in CR are skipped. The ready signal is a CR alone, and it is answered with
    // one CR.
    port.send("!52-02! VELT\r\r");
    EXPECT_TRUE(exchange.waitForIdlePoll(0));
    EXPECT_EQ(port.written(), "\r");
}

TEST_F(ExchangeTest, ReadySucceedsAfterTolerableTimeOut)
{
    // Even with tolerance 0, one time-out is allowed before the CR at 1300 ms.
    port.sendAt(1300, "\r"); // after the first 1200 ms time-out
    EXPECT_TRUE(exchange.waitForIdlePoll(0));
}

// --- the operator's say ---------------------------------------------------------------------

TEST_F(ExchangeTest, EcrGoAsksWithTheRoutineNameAndTheFixedText)
{
    op.answerYesNo({true});
    EXPECT_TRUE(exchange.askToGoOn(QStringLiteral("Read925")));
    ASSERT_EQ(op.questions.size(), 1);
    EXPECT_EQ(op.questions[0].first, QStringLiteral("Read925 - обмен данными с ЭККА"));
    EXPECT_EQ(op.questions[0].second,
              QStringLiteral("Нет связи с ЭККА!\rпосле устранения причины\r\r       Продолжить?"));
    // The script holds only one yes, so the second call gets no.
    EXPECT_FALSE(exchange.askToGoOn(QStringLiteral("Read925")));
}

TEST_F(ExchangeTest, EcrGoYesRepeatsTheReadinessCheck)
{
    op.answerYesNo({true});
    port.sendAt(3000, "\r"); // after the first check gave up (two time-outs)
    registerAnswers("K928", frame(QByteArray(30, '\x01')));
    QuerySpec q = query("K928=47163=", Acceptance::atLeast(25));
    const auto reply = exchange.askRegister(q);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(op.questions.size(), 1);
    // 30 payload bytes plus 4 framing bytes make 34, and the operator was asked exactly once.
    EXPECT_EQ(reply->size(), 34);
}

TEST_F(ExchangeTest, EcrGoNoEndsTheRoutineWithoutSending)
{
    op.answerYesNo({false});
    EXPECT_FALSE(exchange.askRegister(query("K928=47163=", Acceptance::atLeast(25))).has_value());
    // Declining ends the query before anything is written.
    EXPECT_TRUE(port.written().isEmpty());
}

TEST_F(ExchangeTest, WriteComDropsTheCommandWhenTheOperatorGivesUp)
{
    op.answerYesNo({false});
    // sendCommand follows the same rule and titles its question with WriteCom.
    exchange.sendCommand("KK611=1=");
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_EQ(op.questions.front().first, QStringLiteral("WriteCom - обмен данными с ЭККА"));
}

TEST_F(ExchangeTest, WriteComSendsAfterThePoll)
{
    port.send("\r");
    exchange.sendCommand("KK611=1=");
    EXPECT_EQ(port.written(), "KK611=1=\r");
}

// --- queries --------------------------------------------------------------------------------

TEST_F(ExchangeTest, QueryIsConvertedSentAndAcknowledgedOnce)
{
    port.send("\r");
    const QByteArray record = frame(QByteArray(30, 'x'));
    registerAnswers("K923", record);
    // The lowercase command is upper-cased before sending. The write is the command with its CR,
    // then a single CR acknowledging the accepted reply.
    QuerySpec q = query("k923=47163=", Acceptance::moreThan(25), true);
    const auto reply = exchange.askRegister(q);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(*reply, record);
    EXPECT_EQ(port.written(), "K923=47163=\r\r");
}

TEST_F(ExchangeTest, ReplyWithoutFrameStartWaitsLongerEachTime)
{
    port.send("\r");
    // Two replies that are long enough but not framed, each followed by the next poll.
    port.reply("K923", "NOT FRAMED AT ALL, BUT LONG ENOUGH\r\r", 2);
    port.reply("K923", frame(QByteArray(30, 'x')), 1);
    const auto reply = exchange.askRegister(query("K923=47163=", Acceptance::moreThan(25), true));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->front(), '|');
    EXPECT_EQ(exchange.replyDelay(), 2 * EcrExchange::ReplyDelayStep);
    EXPECT_TRUE(clock.sleeps().contains(EcrExchange::CommandPause + 2 * EcrExchange::ReplyDelayStep));
}

TEST_F(ExchangeTest, ShortRepliesEndInTheOperatorsQuestionNotInAnEndlessLoop)
{
    // The register polls and answers every query, always too short.
    port.send("\r");
    // Every reply is too short. Each round sends MaxUnacceptableReplies queries and then asks; the
    // first answer, yes, starts a second round, and the no that follows ends the query with
    // nothing.
    port.reply("K928", frame("short") + "\r", -1);
    op.answerYesNo({true, false});
    EXPECT_FALSE(exchange.askRegister(query("K928=47163=", Acceptance::atLeast(25))).has_value());
    EXPECT_EQ(op.questions.size(), 2);
    EXPECT_EQ(port.written().count("K928"), 2 * EcrExchange::MaxUnacceptableReplies);
}

TEST_F(ExchangeTest, ExactAcceptanceRefusesLongerReplies)
{
    port.send("\r");
    // exactly(20) refuses the 21-byte reply even though it is within maxLength 30. It then accepts
    // the 20-byte reply: 16 payload bytes plus 4 framing bytes.
    port.reply("K918", frame(QByteArray(17, 'x')) + "\r", 1); // 21 bytes
    port.reply("K918", frame(QByteArray(16, 'y')), 1);        // 20 bytes
    QuerySpec q = query("K918=47163=256=272=", Acceptance::exactly(20));
    q.maxLength = 30;
    const auto reply = exchange.askRegister(q);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->size(), 20);
}

TEST_F(ExchangeTest, AcknowledgeEveryTryAnswersEachReply)
{
    port.send("\r");
    port.reply("K916", QByteArray("\r") + frame(QByteArray(18, 'K')), 1);
    QuerySpec q = query("K916=47163=9=29=", Acceptance::atLeast(21));
    q.ack = AckMode::EveryTry;
    ASSERT_TRUE(exchange.askRegister(q).has_value());
    // With EveryTry, two CRs follow the command, one more than with the default acknowledgement.
    EXPECT_EQ(port.written(), "K916=47163=9=29=\r\r\r");
}

TEST_F(ExchangeTest, NoAcknowledgementLeavesTheReplyUnanswered)
{
    port.send("\r");
    port.reply("K928", frame(QByteArray(30, 'x')), 1);
    QuerySpec q = query("K928=47163=", Acceptance::atLeast(25));
    q.ack = AckMode::None;
    ASSERT_TRUE(exchange.askRegister(q).has_value());
    // With None, only the command and its CR are written.
    EXPECT_EQ(port.written(), "K928=47163=\r");
}

// --- waiting --------------------------------------------------------------------------------

TEST_F(ExchangeTest, WaitWithoutARegisterEndsAfterTheFirstTimeOut)
{
    // With no register present, the wait ends after 250 ms plus one 1200 ms time-out and writes
    // nothing.
    exchange.keepAnswering(10);
    EXPECT_EQ(clock.nowMs(), 250 + 1200);
    EXPECT_TRUE(port.written().isEmpty());
}

TEST_F(ExchangeTest, WaitAnswersEveryPollUntilTheTimeIsUp)
{
    // Every write triggers another poll, so the register never falls silent. The wait therefore
    // ends by time, not by silence.
    port.setWriteHook([](FakePort& p, const QByteArray&) { p.send("\r"); });
    port.send("\r");
    exchange.keepAnswering(1);
    // 251 ms per answered poll; the count passes 1000 after the fourth.
    EXPECT_EQ(port.crCount(), 4);
}

} // namespace

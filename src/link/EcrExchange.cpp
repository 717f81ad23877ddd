/*
 * Runs the line handshake with the register. Before each command it waits for an idle poll, then
 * sends the command, reads the reply over several tries and answers it with a CR as the query
 * asks. When the register stays silent or keeps giving unacceptable replies, askToGoOn lets the
 * operator abandon, which callers see as false or an empty optional.
 */
#include "link/EcrExchange.h"

#include "link/EcrCharset.h"
#include "link/LineFaultText.h"
#include "resources/LinkTexts.h"

namespace tw::link {

ReadResult EcrExchange::readPoll(bool latest)
{
    // Polls and lines the register sent while nobody read pile up in the port. A command sent
    // after one of them would be followed by the rest, and what comes back after the command
    // would not be its answer: with `latest` the poll taken is the last one waiting.
    ReadResult r;
    int stale = 0;
    do {
        r = m_com.readReply(ReadMode::Idle, 4000, ComPort::ByteTimeoutMs);
    } while (latest && r.done() && stale++ < MaxStaleLines && m_com.inputWaiting());
    return r;
}

bool EcrExchange::waitForIdlePoll(int tolerance)
{
    return ready(tolerance, true);
}

bool EcrExchange::ready(int tolerance, bool beforeCommand)
{
    for (int attempt = 1; attempt <= MaxReadyAttempts; ++attempt) {
        m_clock.sleepMs(CommandPause);
        const ReadResult r = readPoll(beforeCommand);
        if (r.done())
            return true;
        // Time-outs end the check once attempt reaches tolerance + 2: with tolerance 0, a first
        // time-out is retried and a second ends the check. Other failures are retried for up to
        // ten attempts.
        if (r.status == LinkStatus::TimedOut && attempt >= tolerance + 2)
            return false;
    }
    return false;
}

bool EcrExchange::askToGoOn(const QString& routine)
{
    return m_operator.askYesNo(routine + texts::EcrGoCaptionTail, withLineFault(texts::EcrGoText, m_com.lineFault(), 1));
}

void EcrExchange::sendCommand(const QByteArray& text)
{
    // Loops until the register is idle or the operator declines, and a declined command is never
    // sent. The text is written as given, without textToEcr.
    while (!waitForIdlePoll(0)) {
        if (!askToGoOn(QStringLiteral("WriteCom")))
            return;
    }
    m_com.writeLine(text, ComPort::WriteTimeoutMs);
}

void EcrExchange::acknowledge()
{
    m_clock.sleepMs(CommandPause);
    m_com.writeCarriageReturn(ComPort::WriteTimeoutMs);
}

bool EcrExchange::waitUntilReady(const QuerySpec& query)
{
    // A query that only listens takes the line the register sends by itself after the poll.
    while (!ready(query.tolerance, query.send)) {
        if (!askToGoOn(query.routine))
            return false;
    }
    return true;
}

ReadResult EcrExchange::readReply(const QuerySpec& query)
{
    ReadResult last;
    for (int attempt = 0; attempt < MaxReplyTries; ++attempt) {
        if (query.pauseBeforeEachTry)
            m_clock.sleepMs(CommandPause);
        last = m_com.readReply(ReadMode::Plain, query.maxLength, ComPort::ByteTimeoutMs);
        if (last.done() && query.ack == AckMode::EveryTry)
            acknowledge();
        // A completed read with a count above one ends the tries; otherwise up to 50 reads are
        // made.
        if (last.done() && last.count() > 1)
            break;
        if (query.stopAtFirstTimeout && last.status == LinkStatus::TimedOut)
            break;
    }
    if (last.done() && query.ack == AckMode::Once)
        acknowledge();
    return last;
}

std::optional<QByteArray> EcrExchange::askRegister(const QuerySpec& query)
{
    if (query.frameCheck)
        m_replyDelay = 0;
    int unacceptable = 0;
    for (;;) {
        if (!waitUntilReady(query))
            return std::nullopt;
        if (query.send)
            m_com.writeLine(textToEcr(query.text), ComPort::WriteTimeoutMs);
        if (query.frameCheck)
            m_clock.sleepMs(CommandPause + m_replyDelay);
        if (query.settleMs > 0)
            m_clock.sleepMs(query.settleMs);

        QByteArray reply = readReply(query).bytes;
        if (query.frameCheck && (reply.isEmpty() || reply[0] != '|')) {
            m_replyDelay += ReplyDelayStep;
            // Cleared so that accept judges a badly framed reply as empty.
            reply.clear();
        }
        if (query.accept.accepts(int(reply.size())))
            return reply;
        if (++unacceptable >= MaxUnacceptableReplies) {
            if (!askToGoOn(query.routine))
                return std::nullopt;
            unacceptable = 0;
        }
    }
}

void EcrExchange::keepAnswering(int seconds)
{
    int elapsed = 0;
    // Time is counted as 251 ms per round, not measured. For one second the loop runs while
    // elapsed is 0, 251, 502 or 753, which is four rounds. The first read that does not complete
    // ends it.
    while (elapsed <= seconds * 1000) {
        m_clock.sleepMs(250);
        const ReadResult r = m_com.readReply(ReadMode::Strict, 100, ComPort::ByteTimeoutMs);
        if (!r.done())
            return;
        acknowledge();
        elapsed += 251;
    }
}

} // namespace tw::link

/*
 * Sends the parameter queries to the register and returns their raw or decoded replies. Most go
 * through askRegister with a QuerySpec built by querySpec, requiring a minimum or exact byte count
 * derived from the session's configuration. cashierRecords drives the port itself instead: it
 * reads the 921 reply in pieces and sends a carriage return after each, until the gatherer is
 * complete. A nullopt means no usable reply, or the operator declined to go on.
 */
#include "exchange/params/ParamQueries.h"

#include "exchange/params/CashierRecord.h"
#include "exchange/params/MessageRecord.h"
#include "exchange/reports/CountersRecord.h"
#include "exchange/session/EcrSession.h"
#include "link/CommandText.h"
#include "link/EcrCharset.h"
#include "link/ParameterRecord.h"

namespace tw::exchange::param_queries {

namespace {

link::QuerySpec querySpec(const QString& routine, const QByteArray& text, int maxLength, link::Acceptance accept)
{
    link::QuerySpec q;
    q.routine = routine;
    q.text = text;
    q.maxLength = maxLength;
    q.accept = accept;
    // Every spec built here acknowledges on every try.
    q.ack = link::AckMode::EveryTry;
    return q;
}

bool readyOrGivenUp(EcrSession& s, const QString& routine)
{
    // Polls without waiting; each time the link is not idle the operator is asked, and declining
    // abandons the query.
    while (!s.exchange.waitForIdlePoll(0)) {
        if (!s.exchange.askToGoOn(routine))
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> counters(EcrSession& s, const QString& routine)
{
    const int e = countersRecordLength(s.state.EcrConfig, s.state.EcrVersion);
    // The reply must be at least one byte longer than the counters record length e, and at most
    // 200 bytes.
    return s.exchange.askRegister(querySpec(routine, link::queryText(926), 200, link::Acceptance::atLeast(e + 1)));
}

std::optional<QByteArray> parameters(EcrSession& s, const QString& routine)
{
    link::QuerySpec q = querySpec(routine, link::queryText(923), 60,
                             link::Acceptance::atLeast(link::parameterAcceptedCount(s.state.EcrConfig, s.state.EcrVersion)));
    // Only the 923 query gets a tolerance of 5 and a frame check.
    q.tolerance = 5;
    q.frameCheck = true;
    return s.exchange.askRegister(q);
}

std::optional<int> serviceCode(EcrSession& s, const QString& routine)
{
    // Reads range 256..272 and accepts exactly 20 bytes.
    const std::optional<QByteArray> block =
        s.exchange.askRegister(querySpec(routine, link::queryText(918, {256, 272}), 30, link::Acceptance::exactly(20)));
    if (!block)
        return std::nullopt;
    return link::decodeServiceCode(*block);
}

std::optional<QByteArray> messageBlock(EcrSession& s, const QString& routine, bool threeK)
{
    const QByteArray text = (threeK ? QByteArray("KK") : QByteArray()) + link::queryText(922);
    return s.exchange.askRegister(
        querySpec(routine, text, 799, link::Acceptance::atLeast(messageBlockLength(s.state.EcrConfig) + 1)));
}

std::optional<QList<int>> passwords(EcrSession& s, const QString& routine, bool pauseAfterSend)
{
    // A negative cashier count counts as 0. Example: c = 8 gives range 259..283, at most 34 bytes
    // and at least 25.
    const int c = std::max(s.state.EcrConfig.cashiersQnt, 0);
    link::QuerySpec q =
        querySpec(routine, link::queryText(918, {259, 259 + 3 * c}), 3 * c + 10, link::Acceptance::atLeast(3 * c + 1));
    // The settle pause applies only when the caller asks for it.
    q.settleMs = pauseAfterSend ? link::EcrExchange::CommandPause : 0;
    const std::optional<QByteArray> block = s.exchange.askRegister(q);
    if (!block)
        return std::nullopt;
    return decodePasswords(*block, c);
}

std::optional<QByteArray> cashierRecords(EcrSession& s, const QString& routine, bool pauseAfterSend)
{
    const link::EcrConfigRecord& config = s.state.EcrConfig;
    // The gatherer expects cashiersQnt times the record length in bytes.
    CashierReplyGatherer gathered(std::max(config.cashiersQnt, 0) * cashierRecordLength(config));
    for (;;) {
        if (!readyOrGivenUp(s, routine))
            return std::nullopt;
        // Each try waits for an idle link, then sends 921 afresh.
        s.com.writeLine(link::textToEcr(link::queryText(921)), link::ComPort::WriteTimeoutMs);
        if (pauseAfterSend)
            s.clock().sleepMs(link::EcrExchange::CommandPause);
        // Clears pieces gathered on an earlier try so they cannot mix with this one.
        gathered.reset();
        int silent = 0;
        // Reading goes on until the records are complete or MaxSilentPieceReads reads in a row add
        // nothing.
        while (!gathered.complete() && silent < MaxSilentPieceReads) {
            const link::ReadResult piece =
                s.com.readReply(link::ReadMode::Plain, MaxPieceLength, link::ComPort::ByteTimeoutMs);
            if (piece.done()) {
                // After each finished piece, the pause and carriage return are sent before the
                // piece is offered to the gatherer, whether or not it is taken.
                s.clock().sleepMs(link::EcrExchange::CommandPause);
                s.com.writeCarriageReturn(link::ComPort::WriteTimeoutMs);
                // A taken piece resets the count of reads that added nothing.
                if (gathered.add(piece.bytes)) {
                    silent = 0;
                    continue;
                }
            }
            ++silent;
        }
        if (gathered.complete())
            return gathered.records();
        // Still incomplete: the operator chooses between another full try and giving up.
        if (!s.exchange.askToGoOn(routine))
            return std::nullopt;
    }
}

} // namespace tw::exchange::param_queries

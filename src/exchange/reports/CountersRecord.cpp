/*
 * Computes the expected byte length of the day's counters payload and decodes it. Both walk the
 * same layout in the same order, driven by the tax group count T, the payment form count P and
 * options 0, 4 and 5. A negative count is taken as zero. The decoder stops after the receipt
 * counts, so the option 0 bytes, the trailing 4 bytes and the long-counter 2 bytes are counted in
 * the length but not read.
 */
#include "exchange/reports/CountersRecord.h"

#include <algorithm>

#include "link/ReplyPayload.h"
#include "link/VersionGroups.h"

namespace tw::exchange {

namespace {

// Reads the record field by field with a running offset.
class CounterReader
{
public:
    explicit CounterReader(const QByteArray& reply) : m_reply(reply) {}

    std::int64_t amount()
    {
        // Each amount is an int32 widened to int64. The offset always advances by 4, so later
        // fields keep their fixed positions.
        const std::int64_t v = link::payload::int32At(m_reply, m_at);
        m_at += 4;
        return v;
    }
    int count()
    {
        const int v = link::payload::int16At(m_reply, m_at);
        m_at += 2;
        return v;
    }
    QList<std::int64_t> amounts(int n)
    {
        QList<std::int64_t> v;
        for (int i = 0; i < n; ++i)
            v.append(amount());
        return v;
    }
    QList<int> counts(int n)
    {
        QList<int> v;
        for (int i = 0; i < n; ++i)
            v.append(count());
        return v;
    }
    int offset() const { return m_at; }

private:
    // This is a reference, so the reader must not outlive the reply it was built on.
    const QByteArray& m_reply;
    int m_at = 0;
};

} // namespace

int countersRecordLength(const link::EcrConfigRecord& config, const QString& version)
{
    const int t = std::max(config.taxQnt, 0);
    const int p = std::max(config.paymentQnt, 0);
    // For example, with T = 2 and P = 3 this gives 8 + 4 + 4 + 12 + 6 = 34 bytes.
    int e = 4 * t + 4 + 4 + 4 * p + 2 * p;
    if (config.option(4))
        e += 4 * std::max(t - 1, 0);
    if (config.option(5))
        e += 4 * t + 4 + 4 + 4 * p + 2 * p;
    // These are the balances, the advance, the collections and the receipt count. With P = 3 that
    // is 12 + 4 + 12 + 2 = 30 bytes.
    e += 4 * p + 4 + 4 * p + 2;
    if (config.option(5))
        e += 2;
    if (config.option(0))
        e += 2;
    // With T = 2, P = 3, no options and short-counter firmware, the total is 34 + 30 + 4 = 68
    // bytes.
    e += 4;
    if (link::isLongCounterVersion(version))
        e += 2;
    return e;
}

CountersRecord decodeCounters(const QByteArray& reply, const link::EcrConfigRecord& config)
{
    const int t = std::max(config.taxQnt, 0);
    const int p = std::max(config.paymentQnt, 0);
    CounterReader r(reply);
    CountersRecord c;
    c.turnovers = r.amounts(t);
    c.discount = r.amount();
    c.markup = r.amount();
    c.paymentSums = r.amounts(p);
    c.paymentCounts = r.counts(p);
    if (config.option(4))
        c.taxSums = r.amounts(std::max(t - 1, 0));
    // The decoder reads the payout block only under option 5, the same condition
    // countersRecordLength counts it under.
    c.payouts = config.option(5);
    if (c.payouts) {
        c.payoutTurnovers = r.amounts(t);
        c.payoutDiscount = r.amount();
        c.payoutMarkup = r.amount();
        c.payoutSums = r.amounts(p);
        c.payoutCounts = r.counts(p);
    }
    c.balances = r.amounts(p);
    c.advance = r.amount();
    c.collections = r.amounts(p);
    c.receipts = r.count();
    if (c.payouts)
        c.payoutReceipts = r.count();
    return c;
}

} // namespace tw::exchange

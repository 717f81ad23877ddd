#include "QueryRecords.h"
#include "RecordWriter.h"
#include "VersionGroups.h"

namespace tw::emu {

// 926: the day's counters. Per-group lists have T (or T-1) entries, per-form lists P entries;
// OPTION_4 adds the tax sums, OPTION_5 the payout block and payout receipt count, OPTION_0 two
// journal bytes; the long-counter firmware ends the record with two more bytes.
QByteArray countersPayload(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    const EcrCounters& k = m.counters;
    const int t = c.taxQnt;
    const int p = c.paymentQnt;
    RecordWriter w;
    w.i32List(k.turnover, t);
    w.i32(k.discountTotal);
    w.i32(k.markupTotal);
    w.i32List(k.paymentSums, p);
    w.i16List(k.paymentCounts, p);
    if (c.option(4))
        w.i32List(k.taxSums, c.rateGroups());
    if (c.option(5)) {
        w.i32List(k.payoutTurnover, t);
        w.i32(k.payoutDiscount);
        w.i32(k.payoutMarkup);
        w.i32List(k.payoutSums, p);
        w.i16List(k.payoutCounts, p);
    }
    w.i32List(k.balances, p);
    w.i32(k.advance);
    w.i32List(k.collections, p);
    w.i16(k.receiptCount);
    if (c.option(5))
        w.i16(k.payoutReceiptCount);
    if (c.option(0))
        w.zeros(2);
    w.zeros(4);
    if (inVersionGroup(m.version(), VersionGroup::LongCounter))
        w.zeros(2);
    return w.payload();
}

} // namespace tw::emu

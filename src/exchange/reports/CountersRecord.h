#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "link/EcrConfig.h"

namespace tw::exchange {

// The day's counters: payload of the answer to command 926. Fields follow each other without
// gaps (int32 amounts in hundredths, int16 counts); T tax groups, P payment forms:
//
//  turnovers int32 x T | discount int32 | markup int32 | payment sums int32 x P |
//  payment counts int16 x P | [tax sums int32 x (T-1): OPTION_4] |
//  [payout turnovers int32 x T | payout discount | payout markup | payout sums int32 x P |
//   payout counts int16 x P: OPTION_5] | balances int32 x P | advance int32 |
//  collections int32 x P | receipts int16 | [payout receipts int16: OPTION_5] |
//  [2 bytes: OPTION_0] | 4 bytes  (long-counter firmware: 2 bytes more)
struct CountersRecord
{
    QList<std::int64_t> turnovers;
    std::int64_t discount = 0;
    std::int64_t markup = 0;
    QList<std::int64_t> paymentSums;
    QList<int> paymentCounts;
    QList<std::int64_t> taxSums; // empty without OPTION_4
    bool payouts = false;        // OPTION_5: the payout fields below are present
    QList<std::int64_t> payoutTurnovers;
    std::int64_t payoutDiscount = 0;
    std::int64_t payoutMarkup = 0;
    QList<std::int64_t> payoutSums;
    QList<int> payoutCounts;
    QList<std::int64_t> balances;
    std::int64_t advance = 0;
    QList<std::int64_t> collections;
    int receipts = 0;
    int payoutReceipts = 0;
};

// Expected payload length E for the configuration and firmware.
int countersRecordLength(const link::EcrConfigRecord& config, const QString& version);

// Decodes a framed 926 reply; fields past its end read as zero.
CountersRecord decodeCounters(const QByteArray& reply, const link::EcrConfigRecord& config);

} // namespace tw::exchange

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "link/EcrConfig.h"

namespace tw::exchange {

// Password block: payload of the answer to command 918 for the range 259 .. 259 + 3 x C;
// three bytes per cashier, cashier 1 first, each an unsigned 24-bit little-endian number.
QList<int> decodePasswords(const QByteArray& reply, int cashiers);

// Cashier records: payload of the answer to command 921. C records of L bytes,
//  L = CASHIER_NAME_LEN + 6 + 12 x P (+ 6 x P with OPTION_5);
// a record starts with the name (CASHIER_NAME_LEN register characters); the rest is not used.
int cashierRecordLength(const link::EcrConfigRecord& config);

// Name of cashier k (1-based) from the gathered payload of the 921 reply.
QString decodeCashierName(const QByteArray& records, int k, const link::EcrConfigRecord& config);

// The 921 reply may come in several framed pieces; their payloads are joined in order.
class CashierReplyGatherer
{
public:
    explicit CashierReplyGatherer(int needed) : m_needed(needed) {}

    // Appends the payload of one framed piece (header and closing CR dropped); false when the
    // piece carried nothing.
    bool add(const QByteArray& piece);
    // Enough has arrived: as for a single reply whose byte count reaches C x L + 1.
    bool complete() const { return m_records.size() + 4 >= m_needed + 1; }
    const QByteArray& records() const { return m_records; }
    void reset() { m_records.clear(); }

private:
    int m_needed; // C x L
    QByteArray m_records;
};

} // namespace tw::exchange

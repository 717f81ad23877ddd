/*
 * Decodes cashier data from the register's replies: passwords as 24-bit numbers three bytes apart,
 * names from fixed-length records, and a gatherer that joins the payloads of framed pieces in
 * arrival order.
 */
#include "exchange/params/CashierRecord.h"

#include <algorithm>
#include <cstdint>

#include "exchange/params/MessageRecord.h"
#include "link/ReplyPayload.h"

namespace tw::exchange {

QList<int> decodePasswords(const QByteArray& reply, int cashiers)
{
    QList<int> passwords;
    for (int k = 0; k < cashiers; ++k)
        passwords.append(link::payload::uint24At(reply, 3 * k));
    return passwords;
}

int cashierRecordLength(const link::EcrConfigRecord& config)
{
    // A negative paymentQnt counts as 0; name length 10, P 2 and OPTION_5 set give 10 + 6 + 24 +
    // 12 = 52.
    const int p = std::max(config.paymentQnt, 0);
    return config.cashierNameLen + 6 + 12 * p + (config.option(5) ? 6 * p : 0);
}

QString decodeCashierName(const QByteArray& records, int k, const link::EcrConfigRecord& config)
{
    const qsizetype at = qsizetype(k - 1) * cashierRecordLength(config);
    // A k below 1, an offset past the payload or a zero name length gives an empty name.
    if (k < 1 || at >= records.size() || config.cashierNameLen <= 0)
        return {};
    return decodeEcrText(records.mid(at, config.cashierNameLen));
}

bool CashierReplyGatherer::add(const QByteArray& piece)
{
    if (piece.size() <= link::payload::HeaderBytes || piece[0] != '|')
        return false;
    // The length bytes tell where the payload ends; a CR inside it is data.
    const int declared = std::uint8_t(piece[1]) | (std::uint8_t(piece[2]) << 8);
    // mid stops at the piece's end, so a piece shorter than its declared length yields what it
    // holds.
    const QByteArray body = piece.mid(link::payload::HeaderBytes, declared);
    if (body.isEmpty())
        return false;
    m_records += body;
    return true;
}

} // namespace tw::exchange

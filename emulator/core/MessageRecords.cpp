#include "QueryRecords.h"
#include "RecordWriter.h"

namespace tw::emu {

// 922: every header line, then every registration line, then the final messages line by
// line, each at its fixed width with no separator.
QByteArray messagesPayload(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    RecordWriter w;
    for (int line = 1; line <= c.initialStrQnt; ++line)
        w.bytes(ecrField(m.headerLine(line), c.initialLen));
    for (int line = 1; line <= c.regStrQnt; ++line)
        w.bytes(ecrField(m.registrationLine(line), c.regStrLen));
    for (int message = 1; message <= c.finalQnt; ++message) {
        for (int line = 1; line <= c.finalStrQnt; ++line)
            w.bytes(ecrField(m.finalLine(message, line), c.finalLen));
    }
    return w.payload();
}

int cashierRecordLength(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    return c.cashierNameLen + 6 + 12 * c.paymentQnt + (c.option(5) ? 6 * c.paymentQnt : 0);
}

// 921: per cashier the name, then the cashier's takings the program does not read (zero).
QByteArray cashiersPayload(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    RecordWriter w;
    for (int number = 1; number <= c.cashiersQnt; ++number) {
        w.bytes(ecrField(m.cashier(number).name, c.cashierNameLen));
        w.zeros(cashierRecordLength(m) - c.cashierNameLen);
    }
    return w.payload();
}

std::vector<QByteArray> replyPieces(const QByteArray& payload)
{
    std::vector<QByteArray> pieces;
    for (qsizetype at = 0; at < payload.size() || pieces.empty(); at += kMaxPiecePayload)
        pieces.push_back(payload.mid(at, kMaxPiecePayload));
    return pieces;
}

} // namespace tw::emu

#include "QueryRecords.h"
#include "RecordWriter.h"
#include "VersionGroups.h"

namespace tw::emu {

quint8 statusByte(const EcrMemory& m)
{
    // A report bit is set once the report is done; a clear bit means it is owed.
    quint8 status = 0;
    if (!m.due501)
        status |= 1u << 0;
    if (!m.due502)
        status |= 1u << 1;
    if (!m.due503)
        status |= 1u << 2;
    if (!m.due510)
        status |= 1u << 5;
    if (m.hasServiceCode)
        status |= 1u << 6;
    if (m.fiscalized)
        status |= 1u << 7;
    return status;
}

// 923: status, -, mode, 2 x -, [OPTION_3: -], message, options, [C > 0: cashiers in use,
// cashier number], [OPTION_2: -], 6 x -, discount rate, markup rate, T-1 tax rates, 3 x 2 -,
// [C > 0: 2 -], [levy versions: T-1 levy rates]. Bytes the program skips go out as zero.
QByteArray parameterPayload(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    const bool hasCashiers = c.cashiersQnt > 0;
    RecordWriter w;
    w.u8(statusByte(m));
    w.zeros(1);
    w.u8(m.modeByte);
    w.zeros(2);
    if (c.option(3))
        w.zeros(1);
    w.u8(m.messageByte);
    // Sent as stored: only the extended firmware gives its high nibble a meaning.
    w.u8(m.optionsByte);
    if (hasCashiers) {
        w.u8(m.cashiersInUse);
        w.u8(m.cashierNumber);
    }
    if (c.option(2))
        w.zeros(1);
    w.zeros(6);
    w.i16(m.discountRate);
    w.i16(m.markupRate);
    w.i16List(m.taxRates, c.rateGroups());
    w.zeros(2 * 3);
    if (hasCashiers)
        w.zeros(2);
    if (inVersionGroup(m.version(), VersionGroup::Levy))
        w.i16List(m.levyRates, c.rateGroups());
    return w.payload();
}

} // namespace tw::emu

#include "LineFaults.h"

namespace tw::emu {

QByteArray FaultInjector::apply(const QByteArray& reply)
{
    ++m_replies;
    if (hits(m_faults.dropEvery, m_replies))
        return {};
    QByteArray out = reply;
    if (hits(m_faults.truncateEvery, m_replies))
        out.truncate(out.size() / 2);
    if (hits(m_faults.noiseEvery, m_replies)) {
        // The PC drops a reply's first byte 0x02, 0x03, 0x04 or 0x08 and all that follows
        // up to the next 0x1E or CR; the junk holds neither.
        static const char leads[] = {'\x02', '\x03', '\x04', '\x08'};
        const char lead = leads[m_noiseKind++ % 4];
        out.prepend(QByteArray("\x11\x7f\x55", 3));
        out.prepend(lead);
    }
    return out;
}

} // namespace tw::emu

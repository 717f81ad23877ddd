/*
 * Models timed delivery in one direction of the serial line: push() queues bytes behind those
 * still on the way, and take() hands out those whose time has passed.
 */
#include "WireDirection.h"

#include <algorithm>

namespace tw::emu {

void WireDirection::push(const QByteArray& bytes, qint64 nowUs)
{
    if (bytes.isEmpty())
        return;
    if (m_bytes.isEmpty()) {
        // A burst on an idle line starts now, or when the last burst finished if that is later.
        m_startUs = std::max(nowUs, m_freeUs);
        m_freeUs = m_startUs;
    }
    m_bytes.append(bytes);
    m_freeUs += wireUs(bytes.size());
}

QByteArray WireDirection::take(qint64 nowUs)
{
    if (m_bytes.isEmpty())
        return {};
    qsizetype count = m_bytes.size();
    if (m_speed > 0)
        count = std::clamp<qint64>((nowUs - m_startUs) * m_speed / 10'000'000, 0, m_bytes.size());
    const QByteArray arrived = m_bytes.left(count);
    m_bytes.remove(0, count);
    m_startUs += wireUs(count);
    return arrived;
}

std::optional<qint64> WireDirection::nextArrivalUs() const
{
    if (m_bytes.isEmpty())
        return std::nullopt;
    // Rounded up, so that the byte has surely arrived when asked for then.
    return m_speed > 0 ? m_startUs + (10'000'000 + m_speed - 1) / m_speed : m_startUs;
}

} // namespace tw::emu

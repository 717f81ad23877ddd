/*
 * Finishes report printing against EcrMemory: print() queues a report with the time it will be
 * done, and finishPrinted() clears the owed flag, found through owedFlag, of every job done by
 * then and drops those jobs.
 */
#include "ReportPrinter.h"

#include <algorithm>

namespace tw::emu {

bool* owedFlag(EcrMemory& m, int report)
{
    switch (report) {
    case 501:
        return &m.due501;
    case 502:
        return &m.due502;
    case 503:
        return &m.due503;
    case 510:
        return &m.due510;
    default:
        return nullptr;
    }
}

void ReportPrinter::finishPrinted(qint64 nowMs, EcrMemory& m)
{
    const auto printed = [nowMs](const std::pair<int, qint64>& job) { return job.second <= nowMs; };
    for (const auto& job : m_printing) {
        // A done job of any other report number gets no flag and is only removed.
        if (bool* owed = printed(job) ? owedFlag(m, job.first) : nullptr)
            *owed = false;
    }
    m_printing.erase(std::remove_if(m_printing.begin(), m_printing.end(), printed), m_printing.end());
}

} // namespace tw::emu

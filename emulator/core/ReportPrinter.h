#pragma once

#include "EcrMemory.h"

#include <QtGlobal>

#include <utility>
#include <vector>

namespace tw::emu {

// The register's printer at work on reports 501, 502, 503 and 510: a report takes its
// printing time, and only when it is done does the register stop owing it.
class ReportPrinter
{
public:
    explicit ReportPrinter(qint64 printMs) : m_printMs(printMs) {}

    void print(int report, qint64 nowMs) { m_printing.emplace_back(report, nowMs + m_printMs); }
    // Clears the owed flag of every report printed by now.
    void finishPrinted(qint64 nowMs, EcrMemory& m);
    bool busy() const { return !m_printing.empty(); }

private:
    qint64 m_printMs;
    std::vector<std::pair<int, qint64>> m_printing; // report, done at
};

// The owed flag of a report number (501, 502, 503, 510); null for another number.
bool* owedFlag(EcrMemory& m, int report);

} // namespace tw::emu

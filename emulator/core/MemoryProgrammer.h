#pragma once

#include "EcrMemory.h"
#include "ProgrammingCommand.h"
#include "ProgrammingFaults.h"
#include "ReportPrinter.h"

#include <QByteArray>
#include <QString>

namespace tw::emu {

// Applies programming commands to the register's memory the way the register does: checks
// each against its state (goods run open, service code, sales recorded, reports owed) and
// the programming faults, then stores the change or refuses it. Report commands set the
// printer going.
class MemoryProgrammer
{
public:
    MemoryProgrammer(ProgrammingFaults faults, qint64 reportPrintMs)
        : m_faults(std::move(faults)), m_printer(reportPrintMs)
    {
    }

    // "KK" opens a goods-programming run; queries and department commands end it, and so
    // does a silence long enough for the register to announce itself.
    void openGoodsRun() { m_goodsRun = true; }
    void endGoodsRun() { m_goodsRun = false; }
    bool goodsRunOpen() const { return m_goodsRun; }

    // Applies one programming line received at `nowMs`; empty when accepted, else why it
    // was refused.
    QString apply(const QByteArray& line, EcrMemory& m, qint64 nowMs);
    // Reports printed by now are no longer owed.
    void finishReports(qint64 nowMs, EcrMemory& m) { m_printer.finishPrinted(nowMs, m); }

private:
    QString applyArticle(const ArticleEdit& edit, EcrMemory& m);
    QString applyDepartment(const DepartmentEdit& edit, EcrMemory& m) const;
    bool refuseTry(int article);

    ProgrammingFaults m_faults;
    ReportPrinter m_printer;
    std::map<int, int> m_refusedTries; // per article, tries refused so far
    bool m_goodsRun = false;
};

} // namespace tw::emu

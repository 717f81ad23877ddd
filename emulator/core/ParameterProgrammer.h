#pragma once

#include "EcrMemory.h"
#include "ParameterCommand.h"
#include "ProgrammingFaults.h"
#include "ReportPrinter.h"

#include <QString>

namespace tw::emu {

// Applies a parameter, message, cashier or report command the way the register does: empty
// when accepted, else why it is refused. Two changes are accepted but held back (not stored)
// while a report is owed: a changed receipt header or changed tax rates while report 501 is
// owed, and the tax kind while 501, 502 or 503 is. Reports start printing at `nowMs`.
QString applyParameterCommand(const ParameterCommand& command, EcrMemory& m, const ProgrammingFaults& faults,
                              ReportPrinter& printer, qint64 nowMs);

// The number the "cmd:N" fault goes by: 400..410 for the active final message commands.
int ignorableNumber(const ParameterCommand& command);

} // namespace tw::emu

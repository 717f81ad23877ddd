#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "CliProcess.h"
#include "cli/ManyRegisters.h"

namespace tw::link {
class RegisterLine;
}

namespace tw::test {

// Runs tillwright-cli's commands in this process over `line` (the virtual register, usually):
// the arguments as the program takes them, the test's environment without TILLWRIGHT_HOME and
// TILLWRIGHT_TRACE, with `com3` as the device of COM3 and `extra` on top (all restored
// afterwards), standard output and error captured. The run's time is the line's (virtual on the
// virtual register).
CliRun runCliInProcess(const QStringList& args, link::RegisterLine& line, const QString& com3,
                       const QMap<QString, QString>& extra = {});

// The same with a line for each port from `lineFor` (several registers, each on a line of its
// own) and `environment` on top of the test's; elapsedMs stays 0, as the lines' times are each
// their own.
CliRun runCliInProcess(const QStringList& args, const cli::LineFactory& lineFor,
                       const QMap<QString, QString>& environment);

} // namespace tw::test

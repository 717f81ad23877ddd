#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "CliProcess.h"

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

} // namespace tw::test

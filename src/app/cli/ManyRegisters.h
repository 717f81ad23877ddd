#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tw::link {
class RegisterLine;
}

namespace tw::cli {

struct CliOptions;

// The line to the register at a port entry, made on the thread that will use it (the program: a
// serial line each; tests: a virtual register each).
using LineFactory = std::function<std::shared_ptr<link::RegisterLine>(const QString& portEntry)>;

// Runs identify, read, write or report on the registers of options.ports, each in a thread, a
// private working folder, a session and an operator of its own, at most options.jobs at a time;
// shows each one's progress on standard error, then each one's output under its port and a
// table of the outcomes. Returns the worst exit code (see worstExitCode).
int runOnManyRegisters(const CliOptions& options, const LineFactory& lineFor, const QString& programDir);

} // namespace tw::cli

#pragma once

#include <QString>

#include "cli/CliOptions.h"
#include "cli/ManyRegisters.h"

namespace tw::link {
class RegisterLine;
}

namespace tw::cli {

// One run of tillwright-cli on parsed options: prepares the working folder, reaches the
// register through the line `lineFor` gives for its port and runs the command; with several
// ports, on each register at once (runOnManyRegisters). Output goes to standard output and
// error. Returns the exit code. programDir: the folder holding DBF/ (the program's own).
int runCommandLine(const ParsedOptions& parsed, const LineFactory& lineFor, const QString& programDir);

// The same with every port on the one line given.
int runCommandLine(const ParsedOptions& parsed, link::RegisterLine& line, const QString& programDir);

} // namespace tw::cli

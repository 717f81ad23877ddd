#pragma once

#include <QString>

#include "cli/CliOptions.h"

namespace tw::link {
class RegisterLine;
}

namespace tw::cli {

// One run of tillwright-cli on parsed options: prepares the working folder, reaches the
// register through `line` and runs the command. Output goes to standard output and error.
// Returns the exit code. programDir: the folder holding DBF/ (the program's own).
int runCommandLine(const ParsedOptions& parsed, link::RegisterLine& line, const QString& programDir);

} // namespace tw::cli

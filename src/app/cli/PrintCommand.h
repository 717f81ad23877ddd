#pragma once

namespace tw::exchange {
class EcrSession;
}

namespace tw::cli {

struct CliOptions;

// Renders the listings of a data set folder into a PDF file, without a register. Needs a Qt
// Gui application object (fonts). Returns the exit code.
int runPrint(exchange::EcrSession& session, const CliOptions& options);

} // namespace tw::cli

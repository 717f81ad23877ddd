#pragma once

namespace tw::exchange {
class EcrSession;
}

namespace tw::cli {

struct CliOptions;

// The goods and departments of a data set folder to CSV files, without a register. Returns
// the exit code.
int runExport(exchange::EcrSession& session, const CliOptions& options);

// The goods and departments of a data set folder replaced by CSV files, checked first; the
// folder keeps the old or the new complete data set. Returns the exit code.
int runImport(exchange::EcrSession& session, const CliOptions& options);

} // namespace tw::cli

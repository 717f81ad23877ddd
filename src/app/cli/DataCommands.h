#pragma once

#include <QStringList>

namespace tw::exchange {
class EcrSession;
}

namespace tw::cli {

class CliOperator;
struct CliOptions;

// True when the folder holds a data set; otherwise says so on standard error.
bool holdsDataSetOrSays(const QString& folder);

// Loads the data set of the folder into the working tables, without a register; false (said)
// when the folder holds none or it cannot be loaded.
bool loadDataSet(exchange::EcrSession& session, const QString& folder);

// Each connects first and returns the exit code.
int runReport(exchange::EcrSession& session, CliOperator& op, const CliOptions& options);
int runRead(exchange::EcrSession& session, CliOperator& op, const CliOptions& options);
int runWrite(exchange::EcrSession& session, CliOperator& op, const CliOptions& options);

} // namespace tw::cli

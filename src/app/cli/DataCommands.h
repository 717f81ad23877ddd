#pragma once

#include <QStringList>

namespace tw::exchange {
class EcrSession;
}

namespace tw::cli {

class CliOperator;
struct CliOptions;

// Each connects first and returns the exit code.
int runReport(exchange::EcrSession& session, CliOperator& op, const CliOptions& options);
int runRead(exchange::EcrSession& session, CliOperator& op, const CliOptions& options);
int runWrite(exchange::EcrSession& session, CliOperator& op, const CliOptions& options);

} // namespace tw::cli

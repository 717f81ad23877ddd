#pragma once

#include <QStringList>

namespace tw::exchange {
class EcrSession;
}

namespace tw::cli {

class CliOperator;

// Connects as the connect button does and prints what the register is. Returns the exit code.
int runIdentify(exchange::EcrSession& session, CliOperator& op, const QStringList& portArgument);

// The lines identify prints for a connected register.
QStringList identityLines(const exchange::EcrSession& session);

} // namespace tw::cli

#pragma once

#include <QStringList>

namespace tw::exchange {
class EcrSession;
}

namespace tw::cli {

class CliOperator;

// Connects as the connect button does. Returns 0 when a register of a known version is
// identified, else the exit code (the reason is printed).
int connectRegister(exchange::EcrSession& session, CliOperator& op, const QStringList& portArgument);

// Connects as the connect button does and prints what the register is. Returns the exit code.
int runIdentify(exchange::EcrSession& session, CliOperator& op, const QStringList& portArgument);

// The lines identify prints for a connected register.
QStringList identityLines(const exchange::EcrSession& session);

} // namespace tw::cli

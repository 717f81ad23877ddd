/*
 * Builds the exchange and supervisor of one register over its port, clock and operator; connect
 * runs a ConnectOperation over the shared state and tables, and close passes the tables to the
 * supervisor.
 */
#include "EcrSession.h"

#include "link/ConnectOperation.h"

namespace tw::exchange {

EcrSession::EcrSession(link::Port& port, link::Clock& clock, link::Operator& op, const QString& workingDir)
    : com(port)
    , exchange(com, clock, op)
    , supervisor(exchange, state, view)
{
    tables.setWorkingDir(workingDir);
}

bool EcrSession::connect(const QStringList& arguments)
{
    link::ConnectOperation connect(exchange, state, tables, view, arguments);
    return connect.Button9Click();
}

void EcrSession::close()
{
    supervisor.FormClose(tables);
}

} // namespace tw::exchange

/*
 * Builds the department table query from the configured table length and returns askRegister's
 * reply bytes, or nothing.
 */
#include "exchange/goods/DeptTableQuery.h"

#include "exchange/goods/DeptRecord.h"
#include "exchange/session/EcrSession.h"
#include "link/CommandText.h"

namespace tw::exchange {

std::optional<QByteArray> queryDeptTable(EcrSession& session, const QString& routine)
{
    const int tableLength = deptTableLength(session.state.EcrConfig);
    link::QuerySpec q;
    q.routine = routine;
    q.text = link::queryText(920);
    q.tolerance = 0;
    q.maxLength = tableLength + 3;
    // qMax keeps the accepted minimum at 2 bytes even when the table length is 0 or 1.
    q.accept = link::Acceptance::atLeast(qMax(tableLength, 2));
    q.ack = link::AckMode::EveryTry;
    return session.exchange.askRegister(q);
}

} // namespace tw::exchange

/*
 * Builds the session's members in declaration order, each over those before it: the port wrapper
 * over the given port and clock, the exchange over the port wrapper, and the supervisor over the
 * exchange, the state and the window's link view. Each frame setter changes one field of the
 * window frame and then signals that the state changed.
 */
#include "exchange/session/EcrSession.h"

#include "link/ConnectOperation.h"
#include "resources/ExchangeTexts.h"

namespace tw::exchange {

EcrSession::EcrSession(link::Port& port, link::Clock& clock, link::Operator& op, const QString& workingDir)
    : com(port, &clock)
    , exchange(com, clock, op)
    , supervisor(exchange, state, window.link)
{
    tables.setWorkingDir(workingDir);
}

bool EcrSession::connect(const QStringList& arguments)
{
    // Each press runs a fresh ConnectOperation over the session's exchange, state, tables and link
    // view.
    link::ConnectOperation connect(exchange, state, tables, window.link, arguments);
    return connect.run();
}

void EcrSession::setStatus(const QString& text)
{
    window.frame().setStatus(text);
    stateChanged();
}

void EcrSession::setStatusOn(bool on)
{
    window.frame().statusOn = on;
    stateChanged();
}

void EcrSession::setProcessCaption(const QString& text)
{
    window.frame().processCaption = text;
    stateChanged();
}

void EcrSession::setProgress(int position, int minimum, int maximum)
{
    window.frame().progress.show(position, minimum, maximum);
    stateChanged();
}

void EcrSession::hideProgress()
{
    window.frame().progress.hide();
    stateChanged();
}

bool EcrSession::checkLink(bool forWriting)
{
    if (state.established())
        return true;
    // The message's two lines are joined by a carriage return, the line break used throughout
    // these texts.
    op().inform(QString(), (forWriting ? texts::kNoLinkForWrite : texts::kNoLinkForRead) + QStringLiteral("\r")
                               + texts::kNoLinkHint);
    return false;
}

Status EcrSession::close()
{
    return supervisor.closeTablesAndPort(tables);
}

} // namespace tw::exchange

#include "EcrSession.h"

#include "ExchangeTexts.h"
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

void EcrSession::setStatus(const QString& text)
{
    exchangeView.statusText = text;
    exchangeView.statusOn = true;
    op().setStatusText(text);
    op().refresh();
}

void EcrSession::setStatusOn(bool on)
{
    exchangeView.statusOn = on;
    op().setStatusText(on ? exchangeView.statusText : QString());
    op().refresh();
}

void EcrSession::setProcessCaption(const QString& text)
{
    exchangeView.Label69 = text;
    op().setProcessCaption(text);
}

void EcrSession::setProgress(int position, int minimum, int maximum)
{
    exchangeView.progressPosition = position;
    exchangeView.progressMinimum = minimum;
    exchangeView.progressMaximum = maximum;
    op().setProgress(position - minimum, maximum - minimum);
}

bool EcrSession::checkLink(bool forWriting)
{
    if (state.established())
        return true;
    op().inform(QString(), (forWriting ? texts::kNoLinkForWrite : texts::kNoLinkForRead) + QStringLiteral("\r")
                               + texts::kNoLinkHint);
    return false;
}

void EcrSession::showLinkBack()
{
    view.Label20.visible = false;
    view.Label4.visible = true;
    op().refresh();
}

void EcrSession::close()
{
    supervisor.FormClose(tables);
}

} // namespace tw::exchange

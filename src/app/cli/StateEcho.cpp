#include "cli/StateEcho.h"

#include "cli/CliOperator.h"
#include "exchange/session/WindowState.h"

namespace tw::cli {

// Says the text when it differs from the one said last and is not empty.
void StateEcho::echoChange(QString& last, const QString& now, const QString& prefix)
{
    if (now == last)
        return;
    last = now;
    if (!now.isEmpty())
        m_op->say(prefix + forTerminal(now));
}

void StateEcho::operator()()
{
    const link::LinkView& link = m_window.link;
    if (link.scanPort.visible)
        echoChange(m_scan, link.scanPort.text + u' ' + link.scanSpeed.text, QStringLiteral("scan: "));
    echoChange(m_caption, link.frame.processCaption);
    if (link.frame.statusOn)
        echoChange(m_status, link.frame.statusText);
}

} // namespace tw::cli

/*
 * Keeps a connected link alive from a periodic tick. Each tick pulses the section caption colour,
 * polls the register in Idle mode, and answers with a single CR. While polls fail it shows the
 * lost-link notice and asks the operator whether to wait; declining closes the port and clears the
 * connection.
 */
#include "link/LinkSupervisor.h"

#include <cmath>

#include "link/LineFaultText.h"
#include "resources/LinkTexts.h"
#include "store/WorkingTables.h"

namespace tw::link {

void LinkSupervisor::pulse()
{
    // The level starts at PulseTop, so the first tick turns it downward; at 0.023 per tick, one
    // sweep of 112 levels takes about 4870 ticks.
    if (PulseLevel >= PulseTop)
        PulseDirection = QStringLiteral("-");
    if (PulseLevel <= PulseBottom)
        PulseDirection = QStringLiteral("+");
    PulseLevel += PulseDirection == QStringLiteral("+") ? PulseStep : -PulseStep;
    m_view.sectionPulse = {int(std::lround(PulseLevel)), 0, 0};
}

void LinkSupervisor::showLinkLost()
{
    LinkPresent = false;
    m_view.noLinkNotice.text = texts::NoLink;
    m_view.noLinkNotice.visible = true;
    m_view.linkText.visible = false;
    m_exchange.op().stateChanged();
}

void LinkSupervisor::showLinkBack()
{
    LinkPresent = true;
    m_view.noLinkNotice.visible = false;
    m_view.linkText.visible = true;
    m_exchange.op().stateChanged();
}

// The operator chose to stop waiting for a silent register: the port is closed and the program
// is unconnected, with the connect button back so the link can be set up again.
void LinkSupervisor::dropLink()
{
    m_exchange.com().closePort();
    m_state.clearLink();
    // Reset so that a later connection's ticks are not stopped by the lost-link flag.
    LinkPresent = true;
    m_view.connectButton.visible = true;
    for (WidgetState* w : {&m_view.portCaption, &m_view.speedCaption, &m_view.usedPort, &m_view.usedSpeed})
        w->visible = false;
    m_exchange.op().stateChanged();
}

void LinkSupervisor::tick()
{
    if (suspended() || !m_state.established() || !LinkPresent)
        return;
    pulse();
    ComPort& com = m_exchange.com();
    ReadResult poll = com.readReply(ReadMode::Idle, PollMaxLength, ComPort::ByteTimeoutMs);
    // Polling repeats for as long as the operator agrees to wait; the port's fault text is
    // inserted after the message's second line.
    while (!poll.done()) {
        showLinkLost();
        if (!m_exchange.op().confirmLinkLost(texts::LostLinkCaption, withLineFault(texts::LostLinkText, com.lineFault(), 2))) {
            dropLink();
            return;
        }
        poll = com.readReply(ReadMode::Idle, PollMaxLength, ComPort::ByteTimeoutMs);
    }
    if (!LinkPresent)
        showLinkBack();
    // The pause before the answering CR.
    m_exchange.clock().sleepMs(EcrExchange::CommandPause);
    com.writeLine(QByteArray(1, '\r'), ComPort::WriteTimeoutMs);
}

Status LinkSupervisor::closeTablesAndPort(store::WorkingTables& tables)
{
    // The tables are closed before the port, and only their status is returned.
    const Status closed = tables.closeAll();
    m_exchange.com().closePort();
    return closed;
}

} // namespace tw::link

#pragma once

#include <QString>

#include "link/ConnectionState.h"
#include "link/EcrExchange.h"
#include "link/LinkView.h"
#include "store/Status.h"

namespace tw::store {
struct WorkingTables;
}

namespace tw::link {

// Keeps the link alive between operations: answers the register's idle polls, pulses the
// section caption and notices a lost link. Every operation that talks to the register
// suspends it for its whole duration (see SupervisionPause).
class LinkSupervisor
{
public:
    static constexpr double PulseTop = 245.0;
    static constexpr double PulseBottom = 133.0;
    static constexpr double PulseStep = 0.023;
    static constexpr int PollMaxLength = 1900;

    LinkSupervisor(EcrExchange& exchange, ConnectionState& state, LinkView& view)
        : m_exchange(exchange), m_state(state), m_view(view)
    {
    }

    // One supervision step; does nothing while suspended, before a connection, or while the
    // lost-link notice is up.
    void tick();

    void suspend() { ++m_suspended; }
    void resume()
    {
        if (m_suspended > 0)
            --m_suspended;
    }
    bool suspended() const { return m_suspended > 0; }

    // Closes the open working tables in their fixed order, then the port; the first table that
    // could not write what it held is reported.
    Status closeTablesAndPort(store::WorkingTables& tables);

    // The register is heard again (after a lost link, or after an operation's own exchange):
    // "нет связи" hidden, the link text shown.
    void showLinkBack();

    bool LinkPresent = true;
    double PulseLevel = PulseTop;
    QString PulseDirection; // "+" rising, "-" or empty falling

private:
    void pulse();
    void showLinkLost();
    void dropLink();

    EcrExchange& m_exchange;
    ConnectionState& m_state;
    LinkView& m_view;
    int m_suspended = 0;
};

// Suspends the supervision for the lifetime of an operation; nested pauses resume only when
// the outermost ends.
class SupervisionPause
{
public:
    explicit SupervisionPause(LinkSupervisor& supervisor) : m_supervisor(supervisor) { m_supervisor.suspend(); }
    ~SupervisionPause() { m_supervisor.resume(); }
    SupervisionPause(const SupervisionPause&) = delete;
    SupervisionPause& operator=(const SupervisionPause&) = delete;

private:
    LinkSupervisor& m_supervisor;
};

} // namespace tw::link

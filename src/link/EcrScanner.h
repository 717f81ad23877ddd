#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "link/ConnectionState.h"
#include "link/EcrExchange.h"
#include "link/LinkView.h"

namespace tw::link {

// Looks for the register on the given ports at 4800, 9600, 19200 and 38400 bit/s, listening
// for one of the known firmware tags it announces.
class EcrScanner
{
public:
    static constexpr int ProgressMaximum = 173;

    EcrScanner(ComPort& com, Clock& clock, Operator& op, ConnectionState& state, LinkView& view)
        : m_com(com), m_clock(clock), m_operator(op), m_state(state), m_view(view)
    {
    }

    // "COM2 9600" when found (the port stays open at that speed), else empty. ports: names as
    // the port choice gives them.
    QString findRegister(const QStringList& ports);

    static const QList<int>& speeds();
    // The speeds tried on a device: all of them, or the one a raw TCP server's line runs at.
    static QList<int> speedsFor(const QString& device);

private:
    bool listen(); // true when a known tag was heard
    void step();

    ComPort& m_com;
    Clock& m_clock;
    Operator& m_operator;
    ConnectionState& m_state;
    LinkView& m_view;
    int m_progress = 0;
};

} // namespace tw::link

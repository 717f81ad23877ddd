#pragma once

#include <QString>

#include "link/ConnectionState.h"
#include "link/EcrExchange.h"
#include "link/LinkView.h"

namespace tw::link {

// The identification steps after the register was found: service code, factory number and
// fiscal state, model, owed reports and the firmware date.
class Identification
{
public:
    static constexpr int DefaultServiceCode = 58064;

    Identification(EcrExchange& exchange, ConnectionState& state, LinkView& view)
        : m_exchange(exchange), m_state(state), m_view(view)
    {
    }

    void readAccessSettings();
    void readFactoryNumber();
    // The model text; empty when the operator gave up.
    QString readModel();
    void readReportState();
    // Shows the firmware date text and returns it; nothing before a register was identified.
    QString readDateAndVersion();

    // The model that the model letter of the 916 reply names.
    static QString modelFromLetter(char letter);
    // Length the 923 reply needs for readReportState: more than 30 bytes, or the whole record when the
    // register's record is shorter than that.
    int repStateMinimumCount() const;

private:
    EcrExchange& m_exchange;
    ConnectionState& m_state;
    LinkView& m_view;
};

} // namespace tw::link

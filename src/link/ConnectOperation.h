#pragma once

#include <QStringList>

#include "link/ConnectionState.h"
#include "link/EcrConfigurator.h"
#include "link/EcrExchange.h"
#include "link/EcrScanner.h"
#include "link/Identification.h"
#include "link/LinkView.h"

namespace tw::store {
struct WorkingTables;
}

namespace tw::link {

// The connect button: find the register, read its configuration and identify it. What it
// finds is kept in the connection state and shown through the link view.
class ConnectOperation
{
public:
    static constexpr int ProgressMaximum = 60;

    // arguments: the program's command-line arguments without the program name.
    ConnectOperation(EcrExchange& exchange, ConnectionState& state, store::WorkingTables& tables, LinkView& view,
                     QStringList arguments);

    // False when the command-line argument is not a port number (nothing was opened) or no
    // register was found or identified; true once the register is identified, even with an
    // unknown firmware version.
    bool run();

private:
    bool readConfiguration();
    bool readVersion();
    void showVersionControls();
    void computeDeptLengths();
    void advance(int steps);
    void notFound();
    void finish();

    EcrExchange& m_exchange;
    ConnectionState& m_state;
    store::WorkingTables& m_tables;
    LinkView& m_view;
    QStringList m_arguments;
    EcrScanner m_scanner;
    EcrConfigurator m_configurator;
    Identification m_identification;
    int m_progress = 0;
};

} // namespace tw::link

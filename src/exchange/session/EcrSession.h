#pragma once

#include <QStringList>
#include <memory>

#include "ExchangeView.h"
#include "ParamFields.h"
#include "ParamReadback.h"
#include "link/Clock.h"
#include "link/ComPort.h"
#include "link/ConnectionState.h"
#include "link/EcrExchange.h"
#include "link/LinkSupervisor.h"
#include "link/LinkView.h"
#include "link/Port.h"
#include "store/WorkingTables.h"

namespace tw::exchange {

// Everything one run of the program holds about the register and its data: the serial port,
// the exchange, the connection state, the window state the link keeps, the working tables and
// the supervision. The GUI and the command line each own one; tests build one over fakes.
class EcrSession
{
public:
    EcrSession(link::Port& port, link::Clock& clock, link::Operator& op, const QString& workingDir);

    link::ComPort com;
    link::EcrExchange exchange;
    link::ConnectionState state;
    link::LinkView view;
    store::WorkingTables tables;
    link::LinkSupervisor supervisor;
    ExchangeView exchangeView;

    link::Operator& op() { return exchange.op(); }
    link::Clock& clock() { return exchange.clock(); }

    // The status line: shows the text and switches the line on.
    void setStatus(const QString& text);
    void setStatusOn(bool on);
    // The process caption Label69; an empty text hides it.
    void setProcessCaption(const QString& text);
    // The progress bars; maximum 0 hides them.
    void setProgress(int position, int minimum, int maximum);
    // The link is established (port and speed known); when it is not, shows the message every
    // reading or writing operation starts with and returns false.
    bool checkLink(bool forWriting);
    // After an exchange: "нет связи" hidden and the link text shown again.
    void showLinkBack();

    // The connect button. arguments: the program's port argument, if any.
    bool connect(const QStringList& arguments);
    // Closes the open tables and the port, as the main window does when it closes.
    void close();

    // The parameter and tax controls of the main window, and the last parameter read-back.
    ParamFields paramFields;
    ParamReadback paramReadback;
};

} // namespace tw::exchange

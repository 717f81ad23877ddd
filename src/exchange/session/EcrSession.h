#pragma once

#include <QStringList>
#include <atomic>

#include "exchange/session/Parameters.h"
#include "exchange/session/WindowState.h"
#include "link/Clock.h"
#include "link/ComPort.h"
#include "link/ConnectionState.h"
#include "link/EcrExchange.h"
#include "link/LinkSupervisor.h"
#include "link/Port.h"
#include "store/WorkingTables.h"

namespace tw::exchange {

// Everything one run of the program holds about the register and its data: the serial port,
// the exchange, the connection state, the one window state, the working tables and the
// supervision. The GUI and the command line each own one; tests build one over fakes.
class EcrSession
{
public:
    EcrSession(link::Port& port, link::Clock& clock, link::Operator& op, const QString& workingDir);

    link::ComPort com;
    link::EcrExchange exchange;
    link::ConnectionState state;
    WindowState window;
    store::WorkingTables tables;
    link::LinkSupervisor supervisor;

    // Set from the window's cancel button while an operation runs on the worker; the goods
    // read and write test it between records.
    std::atomic<bool> CancelRequested{false};
    // False where nobody watches the window (command line, tests): the pauses that only leave a
    // text on screen for the operator to read are skipped.
    bool operatorPauses = true;

    link::Operator& op() { return exchange.op(); }
    link::Clock& clock() { return exchange.clock(); }

    // The status line: shows the text and switches the line on.
    void setStatus(const QString& text);
    void setStatusOn(bool on);
    // The process caption processCaption; an empty text hides it.
    void setProcessCaption(const QString& text);
    // The operation's progress bar progress.
    void setProgress(int position, int minimum, int maximum);
    void hideProgress();
    // Tells the window that its state changed.
    void stateChanged() { op().stateChanged(); }
    // The link is established (port and speed known); when it is not, shows the message every
    // reading or writing operation starts with and returns false.
    bool checkLink(bool forWriting);
    // The connect button. arguments: the program's port argument, if any.
    bool connect(const QStringList& arguments);
    // Closes the open tables and the port, as the main window does when it closes; says which
    // table could not write what it held.
    Status close();

    // The last parameter read-back.
    Parameters paramReadback;
};

} // namespace tw::exchange

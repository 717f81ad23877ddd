#pragma once

#include <QStringList>
#include <cstdio>

#include "EmulatorProcess.h"
#include "exchange/session/EcrSession.h"
#include "link/SerialPort.h"
#include "link/SystemClock.h"
#include "ScriptedOperator.h"
#include "store/Startup.h"
#include "TempFolder.h"
#include "ui/dialogs/MessageBoxes.h"

namespace tw::bench {

// Message boxes for a window nobody sits at: every question answered Yes, the lost-link notice
// No, every text kept.
class AnsweringBoxes : public ui::MessageBoxes
{
public:
    QStringList texts;
    bool askYesNo(QWidget*, const QString&, const QString& text) override
    {
        texts << text;
        return true;
    }
    void inform(QWidget*, const QString&, const QString& text) override { texts << text; }
    bool confirmLinkLost(QWidget*, const QString&, const QString& text) override
    {
        texts << text;
        return false;
    }
};

// A prepared working folder in a subfolder of the given one; empty (and said why) when it fails.
inline QString workingFolder(const test::TempFolder& folder, const QString& name)
{
    store::StartupOptions options;
    options.programDir = test::programDir();
    options.homeOverride = folder.subfolder(name);
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    if (!prepared.status) {
        std::fprintf(stderr, "%s\n", qPrintable(prepared.status.message()));
        return QString();
    }
    return prepared.workingDir;
}

// The engine alone on the serial port with the system's clock, as the command line runs it,
// connected to the register on COM1 (TILLWRIGHT_COM1).
struct EngineOnSerialPort
{
    explicit EngineOnSerialPort(const QString& workingDir) : session(port, clock, op, workingDir)
    {
        session.operatorPauses = false;
    }
    // False (and said why) when the register was not identified.
    bool connect()
    {
        if (session.connect({QStringLiteral("1")}))
            return true;
        std::fprintf(stderr, "the engine did not identify the register\n");
        return false;
    }

    link::SerialPort port;
    link::SystemClock clock;
    test::ScriptedOperator op;
    exchange::EcrSession session;
};

} // namespace tw::bench

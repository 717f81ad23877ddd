#include "cli/CommandLine.h"

#include <QDir>
#include <cstdio>
#include <memory>

#include "cli/CliOperator.h"
#include "cli/CsvCommands.h"
#include "cli/DataCommands.h"
#include "cli/IdentifyCommand.h"
#include "cli/PrintCommand.h"
#include "cli/PrivateHome.h"
#include "cli/StateEcho.h"
#include "exchange/session/EcrSession.h"
#include "link/RegisterLine.h"
#include "link/TracingPort.h"
#include "resources/CliTexts.h"
#include "store/Startup.h"

namespace tw::cli {

int runCommandLine(const ParsedOptions& parsed, link::RegisterLine& line, const QString& programDir)
{
    if (!parsed.output.isEmpty()) {
        std::fputs(parsed.output.toUtf8().constData(), stdout);
        return 0;
    }
    if (!parsed.error.isEmpty()) {
        printError(texts::kProgramPrefix + parsed.error + texts::kTryHelp);
        return 2;
    }
    const CliOptions& options = parsed.options;

    // Without TILLWRIGHT_HOME the tables live in a private folder, so the command never
    // touches the working tables of a desktop program that runs at the same time.
    store::StartupOptions startup = store::startupOptionsFromEnvironment(programDir);
    std::unique_ptr<PrivateHome> privateHome;
    if (startup.homeOverride.isEmpty()) {
        removeAbandonedHomes(QDir::tempPath());
        privateHome = std::make_unique<PrivateHome>();
        if (!privateHome->isValid()) {
            printError(texts::kNoTemporaryFolder);
            return 2;
        }
        startup.homeOverride = privateHome->path();
    }
    const store::StartupResult prepared = store::prepareWorkingFolder(startup);
    if (!prepared.status) {
        printError(prepared.status.message());
        return 2;
    }

    // --trace, else TILLWRIGHT_TRACE, records every byte on the line; a trace that cannot be
    // written is said and the command runs without it.
    QString traceWarning;
    const std::unique_ptr<link::Port> port = link::tracedPort(
        line.newPort(), options.trace.isEmpty() ? link::traceFileFromEnvironment() : options.trace, &traceWarning);
    if (!traceWarning.isEmpty())
        printError(forTerminal(traceWarning));
    CliOperator op(options.giveUpAfter, options.yes, options.verbose);
    exchange::EcrSession session(*port, line.clock(), op, prepared.workingDir);
    const QStringList portArgument = options.port.isEmpty() ? QStringList() : QStringList{options.port};

    if (options.verbose)
        op.onStateChanged = StateEcho(session.window);

    int code = 2;
    session.operatorPauses = false;
    if (options.command == u"identify")
        code = runIdentify(session, op, portArgument);
    else if (options.command == u"report")
        code = runReport(session, op, options);
    else if (options.command == u"read")
        code = runRead(session, op, options);
    else if (options.command == u"write")
        code = runWrite(session, op, options);
    else if (options.command == u"print")
        code = runPrint(session, options);
    else if (options.command == u"export")
        code = runExport(session, options);
    else if (options.command == u"import")
        code = runImport(session, options);
    if (const Status closed = session.close(); !closed) {
        op.inform(QString(), closed.message());
        if (code == 0)
            code = 1;
    }
    return code;
}

} // namespace tw::cli

// tillwright-cli: the register engine without a window, for scripts and batch work.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <cstdio>
#include <memory>

#include "CliOperator.h"
#include "CliTexts.h"
#include "CliOptions.h"
#include "EcrSession.h"
#include "DataCommands.h"
#include "IdentifyCommand.h"
#include "PrivateHome.h"
#include "PrintCommand.h"
#include "CsvCommands.h"
#include "StateEcho.h"
#include "link/SerialPort.h"
#include "link/TracingPort.h"
#include "link/SystemClock.h"
#include "store/Startup.h"

using namespace tw;

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::ParsedOptions parsed = cli::parseOptions(arguments);
    // The listings need fonts, which only a Gui application has; no screen is needed for a file.
    const bool rendering = parsed.error.isEmpty() && parsed.output.isEmpty() && parsed.options.command == u"print";
    if (rendering && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(rendering ? new QGuiApplication(argc, argv)
                                                          : new QCoreApplication(argc, argv));
    if (!parsed.output.isEmpty()) {
        std::fputs(parsed.output.toUtf8().constData(), stdout);
        return 0;
    }
    if (!parsed.error.isEmpty()) {
        cli::printError(cli::texts::kProgramPrefix + parsed.error
                        + cli::texts::kTryHelp);
        return 2;
    }
    const cli::CliOptions& options = parsed.options;

    // Without TILLWRIGHT_HOME the tables live in a private folder, so the command never
    // touches the working tables of a desktop program that runs at the same time.
    store::StartupOptions startup = store::startupOptionsFromEnvironment(QCoreApplication::applicationDirPath());
    std::unique_ptr<cli::PrivateHome> privateHome;
    if (startup.homeOverride.isEmpty()) {
        cli::removeAbandonedHomes(QDir::tempPath());
        privateHome = std::make_unique<cli::PrivateHome>();
        if (!privateHome->isValid()) {
            cli::printError(cli::texts::kNoTemporaryFolder);
            return 2;
        }
        startup.homeOverride = privateHome->path();
    }
    const store::StartupResult prepared = store::prepareWorkingFolder(startup);
    if (!prepared.status) {
        cli::printError(prepared.status.message());
        return 2;
    }

    // --trace, else TILLWRIGHT_TRACE, records every byte on the line; a trace that cannot be
    // written is said and the command runs without it.
    QString traceWarning;
    const std::unique_ptr<link::Port> port = link::tracedPort(
        std::make_unique<link::SerialPort>(), options.trace.isEmpty() ? link::traceFileFromEnvironment() : options.trace,
        &traceWarning);
    if (!traceWarning.isEmpty())
        cli::printError(cli::forTerminal(traceWarning));
    link::SystemClock clock;
    cli::CliOperator op(options.giveUpAfter, options.yes, options.verbose);
    exchange::EcrSession session(*port, clock, op, prepared.workingDir);
    const QStringList portArgument = options.port.isEmpty() ? QStringList() : QStringList{options.port};

    if (options.verbose)
        op.onStateChanged = cli::StateEcho(session.window);

    int code = 2;
    session.operatorPauses = false;
    if (options.command == u"identify")
        code = cli::runIdentify(session, op, portArgument);
    else if (options.command == u"report")
        code = cli::runReport(session, op, options);
    else if (options.command == u"read")
        code = cli::runRead(session, op, options);
    else if (options.command == u"write")
        code = cli::runWrite(session, op, options);
    else if (options.command == u"print")
        code = cli::runPrint(session, options);
    else if (options.command == u"export")
        code = cli::runExport(session, options);
    else if (options.command == u"import")
        code = cli::runImport(session, options);
    if (const Status closed = session.close(); !closed) {
        op.inform(QString(), closed.message());
        if (code == 0)
            code = 1;
    }
    return code;
}

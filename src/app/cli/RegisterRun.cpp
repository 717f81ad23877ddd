/*
 * Runs one command on one register. runOnRegister wraps the line's port (traced when a trace file
 * is set) and builds an operator and a session over it. It hands them to runCommand, closes the
 * session, and turns the exit code into words and a factory number for the summary. Each
 * window-state change reaches the verbose echo and the caller's callback through the operator's
 * onStateChanged hook.
 */
#include "cli/RegisterRun.h"

#include <memory>

#include "cli/CliOptions.h"
#include "cli/CsvCommands.h"
#include "cli/IdentifyCommand.h"
#include "cli/PrintCommand.h"
#include "cli/StateEcho.h"
#include "exchange/session/EcrSession.h"
#include "link/RegisterLine.h"
#include "link/TracingPort.h"
#include "link/VersionGroups.h"
#include "resources/CliTexts.h"

namespace tw::cli {

namespace {

// Dispatches on the command name; any other name gives exit code 2. identify gets the one port
// when it is set, else an empty list.
int runCommand(exchange::EcrSession& session, CliOperator& op, const CliOptions& options, const RegisterRunSetup& setup)
{
    const QString& command = options.command;
    if (command == u"identify")
        return runIdentify(session, op, options.port.isEmpty() ? QStringList() : QStringList{options.port});
    if (command == u"report")
        return runReport(session, op, options);
    if (command == u"read")
        return runRead(session, op, options, setup.readFolderOf);
    if (command == u"write")
        return runWrite(session, op, options, setup.loadDataSet);
    if (command == u"print")
        return runPrint(session, options);
    if (command == u"export")
        return runExport(session, options);
    if (command == u"import")
        return runImport(session, options);
    return 2;
}

// The exit code in words, told apart by what the run saw of the register.
QString outcomeWords(int exitCode, const CliOperator& op, const link::ConnectionState& state)
{
    switch (exitCode) {
    case 0:
        return texts::kOutcomeDone;
    case 3:
        return texts::kOutcomeDifferences;
    case 1:
        // Code 1 is told apart by whether the operator gave up or declined.
        return op.gaveUp() ? texts::kOutcomeStopped : op.declined() ? texts::kOutcomeDeclined : texts::kOutcomeFailed;
    default:
        // Every other code, 2 included: no register when no connection was made. When one was, an
        // unknown version is named as the cause, else a plain failure.
        if (!state.established())
            return texts::kOutcomeNoRegister;
        return link::isKnownVersion(state.EcrVersion) ? texts::kOutcomeFailed : texts::kOutcomeUnknownVersion;
    }
}

} // namespace

RegisterOutcome runOnRegister(const CliOptions& options, link::RegisterLine& line, const RegisterRunSetup& setup)
{
    RunOutput& output = *setup.output;
    // A trace that cannot be written is said and the command runs without it.
    QString traceWarning;
    // The port is declared before the session, so it is destroyed after it, and the session's
    // reference to it stays valid until the end.
    const std::unique_ptr<link::Port> port = link::tracedPort(line.newPort(), setup.traceFile, &traceWarning);
    if (!traceWarning.isEmpty())
        output.message(forTerminal(traceWarning));
    CliOperator op(output, options.giveUpAfter, options.yes, options.verbose, setup.questions);
    exchange::EcrSession session(*port, line.clock(), op, setup.workingDir);

    StateEcho echo(session.window, op);
    // The hook captures echo, session, options and setup by reference, and all of them outlive the
    // command.
    op.onStateChanged = [&] {
        if (options.verbose)
            echo();
        if (setup.onStateChanged)
            setup.onStateChanged(session.window);
    };

    session.operatorPauses = false;
    RegisterOutcome outcome;
    outcome.exitCode = runCommand(session, op, options, setup);
    const link::ConnectionState seen = session.state; // as the command left it, before the close
    // A failed close turns a success into 1 but leaves a failing code as it was.
    if (const Status closed = session.close(); !closed) {
        op.inform(QString(), closed.message());
        if (outcome.exitCode == 0)
            outcome.exitCode = 1;
    }
    outcome.words = outcomeWords(outcome.exitCode, op, seen);
    // The number is given only when a connection was established.
    outcome.factoryNumber = seen.established() ? seen.EcrNumber.trimmed() : QString();
    return outcome;
}

} // namespace tw::cli

/*
 * Carries out one run on parsed options. Help or version text is printed with exit code 0, and a
 * parse error with exit code 2. Several ports go to runOnManyRegisters. One port gets a working
 * folder from the environment, a line from lineFor and runOnRegister, whose exit code is returned.
 * The second overload serves every port with a line it does not own.
 */
#include "cli/CommandLine.h"

#include <cstdio>
#include <memory>

#include "cli/CliOperator.h"
#include "cli/RegisterRun.h"
#include "cli/WorkingHome.h"
#include "link/RegisterLine.h"
#include "link/TracingPort.h"
#include "resources/CliTexts.h"

namespace tw::cli {

int runCommandLine(const ParsedOptions& parsed, const LineFactory& lineFor, const QString& programDir)
{
    if (!parsed.output.isEmpty()) {
        std::fputs(parsed.output.toUtf8().constData(), stdout);
        return 0;
    }
    if (!parsed.error.isEmpty()) {
        printError(texts::kProgramPrefix + parsed.error + texts::kTryHelp);
        // Exit code 2 is used for command-line and working-folder errors.
        return 2;
    }
    const CliOptions& options = parsed.options;
    if (options.ports.size() > 1)
        return runOnManyRegisters(options, lineFor, programDir);

    const WorkingHome home = prepareWorkingHome(programDir, HomeKind::FromEnvironment);
    if (!home.error.isEmpty()) {
        printError(home.error);
        return 2;
    }
    const std::shared_ptr<link::RegisterLine> line = lineFor(options.port);
    RegisterRunSetup setup;
    setup.workingDir = home.workingDir;
    // --trace, else TILLWRIGHT_TRACE, records every byte on the line.
    setup.traceFile = options.trace.isEmpty() ? link::traceFileFromEnvironment() : options.trace;
    return runOnRegister(options, *line, setup).exitCode;
}

int runCommandLine(const ParsedOptions& parsed, link::RegisterLine& line, const QString& programDir)
{
    const auto sameLine = [&line](const QString&) {
        // The no-op deleter leaves the line to its owner, who must keep it alive for the whole
        // run.
        return std::shared_ptr<link::RegisterLine>(&line, [](link::RegisterLine*) {}); // not ours to delete
    };
    return runCommandLine(parsed, sameLine, programDir);
}

} // namespace tw::cli

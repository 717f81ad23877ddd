// tillwright-ecr-emu: a VELT cash register on a pseudo-terminal.

#include "EmulatorOptions.h"
#include "LineServer.h"
#include "MemoryFiles.h"
#include "ProfileFile.h"
#include "PtyLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace tw::emu;

namespace {

// Each message goes to stderr on its own line, prefixed with the program name.
void printLines(const QStringList& lines)
{
    for (const QString& line : lines)
        std::fprintf(stderr, "tillwright-ecr-emu: %s\n", line.toLocal8Bit().constData());
}

bool loadMemoryOrSay(const EmulatorOptions& options, EcrMemory& memory)
{
    const QStringList problems = loadMemory(options, memory);
    printLines(problems);
    return problems.isEmpty();
}

bool saveStateOrSay(const EmulatorOptions& options, const EcrMemory& memory)
{
    if (const QString error = saveState(options, memory); !error.isEmpty()) {
        printLines({error});
        return false;
    }
    return true;
}

// Returns the exit status: 2 when the pseudo-terminal cannot be created or linked, 1 when the
// final state cannot be saved, and 0 otherwise.
int serve(const EmulatorOptions& options, const EcrMemory& memory)
{
    PtyLine line;
    if (QString error = line.open(); !error.isEmpty()) {
        printLines({error});
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    // The core starts from the loaded memory, and its memory after the run is what gets saved.
    EmulatorCore core(memory, options.faults, options.timing, 0, options.programmingFaults);
    core.setSilent(options.startSilent);
    // The handlers are installed before the link exists, so a signal sent as soon as the path
    // appears toggles the cable or stops the loop instead of ending the process with the default
    // action.
    LineServer::installSignalHandlers();
    if (QString error = line.link(options.linkPath); !error.isEmpty()) {
        printLines({error});
        return 2;
    }
    std::fprintf(stderr, "tillwright-ecr-emu: %s -> %s, %d bit/s, version %s\n",
                 options.linkPath.toLocal8Bit().constData(), line.deviceName().toLocal8Bit().constData(),
                 options.speed, memory.version().toLocal8Bit().constData());
    LineServer server(line, core, options);
    server.run();
    // Tests place a line fault at a command of their choice by the count of a clean run.
    std::fprintf(stderr, "tillwright-ecr-emu: stopped after %lld commands\n", core.commandsServed());
    return saveStateOrSay(options, core.memory()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const ParsedCommandLine parsed = parseCommandLine(QCoreApplication::arguments());
    // Fail and ShowHelp return before any file is read; WriteProfile and Run both go on to load
    // memory.
    switch (parsed.action) {
    case ParsedCommandLine::Action::Fail:
        printLines({parsed.error, QStringLiteral("try --help")});
        return 1;
    case ParsedCommandLine::Action::ShowHelp:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case ParsedCommandLine::Action::WriteProfile:
    case ParsedCommandLine::Action::Run:
        break;
    }
    const EmulatorOptions& options = parsed.options;
    EcrMemory memory;
    if (!loadMemoryOrSay(options, memory))
        return 1;
    // WriteProfile writes the loaded memory as a profile and exits without touching the state file
    // or opening a line.
    if (parsed.action == ParsedCommandLine::Action::WriteProfile) {
        if (const QString error = writeProfileFile(options.writeProfilePath, memory, false); !error.isEmpty()) {
            printLines({error});
            return 1;
        }
        return 0;
    }
    if (const QString warning = versionWarning(memory); !warning.isEmpty())
        printLines({QStringLiteral("warning: ") + warning});
    // Saving once before serving means a state path that cannot be written fails with status 1
    // before the line is opened.
    if (!saveStateOrSay(options, memory))
        return 1;
    return serve(options, memory);
}

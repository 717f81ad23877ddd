#include "cli/ManyRegisters.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <latch>
#include <mutex>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/CliOperator.h"
#include "cli/CliOptions.h"
#include "cli/DataCommands.h"
#include "cli/PrivateHome.h"
#include "cli/ProgressBoard.h"
#include "cli/ProgressLines.h"
#include "cli/RegisterFolders.h"
#include "cli/RegisterRun.h"
#include "cli/RunOutput.h"
#include "cli/RunSummary.h"
#include "cli/SafeName.h"
#include "cli/WorkingHome.h"
#include "exchange/folders/FolderExchange.h"
#include "exchange/session/EcrSession.h"
#include "link/RegisterLine.h"
#include "link/SerialLine.h"
#include "link/TracingPort.h"
#include "resources/CliTexts.h"

namespace tw::cli {

namespace {

// At most this many redraws of the progress lines a second on a terminal.
constexpr std::chrono::milliseconds kRedrawPause{100};

// What the thread of one register leaves for the run to print once it has ended.
struct RegisterResult
{
    HeldOutput output;
    RegisterOutcome outcome;
    QString folder; // read: where its data set was saved
    qint64 elapsedMs = 0;
};

// What the registers' threads share: the next register to take, the progress, the read's folder
// names and the write's loads.
struct SharedRun
{
    explicit SharedRun(const CliOptions& options)
        : board(options.ports), folders(options.arguments.value(0)), results(options.ports.size())
    {
    }

    std::atomic<int> next{0};
    ProgressBoard board;
    RegisterFolders folders;
    // A write's data set is loaded by one register at a time: a load holds its folder for
    // itself, and the others would find it busy.
    std::mutex loadTurn;
    std::vector<RegisterResult> results; // each written by its register's thread alone
};

// A write loads the data set once before any register is reached, so that a folder that holds
// none, or one that does not load, is told once and touches no register.
bool dataSetLoads(const CliOptions& options, const QString& programDir)
{
    const WorkingHome home = prepareWorkingHome(programDir, HomeKind::Private);
    if (!home.error.isEmpty()) {
        printError(home.error);
        return false;
    }
    link::SerialLine noRegister; // never opened
    const std::unique_ptr<link::Port> port = noRegister.newPort();
    CliOperator op(standardStreams(), options.giveUpAfter, options.yes, options.verbose, CliOperator::Questions::NotAsked);
    exchange::EcrSession session(*port, noRegister.clock(), op, home.workingDir);
    session.operatorPauses = false;
    const bool loaded = loadDataSet(session, options.arguments.value(0));
    const Status closed = session.close();
    if (!closed)
        printError(closed.message());
    return loaded && closed;
}

RegisterRunSetup setupFor(int index, const CliOptions& options, SharedRun& shared, const QString& workingDir)
{
    const QString& entry = options.ports[index];
    RegisterResult& result = shared.results[index];
    RegisterRunSetup setup;
    setup.workingDir = workingDir;
    const QString trace = options.trace.isEmpty() ? link::traceFileFromEnvironment() : options.trace;
    if (!trace.isEmpty())
        setup.traceFile = fileOfPort(trace, entry);
    setup.output = &result.output;
    setup.questions = CliOperator::Questions::NotAsked;
    setup.onStateChanged = [&shared, index](const exchange::WindowState& window) { shared.board.changed(index, window); };
    setup.readFolderOf = [&shared, &result, entry](const exchange::EcrSession& session) {
        const QString number = session.state.EcrNumber.trimmed();
        result.folder = shared.folders.claim(number, entry);
        if (QFileInfo(result.folder).fileName() != folderNameOf(number))
            result.output.message(texts::kSameNumberElsewhere.arg(number, result.folder));
        return result.folder;
    };
    setup.loadDataSet = [&shared](exchange::EcrSession& session, const QString& folder) {
        const std::lock_guard<std::mutex> turn(shared.loadTurn);
        return exchange::loadFolder(session, folder);
    };
    return setup;
}

void runRegister(int index, const CliOptions& options, const LineFactory& lineFor, const QString& programDir,
                 SharedRun& shared)
{
    const QString& entry = options.ports[index];
    RegisterResult& result = shared.results[index];
    shared.board.started(index);
    std::shared_ptr<link::RegisterLine> line = lineFor(entry);
    const qint64 started = line->clock().nowMs();
    const WorkingHome home = prepareWorkingHome(programDir, HomeKind::Private);
    if (!home.error.isEmpty()) {
        result.output.message(home.error);
        result.outcome.words = texts::kOutcomeFailed;
    } else {
        CliOptions own = options;
        own.port = entry;
        own.ports = QStringList{entry};
        result.outcome = runOnRegister(own, *line, setupFor(index, options, shared, home.workingDir));
    }
    result.elapsedMs = line->clock().nowMs() - started;
    line.reset(); // the register's line is let go before the thread takes the next one
    if (result.outcome.exitCode != 0)
        result.folder.clear(); // nothing was saved there
    shared.board.finished(index, result.outcome.factoryNumber, result.outcome.words, result.elapsedMs);
}

int terminalWidth()
{
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

void writeToStandardError(const QString& text)
{
    if (text.isEmpty())
        return;
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Shows the registers' progress on standard error until every register has finished.
void showProgress(ProgressBoard& board)
{
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    ProgressLines lines(terminal ? ProgressLines::Mode::InPlace : ProgressLines::Mode::Plain, terminalWidth());
    unsigned long long seen = ~0ULL; // the board as it is, at once
    for (;;) {
        const ProgressBoard::View view = board.waitForChange(seen);
        writeToStandardError(lines.update(view.rows));
        if (view.allFinished)
            return;
        seen = view.version;
        if (terminal)
            std::this_thread::sleep_for(kRedrawPause);
    }
}

// Each register's output under its port: its result lines under a heading on standard output,
// its messages on standard error, each line led by the port.
void printOutputs(const CliOptions& options, const std::vector<RegisterResult>& results)
{
    for (size_t i = 0; i < results.size(); ++i) {
        const QString& port = options.ports[int(i)];
        const HeldOutput& output = results[i].output;
        if (!output.results().isEmpty()) {
            standardStreams().result(texts::kOutputHeading.arg(port));
            for (const QString& line : output.results())
                standardStreams().result(line);
        }
        for (const QString& message : output.messages())
            for (const QString& line : forTerminal(message).split(u'\n'))
                printError(texts::kMessageOfPort.arg(port, line));
    }
}

} // namespace

int runOnManyRegisters(const CliOptions& options, const LineFactory& lineFor, const QString& programDir)
{
    // The folders of runs that are gone, once, before the registers' threads make their own.
    removeAbandonedHomes(QDir::tempPath());
    if (options.command == u"write" && !dataSetLoads(options, programDir))
        return 2;

    SharedRun shared(options);
    const int registers = int(options.ports.size());
    const int threads = options.jobs > 0 ? std::min(options.jobs, registers) : registers;
    // Qt's threads: a serial port watches its device with notifiers that need one. Each thread
    // says in our own code when it is done with the run's data, as Qt's joining of a thread is
    // not seen by ThreadSanitizer.
    std::latch threadsDone(threads);
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([&] {
            for (int index = shared.next++; index < registers; index = shared.next++)
                runRegister(index, options, lineFor, programDir, shared);
            threadsDone.count_down();
        }));
        workers.back()->start();
    }
    showProgress(shared.board);
    threadsDone.wait();
    for (const std::unique_ptr<QThread>& worker : workers)
        worker->wait();

    printOutputs(options, shared.results);
    std::vector<SummaryRow> rows;
    std::vector<int> codes;
    for (int i = 0; i < registers; ++i) {
        const RegisterResult& r = shared.results[i];
        rows.push_back({options.ports[i], r.outcome.factoryNumber, r.outcome.words, r.elapsedMs, r.folder});
        codes.push_back(r.outcome.exitCode);
    }
    for (const QString& line : summaryTable(rows, options.command == u"read"))
        standardStreams().result(line);
    return worstExitCode(codes);
}

} // namespace tw::cli

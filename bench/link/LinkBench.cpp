// Two measurements against the register emulator on a pseudo-terminal:
//  1. the identification's wall time against the pauses the protocol itself prescribes (every
//     sleep the engine asks its clock for) plus the wire time of every byte both ways at 4800
//     baud (goal: within 1.1x), and against the pauses alone (goal: within 1.3x), with where
//     the time went;
//  2. the CPU time the program spends while connected and idle for 10 s, answering polls as
//     the supervision does between operations (goal: under 1% of one core).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

#include "EmulatorProcess.h"
#include "exchange/session/EcrSession.h"
#include "link/SerialPort.h"
#include "link/SystemClock.h"
#include "ScriptedOperator.h"
#include "store/Startup.h"
#include "TempFolder.h"
#include "TimeSplit.h"

using namespace tw;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    test::TempFolder folder;
    const QString link = folder.filePath(QStringLiteral("ttyECR"));
    test::EmulatorProcess emulator;
    if (!emulator.start(link, {QStringLiteral("--speed"), QStringLiteral("4800"), QStringLiteral("--pace")})) {
        std::fprintf(stderr, "the emulator did not start\n");
        return 1;
    }
    qputenv("TILLWRIGHT_COM1", link.toLocal8Bit());

    store::StartupOptions options;
    options.programDir = test::programDir();
    options.homeOverride = folder.path();
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    if (!prepared.status) {
        std::fprintf(stderr, "%s\n", qPrintable(prepared.status.message()));
        return 1;
    }
    link::SerialPort serial;
    bench::SplitPort port(serial);
    bench::SplitClock clock;
    bench::TimeSplit time(clock, port);
    test::ScriptedOperator op;
    exchange::EcrSession session(port, clock, op, prepared.workingDir);

    time.start();
    if (!session.connect({QStringLiteral("1")})) {
        std::fprintf(stderr, "identification failed\n");
        return 1;
    }
    time.stop();
    std::printf("identification (register at 4800 baud, paced): %.0f ms wall, %.0f ms of prescribed pauses and "
                "%.0f ms of wire, ratio %.2f to both (goal: within 1.1x), %.2f to the pauses alone (goal: within "
                "1.3x)\n",
                time.wallMs(), time.pausesMs(), time.wireMs(), time.wallMs() / (time.pausesMs() + time.wireMs()),
                time.wallMs() / time.pausesMs());
    time.print("identification", 0);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    int ticks = 0;
    while (wall.elapsed() < idleSeconds * 1000) {
        session.supervisor.tick();
        ++ticks;
    }
    const double cpu = cpuSeconds() - cpuBefore;
    const double seconds = double(wall.elapsed()) / 1000.0;
    std::printf("connected and idle for %.1f s: %d polls answered, %.3f s of CPU = %.2f%% of one core "
                "(goal: under 1%%)\n",
                seconds, ticks, cpu, 100.0 * cpu / seconds);
    if (const tw::Status closed = session.close(); !closed) {
        std::fprintf(stderr, "%s\n", qPrintable(closed.message()));
        return 1;
    }
    return 0;
}

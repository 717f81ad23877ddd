// Two measurements against the register emulator on a pseudo-terminal:
//  1. the identification's wall time against the sum of the pauses the protocol itself
//     prescribes (every sleep the engine asks its clock for);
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

using namespace tw;

namespace {

// The system clock, counting the pauses asked of it.
class PauseCountingClock : public link::Clock
{
public:
    std::int64_t nowMs() const override { return m_clock.nowMs(); }
    void sleepMs(int ms) override
    {
        m_paused += ms;
        m_clock.sleepMs(ms);
    }
    std::int64_t paused() const { return m_paused; }

private:
    link::SystemClock m_clock;
    std::int64_t m_paused = 0;
};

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
    link::SerialPort port;
    PauseCountingClock clock;
    test::ScriptedOperator op;
    exchange::EcrSession session(port, clock, op, prepared.workingDir);

    QElapsedTimer wall;
    wall.start();
    if (!session.connect({QStringLiteral("1")})) {
        std::fprintf(stderr, "identification failed\n");
        return 1;
    }
    const double identifyMs = double(wall.elapsed());
    std::printf("identification (register at 4800 baud, paced): %.0f ms wall, %lld ms of prescribed pauses, "
                "ratio %.2f\n",
                identifyMs, static_cast<long long>(clock.paused()), identifyMs / double(clock.paused()));

    const double cpuBefore = cpuSeconds();
    wall.restart();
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

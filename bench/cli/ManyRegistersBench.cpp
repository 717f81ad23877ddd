// Four registers read in one run of tillwright-cli against one register read alone. Each register
// is tillwright-ecr-emu on a pseudo-terminal pacing the wire at its speed (--pace), so a read
// takes the time its bytes and the protocol's pauses take on a real line; the four registers are
// read at once, each on its own line, so the run should take about as long as one register
// (goal: within 1.2x). Both are run as the program itself, alternately, a few rounds; the medians
// are compared, with the processor time the program spent.
//
//   many_registers_bench [rounds] [articles]     (default 3 rounds of 400 articles at 19200 baud)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include "EmulatorProcess.h"
#include "TempFolder.h"

using namespace tw;

namespace {

constexpr int kRegisters = 4;
constexpr int kSpeed = 19200;
constexpr double kGoal = 1.2;

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Run
{
    qint64 wallMs = 0;
    double cpuSeconds = 0;
    QString table;
};

// tillwright-cli --port PORTS read into a fresh folder; nullopt-like (wallMs 0) when it failed.
Run readRegisters(const QString& ports, const QString& folder, const QProcessEnvironment& env)
{
    QDir(folder).removeRecursively();
    QProcess cli;
    cli.setProcessEnvironment(env);
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    cli.start(QDir(test::programDir()).filePath(QStringLiteral("tillwright-cli")),
              {QStringLiteral("--port"), ports, QStringLiteral("read"), folder});
    const bool finished = cli.waitForFinished(600000);
    Run run;
    run.wallMs = wall.elapsed();
    run.cpuSeconds = childCpuSeconds() - cpuBefore;
    run.table = QString::fromUtf8(cli.readAllStandardOutput());
    if (!finished || cli.exitCode() != 0) {
        std::fprintf(stderr, "tillwright-cli --port %s read failed (%d):\n%s\n%s\n", qPrintable(ports), cli.exitCode(),
                     qPrintable(run.table), cli.readAllStandardError().constData());
        run.wallMs = 0;
    }
    return run;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const int articles = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 400;
    test::TempFolder folder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TILLWRIGHT_HOME"));
    env.remove(QStringLiteral("TILLWRIGHT_TRACE"));
    std::vector<std::unique_ptr<test::EmulatorProcess>> emulators;
    for (int port = 1; port <= kRegisters; ++port) {
        const QString profile = test::writeProfile(
            folder.filePath(QStringLiteral("profile%1.txt").arg(port)),
            {QStringLiteral("ART_QNT = %1").arg(articles), QStringLiteral("goods_seed = %1").arg(articles),
             QStringLiteral("factory_number = BENCH%1").arg(port)});
        const QString link = folder.filePath(QStringLiteral("tty%1").arg(port));
        emulators.push_back(std::make_unique<test::EmulatorProcess>());
        if (!emulators.back()->start(link, {QStringLiteral("--speed"), QString::number(kSpeed), QStringLiteral("--pace"),
                                            QStringLiteral("--profile"), profile})) {
            std::fprintf(stderr, "emulator %d did not start\n", port);
            return 1;
        }
        env.insert(QStringLiteral("TILLWRIGHT_COM%1").arg(port), link);
    }

    const QString all = QStringLiteral("1,2,3,4");
    std::vector<qint64> one;
    std::vector<qint64> four;
    double oneCpu = 0;
    double fourCpu = 0;
    QString lastTable;
    for (int round = 1; round <= rounds; ++round) {
        const Run alone = readRegisters(QStringLiteral("1"), folder.filePath(QStringLiteral("one")), env);
        const Run together = readRegisters(all, folder.filePath(QStringLiteral("four")), env);
        if (alone.wallMs == 0 || together.wallMs == 0)
            return 1;
        one.push_back(alone.wallMs);
        four.push_back(together.wallMs);
        oneCpu += alone.cpuSeconds;
        fourCpu += together.cpuSeconds;
        lastTable = together.table;
        std::printf("round %d: one register %lld ms, four registers %lld ms (%.2fx)\n", round,
                    static_cast<long long>(alone.wallMs), static_cast<long long>(together.wallMs),
                    double(together.wallMs) / double(alone.wallMs));
        std::fflush(stdout);
    }
    const qint64 oneMs = median(one);
    const qint64 fourMs = median(four);
    std::printf("\nlast run of four:\n%s\n", qPrintable(lastTable));
    std::printf("read of %d articles at %d baud (paced), medians of %d rounds:\n", articles, kSpeed, rounds);
    std::printf("  one register:   %lld ms wall, %.2f s processor\n", static_cast<long long>(oneMs), oneCpu / rounds);
    std::printf("  four registers: %lld ms wall, %.2f s processor\n", static_cast<long long>(fourMs), fourCpu / rounds);
    std::printf("  ratio %.2f (goal: within %.1fx)\n", double(fourMs) / double(oneMs), kGoal);
    return 0;
}

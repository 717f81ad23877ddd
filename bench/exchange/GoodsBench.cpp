// Reading and writing 2,000 articles against the emulator pacing both directions at the real
// byte time of 38400 baud. Each is reported as wall time over the wire-time lower bound: all
// bytes both ways x 10 bits / 38400 (goals: reading within 1.04x, writing and verifying within
// 1.2x), with where the time went: wire, the protocol's pauses, waiting for the register, and
// the program's own work per article.
//
// The read is also made through the line trace (TILLWRIGHT_TRACE), into a temporary file or the
// file given as the only argument, alternating with plain reads, and reported against them: the
// trace must not slow the exchange measurably (goal: within 1.02x of the wall time).
//
// Last, twenty of the articles are changed in the table and written with only what changed,
// against the full write (goal: at most 0.35x of its time).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <ctime>

#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/ReadGoods.h"
#include "exchange/goods/WriteGoods.h"
#include "exchange/session/EcrSession.h"
#include "link/SerialPort.h"
#include "link/SystemClock.h"
#include "link/TracingPort.h"
#include "PacedRegister.h"
#include "RecordingPort.h"
#include "ScriptedOperator.h"
#include "store/Startup.h"
#include "SwitchedPort.h"
#include "TimeSplit.h"
#include "TempFolder.h"

using namespace tw;

namespace {

constexpr int kSpeed = 38400;
constexpr int kArticles = 2000;
constexpr int kTraceRounds = 2;
constexpr int kChanged = 20;

constexpr double kReadGoal = 1.04;
constexpr double kWriteGoal = 1.2;

void report(const char* what, qint64 wallMs, const test::RecordingPort& port, double goal)
{
    const qint64 bytes = port.bytesWritten() + port.bytesRead();
    const double wireMs = double(bytes) * 10.0 * 1000.0 / kSpeed;
    std::printf("%s %d articles: %lld ms wall, %lld bytes on the wire (%.0f ms at %d baud), ratio %.2f "
                "(goal: within %.2fx)\n",
                what, kArticles, static_cast<long long>(wallMs), static_cast<long long>(bytes), wireMs, kSpeed,
                double(wallMs) / wireMs, goal);
}

struct ReadTime
{
    qint64 wallMs = 0;
    double cpuMs = 0; // of this process: the program's side of the exchange
    qint64 bytes = 0; // both ways
};

bool timedRead(exchange::EcrSession& session, test::RecordingPort& port, bench::TimeSplit& time, ReadTime& took)
{
    port.clear();
    time.start();
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu = std::clock();
    const bool read = exchange::readGoodsRange(session, 1, kArticles);
    took.cpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
    took.wallMs = wall.elapsed();
    time.stop();
    took.bytes = port.bytesWritten() + port.bytesRead();
    return read;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::PacedRegister paced;
    if (!paced.start(kSpeed))
        return 1;
    const test::TempFolder& folder = paced.folder();
    link::SerialPort serial;
    bench::SwitchedPort switched(serial);
    test::RecordingPort port(switched);
    bench::SplitPort split(port);
    bench::SplitClock clock;
    bench::TimeSplit time(clock, split);
    test::ScriptedOperator op;
    exchange::EcrSession session(split, clock, op, paced.workingDir());
    session.operatorPauses = false;
    if (!session.connect({QStringLiteral("1")})) {
        std::fprintf(stderr, "the register was not identified\n");
        return 1;
    }
    session.supervisor.tick();

    link::SupervisionPause pause(session.supervisor);
    // Plain and traced reads alternate, so that a machine busy with something else for a while
    // weighs on both alike.
    const QString traceFile =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("trace.txt"));
    ReadTime plain[kTraceRounds];
    ReadTime traced[kTraceRounds];
    for (int round = 0; round < kTraceRounds; ++round) {
        if (!timedRead(session, port, time, plain[round])) {
            std::fprintf(stderr, "the read failed\n");
            return 1;
        }
        if (round == 0) {
            report("reading", plain[0].wallMs, port, kReadGoal);
            time.print("reading", kArticles);
        }

        QString error;
        std::unique_ptr<link::LineTrace> trace = link::LineTrace::openFile(traceFile, &error);
        if (!trace) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        link::TracingPort tracing(serial, std::move(trace));
        switched.switchTo(tracing);
        const bool read = timedRead(session, port, time, traced[round]);
        switched.switchTo(serial);
        if (!read) {
            std::fprintf(stderr, "the traced read failed\n");
            return 1;
        }
        if (traced[round].bytes != plain[round].bytes)
            std::fprintf(stderr, "the traced read moved other bytes than the plain one\n");
    }
    ReadTime plainSum;
    ReadTime tracedSum;
    for (int round = 0; round < kTraceRounds; ++round) {
        plainSum.wallMs += plain[round].wallMs;
        plainSum.cpuMs += plain[round].cpuMs;
        tracedSum.wallMs += traced[round].wallMs;
        tracedSum.cpuMs += traced[round].cpuMs;
    }
    std::printf("reading %d articles %d times plain and %d times traced, alternately: %lld ms wall plain, "
                "%lld ms traced, ratio traced/plain %.3f (goal: within 1.02x); the program's CPU time %.0f ms "
                "plain, %.0f ms traced; trace file %lld bytes\n",
                kArticles, kTraceRounds, kTraceRounds, static_cast<long long>(plainSum.wallMs),
                static_cast<long long>(tracedSum.wallMs), double(tracedSum.wallMs) / double(plainSum.wallMs),
                plainSum.cpuMs, tracedSum.cpuMs, static_cast<long long>(QFileInfo(traceFile).size()));

    port.clear();
    QElapsedTimer wall;
    wall.start();
    time.start();
    exchange::sendAndVerifyGoods(session, {1, kArticles});
    time.stop();
    const qint64 fullMs = wall.elapsed();
    report("writing and verifying", fullMs, port, kWriteGoal);
    time.print("writing and verifying", kArticles);
    if (session.window.diagnostics.errors.goodsFailed)
        std::fprintf(stderr, "the verification found differences\n");

    // Twenty prices changed in the table: the write of only what changed reads the range,
    // programs and verifies the twenty.
    store::Table& goods = session.tables.goods();
    for (int article = kArticles / kChanged; article <= kArticles; article += kArticles / kChanged) {
        const bool changed = goods.locate("ART", article) && goods.edit().isOk()
                             && goods.setNumber("CENA_TOV", goods.asNumber("CENA_TOV") + 1).isOk() && goods.post().isOk();
        if (!changed)
            std::fprintf(stderr, "article %d could not be changed in the table\n", article);
    }
    port.clear();
    wall.restart();
    exchange::sendAndVerifyGoods(session, {1, kArticles}, exchange::WriteScope::ChangedOnly);
    const qint64 changedMs = wall.elapsed();
    int programmed = 0;
    for (const QByteArray& line : port.lines())
        programmed += line.startsWith("KK611=") ? 1 : 0;
    report("writing only what changed of", changedMs, port, kWriteGoal);
    std::printf("articles programmed by the write of only what changed: %d of %d changed\n", programmed, kChanged);
    std::printf("only what changed / everything: %lld ms / %lld ms = %.3f (goal: at most 0.35)\n",
                static_cast<long long>(changedMs), static_cast<long long>(fullMs), double(changedMs) / double(fullMs));
    if (session.window.diagnostics.errors.goodsFailed)
        std::fprintf(stderr, "the verification of what changed found differences\n");
    if (const tw::Status closed = session.close(); !closed) {
        std::fprintf(stderr, "%s\n", qPrintable(closed.message()));
        return 1;
    }
    return 0;
}

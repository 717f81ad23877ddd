// Reading and writing 2,000 articles against the emulator pacing both directions at the real
// byte time of 38400 baud. Each is reported as wall time over the wire-time lower bound: all
// bytes both ways x 10 bits / 38400. Goals: reading within 1.3x, writing within 2x.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "ArticleRange.h"
#include "EcrSession.h"
#include "EmulatorProcess.h"
#include "ReadGoods.h"
#include "RecordingPort.h"
#include "ScriptedOperator.h"
#include "TempFolder.h"
#include "WriteGoods.h"
#include "link/SerialPort.h"
#include "link/SystemClock.h"
#include "store/Startup.h"

using namespace tw;

namespace {

constexpr int kSpeed = 38400;
constexpr int kArticles = 2000;

void report(const char* what, qint64 wallMs, const test::RecordingPort& port, double goal)
{
    const qint64 bytes = port.bytesWritten() + port.bytesRead();
    const double wireMs = double(bytes) * 10.0 * 1000.0 / kSpeed;
    std::printf("%s %d articles: %lld ms wall, %lld bytes on the wire (%.0f ms at %d baud), ratio %.2f "
                "(goal: within %.1fx)\n",
                what, kArticles, static_cast<long long>(wallMs), static_cast<long long>(bytes), wireMs, kSpeed,
                double(wallMs) / wireMs, goal);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::TempFolder folder;
    const QString profile =
        test::writeProfile(folder.filePath(QStringLiteral("profile.txt")), {QStringLiteral("goods_seed = 2000")});
    const QString link = folder.filePath(QStringLiteral("ttyECR"));
    test::EmulatorProcess emulator;
    if (!emulator.start(link, {QStringLiteral("--speed"), QString::number(kSpeed), QStringLiteral("--pace"),
                               QStringLiteral("--profile"), profile})) {
        std::fprintf(stderr, "the emulator did not start\n");
        return 1;
    }
    qputenv("TILLWRIGHT_COM1", link.toLocal8Bit());
    store::StartupOptions options;
    options.programDir = test::programDir();
    options.homeOverride = folder.path();
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    link::SerialPort serial;
    test::RecordingPort port(serial);
    link::SystemClock clock;
    test::ScriptedOperator op;
    exchange::EcrSession session(port, clock, op, prepared.workingDir);
    session.operatorPauses = false;
    if (!session.connect({QStringLiteral("1")})) {
        std::fprintf(stderr, "the register was not identified\n");
        return 1;
    }
    session.supervisor.LinkTick();

    link::SupervisionPause pause(session.supervisor);
    port.clear();
    QElapsedTimer wall;
    wall.start();
    if (!exchange::Read925(session, 1, kArticles)) {
        std::fprintf(stderr, "the read failed\n");
        return 1;
    }
    report("reading", wall.elapsed(), port, 1.3);

    port.clear();
    wall.restart();
    exchange::Write_Tovar(session, {1, kArticles});
    report("writing and verifying", wall.elapsed(), port, 2.0);
    if (session.window.diagnostics.errors.GoodsWriteErrors)
        std::fprintf(stderr, "the verification found differences\n");
    if (const tw::Status closed = session.close(); !closed) {
        std::fprintf(stderr, "%s\n", qPrintable(closed.message()));
        return 1;
    }
    return 0;
}

// The processor the program spends while it is connected to a register and nobody does anything:
// the window process (the window's thread and the register's thread keeping the link) against
// the engine alone keeping the same link (the supervision loop on this thread). The register is
// the emulator in a process of its own on a pseudo-terminal at 38400 baud, polling as a register
// does, so its own processor time is not counted.
// Goal: the window process below 0.5% of one core. Measured once the window has been left alone
// for 11 s (its caret has stopped blinking, as it does after 10 s without input).
//
//   QT_QPA_PLATFORM=offscreen build-release/bench/idle_bench [SECONDS]   (default 10, at least 10)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <memory>
#include <sys/resource.h>

#include "EmulatorProcess.h"
#include "exchange/session/EcrSession.h"
#include "link/LinkSupervisor.h"
#include "store/Startup.h"
#include "TempFolder.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/MainWindow.h"
#include "WindowBench.h"

using namespace tw;

namespace {

constexpr int kSpeed = 38400;
constexpr double kGoalPercent = 0.5;

// This process's processor time, user and system, in nanoseconds.
qint64 processCpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return qint64(t.tv_sec) * 1'000'000'000 + qint64(t.tv_usec) * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// Processor time per thread of this process (by thread name), in nanoseconds.
std::map<QString, qint64> threadCpuNs()
{
    std::map<QString, qint64> times;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(open + 1, close - open - 1));
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        // utime and stime are the 14th and 15th fields of the line, the 12th and 13th after the name.
        times[name] += (fields[11].toLongLong() + fields[12].toLongLong()) * 1'000'000'000 / ticksPerSecond;
    }
    return times;
}

// Runs the window's event loop for the time, or until `done`.
void runFor(int ms, const std::function<bool()>& done = {})
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    if (done) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        poll.start(20);
    }
    deadline.start(ms);
    loop.exec();
}

QString startRegister(const test::TempFolder& folder, const QString& name, test::EmulatorProcess& emulator)
{
    const QString link = folder.filePath(name + QStringLiteral("-ttyECR"));
    if (!emulator.start(link, {QStringLiteral("--speed"), QString::number(kSpeed), QStringLiteral("--pace"),
                               QStringLiteral("--state"), folder.filePath(name + QStringLiteral("-memory.txt"))}))
        return {};
    qputenv("TILLWRIGHT_COM1", link.toLocal8Bit());
    return link;
}

struct Idle
{
    bool ok = false;
    double percent = 0;
    double seconds = 0;
    std::map<QString, double> threadPercent; // by thread name
};

Idle measure(const std::function<void()>& idle)
{
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = processCpuNs();
    const std::map<QString, qint64> threadsBefore = threadCpuNs();
    idle();
    Idle result;
    result.ok = true;
    const double ns = double(wall.nsecsElapsed());
    result.seconds = ns / 1e9;
    result.percent = 100.0 * double(processCpuNs() - cpu) / ns;
    for (const auto& [name, after] : threadCpuNs()) {
        const auto before = threadsBefore.find(name);
        result.threadPercent[name] = 100.0 * double(after - (before == threadsBefore.end() ? 0 : before->second)) / ns;
    }
    return result;
}

void printThreads(const Idle& idle)
{
    for (const auto& [name, percent] : idle.threadPercent)
        if (percent > 0)
            std::printf("    thread %-16s %.2f%%\n", qPrintable(name), percent);
}

Idle windowIdle(const test::TempFolder& folder, int seconds)
{
    test::EmulatorProcess emulator;
    const QString workingDir = bench::workingFolder(folder, QStringLiteral("window"));
    if (startRegister(folder, QStringLiteral("window"), emulator).isEmpty() || workingDir.isEmpty()) {
        std::fprintf(stderr, "the emulator or the working folder did not start\n");
        return {};
    }
    bench::AnsweringBoxes boxes;
    auto window = std::make_unique<ui::MainWindow>(workingDir, QStringList{QStringLiteral("1")}, boxes);
    window->show();
    window->findChild<QPushButton*>(QStringLiteral("Button9"))->click();
    runFor(60000, [&] { return !window->busy(); });
    if (!window->shown().connection.established()) {
        std::fprintf(stderr, "the window did not connect: %s\n", qPrintable(boxes.texts.join(u'|')));
        return {};
    }
    // Nobody at the keyboard: after ten seconds the caret in the focused field stops blinking.
    runFor(11000);
    const Idle idle = measure([&] { runFor(seconds * 1000); });
    if (!window->shown().connection.established())
        std::fprintf(stderr, "the window lost the register while idle\n");
    window->close();
    runFor(15000, [&] { return !window->isVisible(); });
    return idle;
}

Idle engineIdle(const test::TempFolder& folder, int seconds)
{
    test::EmulatorProcess emulator;
    const QString workingDir = bench::workingFolder(folder, QStringLiteral("engine"));
    if (startRegister(folder, QStringLiteral("engine"), emulator).isEmpty() || workingDir.isEmpty())
        return {};
    bench::EngineOnSerialPort engine(workingDir);
    if (!engine.connect())
        return {};
    exchange::EcrSession& session = engine.session;
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        session.supervisor.tick();
    const Idle idle = measure([&] {
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < seconds * 1000)
            session.supervisor.tick(); // waits for the register's next poll
    });
    (void)session.close();
    return idle;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = std::max(10, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10);
    test::TempFolder folder;
    const Idle window = windowIdle(folder, seconds);
    const Idle engine = engineIdle(folder, seconds);
    std::printf("connected to the register (emulator at %d baud, polling), nobody at the keyboard:\n", kSpeed);
    if (engine.ok) {
        std::printf("engine alone:   %.2f%% of one core over %.1f s\n", engine.percent, engine.seconds);
        printThreads(engine);
    }
    if (!window.ok) {
        std::printf("GOAL MISSED: the window did not get connected\n");
        return 0;
    }
    std::printf("window process: %.2f%% of one core over %.1f s (goal: below %.1f%%)\n", window.percent,
                window.seconds, kGoalPercent);
    printThreads(window);
    std::printf("%s: idle window\n", window.percent < kGoalPercent ? "GOAL MET" : "GOAL MISSED");
    return 0;
}

// The window and its register's thread over a long run, in virtual time: the register is the
// emulator in this process on a line whose time runs as fast as the program lets it. First 24
// hours of connected idle with the supervision polling the register, then 100 cycles of the
// cable pulled and plugged back (the window is told the link is lost, waits, and gets the
// register back). Measured: the process's resident memory after the first hour and at the end,
// and its open files and threads at the start and at the end.
// Goals: memory growth under 1 MB after the first hour; no more files or threads than at start.
//
//   QT_QPA_PLATFORM=offscreen build-release/bench/soak_bench [HOURS] [CYCLES]   (default 24 100)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

#include "EmulatorProcess.h"
#include "TempFolder.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/MainWindow.h"
#include "VirtualRegister.h"
#include "WindowBench.h"

using namespace tw;

namespace {

constexpr qint64 kHourMs = 3'600'000;
constexpr double kGrowthGoalKb = 1024;

// The line as the virtual register gives it, without the rest between idle polls: the
// register's thread runs through virtual time as fast as it can.
class HurriedLine : public link::RegisterLine
{
public:
    explicit HurriedLine(emu::VirtualRegister& line) : m_line(line) {}
    std::unique_ptr<link::Port> newPort() override { return m_line.newPort(); }
    link::Clock& clock() override { return m_line.clock(); }
    int idleRestMs() const override { return 0; }

private:
    emu::VirtualRegister& m_line;
};

// The lost-link notice plugs the cable back and waits for the register: the operator who went
// to fix it.
class PluggingBoxes : public ui::MessageBoxes
{
public:
    explicit PluggingBoxes(emu::VirtualRegister& line) : m_line(line) {}
    int linkLost = 0;
    QStringList texts;
    bool askYesNo(QWidget*, const QString&, const QString& text) override
    {
        texts << text;
        return true;
    }
    void inform(QWidget*, const QString&, const QString& text) override { texts << text; }
    bool confirmLinkLost(QWidget*, const QString&, const QString&) override
    {
        ++linkLost;
        m_line.plugCable();
        return true;
    }

private:
    emu::VirtualRegister& m_line;
};

qint64 residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

int entries(const char* folder)
{
    return int(QDir(QLatin1StringView(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// Runs the window's event loop until `done`, looking every 20 ms of real time.
bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || wall.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(20);
    if (!done())
        loop.exec();
    return done();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int hours = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 24;
    const int cycles = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 100;
    test::TempFolder folder;
    QString error;
    std::unique_ptr<emu::VirtualRegister> line =
        emu::VirtualRegister::start(folder.filePath(QStringLiteral("ttyECR")), {QStringLiteral("--speed"),
                                    QStringLiteral("38400"), QStringLiteral("--state"),
                                    folder.filePath(QStringLiteral("memory.txt"))},
                                    &error);
    if (!line) {
        std::fprintf(stderr, "the register did not start: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("TILLWRIGHT_COM1", line->devicePath().toLocal8Bit());
    const QString workingDir = bench::workingFolder(folder, QStringLiteral("window"));
    if (workingDir.isEmpty())
        return 1;

    PluggingBoxes boxes(*line);
    link::Clock& clock = line->clock();
    QElapsedTimer wall;
    wall.start();
    {
        ui::MainWindow window(workingDir, {QStringLiteral("1")}, boxes, std::make_shared<HurriedLine>(*line));
        window.show();
        window.findChild<QPushButton*>(QStringLiteral("Button9"))->click();
        if (!runUntil([&] { return !window.busy(); }, 60000) || !window.shown().connection.established()) {
            std::fprintf(stderr, "the window did not connect: %s\n", qPrintable(boxes.texts.join(u'|')));
            return 1;
        }
        const int filesAtStart = entries("/proc/self/fd");
        const int threadsAtStart = entries("/proc/self/task");
        const qint64 start = clock.nowMs();
        runUntil([&] { return clock.nowMs() - start >= kHourMs; }, 3'600'000);
        const qint64 afterFirstHour = residentKb();
        runUntil([&] { return clock.nowMs() - start >= hours * kHourMs; }, 3'600'000);
        const qint64 afterIdle = residentKb();
        const double idleWallS = double(wall.elapsed()) / 1000;

        int recovered = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            const int lostBefore = boxes.linkLost;
            line->pullCable();
            if (!runUntil([&] { return boxes.linkLost > lostBefore; }, 60000)) {
                std::fprintf(stderr, "cycle %d: the window was never told that the link was lost\n", cycle);
                break;
            }
            const qint64 back = clock.nowMs();
            // A minute of polls with the register back.
            if (runUntil([&] { return clock.nowMs() - back >= 60'000 && window.shown().connection.established(); }, 60000))
                ++recovered;
        }
        const qint64 atEnd = residentKb();
        const int filesAtEnd = entries("/proc/self/fd");
        const int threadsAtEnd = entries("/proc/self/task");
        const bool stillConnected = window.shown().connection.established();

        std::printf("virtual time: %d h of connected idle in %.0f s, then %d of %d pulled-cable cycles recovered "
                    "(%.0f s in all); still connected: %s\n",
                    hours, idleWallS, recovered, cycles, double(wall.elapsed()) / 1000, stillConnected ? "yes" : "no");
        std::printf("resident memory: %lld kB after the first hour, %lld kB after %d h, %lld kB after the cycles "
                    "(growth %+lld kB; goal under %.0f kB)\n",
                    static_cast<long long>(afterFirstHour), static_cast<long long>(afterIdle), hours,
                    static_cast<long long>(atEnd), static_cast<long long>(atEnd - afterFirstHour), kGrowthGoalKb);
        std::printf("open files: %d at the start, %d at the end; threads: %d at the start, %d at the end\n",
                    filesAtStart, filesAtEnd, threadsAtStart, threadsAtEnd);
        const bool memoryMet = double(atEnd - afterFirstHour) < kGrowthGoalKb;
        const bool handlesMet = filesAtEnd <= filesAtStart && threadsAtEnd <= threadsAtStart;
        std::printf("%s: memory flat\n", memoryMet ? "GOAL MET" : "GOAL MISSED");
        std::printf("%s: no handle more than at the start\n", handlesMet ? "GOAL MET" : "GOAL MISSED");
        std::printf("%s: every cable cycle recovered\n", recovered == cycles ? "GOAL MET" : "GOAL MISSED");
        window.close();
        runUntil([&] { return !window.isVisible(); }, 30000);
    }
    line->stop();
    return 0;
}

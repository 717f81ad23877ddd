// The main window while it reads 2,000 articles from the emulator pacing both directions at the
// byte time of 38400 baud. A 10 ms timer on the window's thread records the gaps between its
// timeouts during the read: the longest gap tells how long the window stopped answering. The
// window's read time (from "Продолжить" in the range dialog until the window is idle again) is
// set against the same read done by the engine alone over a fresh emulator.
// Goals: no gap above 50 ms; the window reads no slower than the engine (ratio 1.0 within noise).
//
//   QT_QPA_PLATFORM=offscreen build/bench/gui_bench [--events]
//
// Every gap of 20 ms or more is listed with the window thread's time on a processor, waiting for
// one, and asleep in it (the kernel's scheduler statistics), which tells a window that was busy
// from one that was not given a processor. --events also lists every event the window's thread
// took 20 ms or more to handle during the read, and the time spent per kind of event.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "EmulatorProcess.h"
#include "exchange/goods/ReadGoods.h"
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
constexpr int kArticles = 2000;
constexpr int kTickMs = 10;
constexpr double kLongestGapGoalMs = 50.0;
constexpr double kRatioGoal = 1.0;
constexpr double kRatioNoise = 0.05;
constexpr qint64 kSlowEventNs = 20'000'000;

// The calling thread's time on a processor and its time waiting for one, from the kernel's
// scheduler statistics (nanoseconds; zeros where the kernel does not keep them).
struct ThreadTimes
{
    qint64 runNs = 0;
    qint64 waitNs = 0;
};

ThreadTimes threadTimes()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return {};
    return {fields[0].toLongLong(), fields[1].toLongLong()};
}

// The calling thread's processor time.
qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Message boxes that show nothing: every question is answered Yes, every text is kept.
// Times every event the window's thread handles while `watching` is set.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Slow
    {
        qint64 atNs;  // from the start of watching
        qint64 tookNs;
        qint64 cpuNs; // of which the thread ran on a processor
        QString what;
    };
    struct Kind
    {
        int count = 0;
        qint64 totalNs = 0;
        qint64 longestNs = 0;
        qint64 longestCpuNs = 0;
    };

    bool watching = false;
    QElapsedTimer since;
    std::vector<Slow> slow;
    std::map<QString, Kind> kinds; // outermost events only

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!watching)
            return QApplication::notify(receiver, event);
        const QString what = describe(receiver, event);
        const qint64 start = since.nsecsElapsed();
        const qint64 startCpu = threadCpuNs();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const qint64 took = since.nsecsElapsed() - start;
        const qint64 cpu = threadCpuNs() - startCpu;
        if (m_depth == 0) {
            Kind& k = kinds[what];
            ++k.count;
            k.totalNs += took;
            k.longestNs = std::max(k.longestNs, took);
            k.longestCpuNs = std::max(k.longestCpuNs, cpu);
        }
        if (took >= kSlowEventNs)
            slow.push_back({start, took, cpu, QString(m_depth, u' ') + what});
        return result;
    }

private:
    static QString describe(QObject* receiver, QEvent* event)
    {
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        QString name = receiver->objectName();
        if (name.isEmpty() && receiver->parent())
            name = QStringLiteral("in ") + receiver->parent()->objectName();
        else if (name.isEmpty())
            name = qobject_cast<QTimer*>(receiver) ? QStringLiteral("(no parent, no name: the window's pump)")
                                                   : QStringLiteral("(no parent)");
        return QString::fromLatin1(type ? type : "?") + QStringLiteral(" -> ")
               + QString::fromLatin1(receiver->metaObject()->className()) + u' ' + name;
    }

    int m_depth = 0;
};

// Runs the event loop until `done` holds or the time is up; the thread never sleeps outside
// the event loop, so the timers measured keep their pace.
bool runUntil(const std::function<bool()>& done, int timeoutMs, int pollMs = 2)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setObjectName(QStringLiteral("benchPoll"));
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setObjectName(QStringLiteral("benchDeadline"));
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(pollMs);
    deadline.start(timeoutMs);
    loop.exec();
    return done();
}

template <class W>
W* child(QWidget& parent, const char* name)
{
    return parent.findChild<W*>(QLatin1StringView(name));
}

QString emulatorLink(const test::TempFolder& folder, const QString& name, test::EmulatorProcess& emulator)
{
    const QString profile = test::writeProfile(folder.filePath(name + QStringLiteral("-profile.txt")),
                                               {QStringLiteral("ART_QNT = 2000"), QStringLiteral("goods_seed = 2000")});
    const QString link = folder.filePath(name + QStringLiteral("-ttyECR"));
    if (!emulator.start(link, {QStringLiteral("--speed"), QString::number(kSpeed), QStringLiteral("--pace"),
                               QStringLiteral("--state"), folder.filePath(name + QStringLiteral("-memory.txt")),
                               QStringLiteral("--profile"), profile}))
        return QString();
    return link;
}

struct WindowRead
{
    bool ok = false;
    qint64 readNs = 0;
    std::vector<double> gapsMs;
    std::vector<double> gapEndsMs; // when each gap ended, from the click on "Продолжить"
    std::vector<ThreadTimes> gapTimes; // the window thread's running and waiting in each gap
};

WindowRead readInWindow(TimedApplication& app, const test::TempFolder& folder, bool events)
{
    WindowRead result;
    test::EmulatorProcess emulator;
    const QString link = emulatorLink(folder, QStringLiteral("window"), emulator);
    if (link.isEmpty()) {
        std::fprintf(stderr, "the emulator did not start\n");
        return result;
    }
    qputenv("TILLWRIGHT_COM1", link.toLocal8Bit());
    const QString workingDir = bench::workingFolder(folder, QStringLiteral("window"));
    if (workingDir.isEmpty())
        return result;

    bench::AnsweringBoxes boxes;
    auto window = std::make_unique<ui::MainWindow>(workingDir, QStringList{QStringLiteral("1")}, boxes);
    window->show();
    child<QPushButton>(*window, "Button9")->click();
    if (!runUntil([&] { return !window->busy(); }, 60000) || !window->shown().connection.established()) {
        std::fprintf(stderr, "the window did not connect: %s\n", qPrintable(boxes.texts.join(u'|')));
        return result;
    }
    runUntil([] { return false; }, 300); // the window settles after connecting

    // The gaps between the timeouts of a 10 ms timer, kept while `recording`.
    QElapsedTimer read;
    bool recording = false;
    QElapsedTimer sinceTick;
    ThreadTimes atTick;
    QTimer ticker;
    ticker.setObjectName(QStringLiteral("benchTicker"));
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const qint64 gap = sinceTick.nsecsElapsed();
        sinceTick.restart();
        const ThreadTimes now = threadTimes();
        if (recording) {
            result.gapsMs.push_back(double(gap) / 1e6);
            result.gapEndsMs.push_back(double(read.nsecsElapsed()) / 1e6);
            result.gapTimes.push_back({now.runNs - atTick.runNs, now.waitNs - atTick.waitNs});
        }
        atTick = now;
    });
    sinceTick.start();
    ticker.start(kTickMs);

    // The range dialog: 1..2000 and "Продолжить"; the read starts there.
    bool dialogDone = false;
    QTimer dialogPoll;
    dialogPoll.setObjectName(QStringLiteral("benchDialogPoll"));
    QObject::connect(&dialogPoll, &QTimer::timeout, &dialogPoll, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* first = child<QComboBox>(*dialog, "ComboBox1");
        auto* last = child<QComboBox>(*dialog, "ComboBox2");
        auto* proceed = child<QPushButton>(*dialog, "Button1");
        if (!first || !last || !proceed)
            return;
        dialogPoll.stop();
        first->setEditText(QString::number(1));
        last->setEditText(QString::number(kArticles));
        dialogDone = true;
        read.start();
        sinceTick.restart();
        atTick = threadTimes();
        recording = true;
        if (events) {
            app.since.start();
            app.watching = true;
        }
        proceed->click();
    });
    dialogPoll.start(5);

    child<QPushButton>(*window, "Button5")->click();
    const bool ended = runUntil([&] { return dialogDone && !window->busy(); }, 300000);
    result.readNs = read.nsecsElapsed();
    recording = false;
    app.watching = false;
    ticker.stop();
    dialogPoll.stop();
    if (!dialogDone || !ended) {
        std::fprintf(stderr, "the window's goods read did not %s\n", dialogDone ? "end" : "ask the range");
        return result;
    }
    const QString edit8 = child<QLineEdit>(*window, "Edit8")->text();
    if (edit8 != QString::number(kArticles))
        std::fprintf(stderr, "the window shows %s as the last article read\n", qPrintable(edit8));
    if (!boxes.texts.isEmpty())
        std::fprintf(stderr, "the window said: %s\n", qPrintable(boxes.texts.join(u'|')));

    window->close();
    if (!runUntil([&] { return !window->isVisible(); }, 15000))
        std::fprintf(stderr, "the window did not close\n");
    window.reset();
    result.ok = true;
    return result;
}

// The same read with the engine alone, as the command line runs it.
qint64 readWithEngine(const test::TempFolder& folder)
{
    test::EmulatorProcess emulator;
    const QString link = emulatorLink(folder, QStringLiteral("engine"), emulator);
    if (link.isEmpty()) {
        std::fprintf(stderr, "the emulator did not start\n");
        return -1;
    }
    qputenv("TILLWRIGHT_COM1", link.toLocal8Bit());
    const QString workingDir = bench::workingFolder(folder, QStringLiteral("engine"));
    if (workingDir.isEmpty())
        return -1;
    bench::EngineOnSerialPort engine(workingDir);
    if (!engine.connect())
        return -1;
    exchange::EcrSession& session = engine.session;
    session.supervisor.tick();
    qint64 ns = -1;
    {
        link::SupervisionPause pause(session.supervisor);
        QElapsedTimer wall;
        wall.start();
        const bool ok = exchange::readGoodsRange(session, 1, kArticles);
        ns = wall.nsecsElapsed();
        if (!ok) {
            std::fprintf(stderr, "the engine's read failed\n");
            ns = -1;
        }
    }
    if (const Status closed = session.close(); !closed)
        std::fprintf(stderr, "%s\n", qPrintable(closed.message()));
    return ns;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(p / 100.0 * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void listGaps(const WindowRead& window)
{
    std::printf("\ngaps of the %d ms timer of %.0f ms or more, with the window thread's time running on a "
                "processor and waiting for one (ready but not scheduled) in each; the rest it slept:\n",
                kTickMs, double(kSlowEventNs) / 1e6);
    std::printf("  %10s %8s %8s %8s %8s\n", "end at ms", "gap", "running", "waiting", "asleep");
    for (std::size_t i = 0; i < window.gapsMs.size(); ++i) {
        if (window.gapsMs[i] * 1e6 < double(kSlowEventNs))
            continue;
        const double run = double(window.gapTimes[i].runNs) / 1e6;
        const double wait = double(window.gapTimes[i].waitNs) / 1e6;
        std::printf("  %10.1f %8.1f %8.1f %8.1f %8.1f\n", window.gapEndsMs[i], window.gapsMs[i], run, wait,
                    window.gapsMs[i] - run - wait);
    }
}

void listEvents(const TimedApplication& app)
{
    std::printf("\nevents on the window's thread during the read that took %lld ms or more (ms from the click; "
                "nested ones indented; cpu: the thread's own processor time in it):\n",
                static_cast<long long>(kSlowEventNs / 1'000'000));
    for (const auto& s : app.slow)
        std::printf("  at %8.1f  %7.1f ms (cpu %6.1f)  %s\n", double(s.atNs) / 1e6, double(s.tookNs) / 1e6,
                    double(s.cpuNs) / 1e6, qPrintable(s.what));
    std::vector<std::pair<QString, TimedApplication::Kind>> kinds(app.kinds.begin(), app.kinds.end());
    std::sort(kinds.begin(), kinds.end(),
              [](const auto& a, const auto& b) { return a.second.totalNs > b.second.totalNs; });
    std::printf("\ntime per kind of event (outermost deliveries; the 15 costliest):\n");
    std::printf("  %10s %8s %10s %12s  %s\n", "total ms", "count", "longest", "longest cpu", "event -> receiver");
    for (std::size_t i = 0; i < kinds.size() && i < 15; ++i)
        std::printf("  %10.1f %8d %10.2f %12.2f  %s\n", double(kinds[i].second.totalNs) / 1e6, kinds[i].second.count,
                    double(kinds[i].second.longestNs) / 1e6, double(kinds[i].second.longestCpuNs) / 1e6,
                    qPrintable(kinds[i].first));
}

} // namespace

int main(int argc, char** argv)
{
    TimedApplication app(argc, argv);
    const bool events = app.arguments().contains(QStringLiteral("--events"));
    test::TempFolder folder;

    const WindowRead window = readInWindow(app, folder, events);
    if (!window.ok)
        return 0;
    const qint64 engineNs = readWithEngine(folder);

    const double longest = window.gapsMs.empty() ? 0 : *std::max_element(window.gapsMs.begin(), window.gapsMs.end());
    const double p99 = percentile(window.gapsMs, 99);
    const double median = percentile(window.gapsMs, 50);
    const double windowMs = double(window.readNs) / 1e6;
    std::printf("goods read of %d articles at %d baud (emulator pacing the wire)\n", kArticles, kSpeed);
    std::printf("window thread, %d ms timer during the read: %zu samples, median gap %.1f ms, 99th percentile "
                "%.1f ms, longest %.1f ms (goal: longest within %.0f ms)\n",
                kTickMs, window.gapsMs.size(), median, p99, longest, kLongestGapGoalMs);
    std::printf("window read: %.0f ms (from \"Продолжить\" until the window is idle)\n", windowMs);
    if (engineNs >= 0) {
        const double engineMs = double(engineNs) / 1e6;
        std::printf("engine read: %.0f ms (the goods range read over the serial port alone)\n", engineMs);
        std::printf("ratio window/engine: %.3f (goal: within %.1f, noise %.0f%%)\n", windowMs / engineMs, kRatioGoal,
                    kRatioNoise * 100);
        std::printf("%s: responsiveness (longest gap %.1f ms)\n",
                    longest <= kLongestGapGoalMs ? "GOAL MET" : "GOAL MISSED", longest);
        std::printf("%s: read time (ratio %.3f)\n",
                    windowMs / engineMs <= kRatioGoal + kRatioNoise ? "GOAL MET" : "GOAL MISSED", windowMs / engineMs);
    } else {
        std::printf("engine read: failed\n");
        std::printf("%s: responsiveness (longest gap %.1f ms)\n",
                    longest <= kLongestGapGoalMs ? "GOAL MET" : "GOAL MISSED", longest);
        std::printf("GOAL MISSED: read time (no engine figure)\n");
    }
    listGaps(window);
    if (events)
        listEvents(app);
    return 0;
}

/*
 * Times and kills real tillwright-cli processes for the reliability tests. timeRun runs a command
 * to its end with --verbose and notes when each given text first shows on standard error.
 * killMoments picks pseudo-random moments from a seed that can be replayed, and killAfter kills a
 * run at one of them, counting from the same point timeRun does. Timing travels through JSON via
 * toJson and fromJson.
 */
#include "TimedCliRuns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <gtest/gtest.h>
#include <random>

#include "EmulatorProcess.h"
#include "SmallRegister.h"

namespace tw::test {

namespace {

QString cliProgram()
{
    return QDir(programDir()).filePath(QStringLiteral("tillwright-cli"));
}

} // namespace

unsigned killSeed()
{
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("TILLWRIGHT_KILL_SEED").toUInt(&ok);
    // A fixed default, used when the variable is unset or not a number, keeps unseeded runs
    // repeatable.
    return ok ? seed : 20261213u;
}

QJsonObject Timing::toJson() const
{
    QJsonArray shown;
    // JSON numbers are doubles, so times go through double; they stay exact up to 2^53 ms.
    for (qint64 m : marks)
        shown.append(double(m));
    return {{QStringLiteral("exitCode"), exitCode}, {QStringLiteral("endMs"), double(endMs)},
            {QStringLiteral("marks"), shown}, {QStringLiteral("err"), err}};
}

Timing Timing::fromJson(const QJsonObject& o)
{
    Timing t;
    // A missing exitCode reads as -1, the same as a run never recorded.
    t.exitCode = o[QStringLiteral("exitCode")].toInt(-1);
    t.endMs = qint64(o[QStringLiteral("endMs")].toDouble());
    for (const QJsonValue& m : o[QStringLiteral("marks")].toArray())
        t.marks << qint64(m.toDouble());
    t.err = o[QStringLiteral("err")].toString();
    return t;
}

Timing timeRun(const QStringList& args, const QProcessEnvironment& env, const QStringList& marks)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(cliProgram(), QStringList{QStringLiteral("--verbose")} + args);
    Timing t;
    // Each mark starts at -1 and keeps it if its text never shows.
    t.marks = QList<qint64>(marks.size(), -1);
    QByteArray err;
    // A 5 ms poll bounds how late a mark can be seen; the loop also stops at kRunBoundMs.
    while (p.state() != QProcess::NotRunning && clock.elapsed() < kRunBoundMs) {
        p.waitForReadyRead(5);
        err += p.readAllStandardError();
        // The whole of stderr so far is searched, so a mark split across two reads is still found;
        // only its first sight is recorded.
        for (qsizetype i = 0; i < marks.size(); ++i)
            if (t.marks[i] < 0 && QString::fromUtf8(err).contains(marks[i]))
                t.marks[i] = clock.elapsed();
    }
    // A run still going at kRunBoundMs gets 10 s more; it is not killed here.
    p.waitForFinished(10000);
    t.endMs = clock.elapsed();
    t.exitCode = p.exitCode();
    t.err = QString::fromUtf8(err + p.readAllStandardError());
    return t;
}

bool killAfter(const QStringList& args, const QProcessEnvironment& env, int delayMs)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock; // from where timeRun() counts too
    clock.start();
    p.start(cliProgram(), args);
    EXPECT_TRUE(p.waitForStarted(10000));
    // Waits out whatever is left of the delay after starting: with delayMs 300 and a 20 ms start,
    // it waits 280 ms. A start slower than the delay waits 0.
    const bool ended = p.waitForFinished(int(std::max<qint64>(0, delayMs - clock.elapsed())));
    if (!ended) {
        p.kill();
        EXPECT_TRUE(p.waitForFinished(10000));
    }
    // True only when the run had to be killed.
    return !ended;
}

std::vector<int> killMoments(int count, qint64 runMs, qint64 phaseFrom, qint64 phaseTo, qint64 margin)
{
    std::mt19937 random(killSeed());
    // The range runs 5% past the run's length, so some moments fall after its end: runMs 2000
    // gives [0, 2100).
    std::uniform_real_distribution<double> whole(0.0, double(runMs) * 1.05);
    // The phase widened by `margin` on both sides, its start clamped at 0: phaseFrom 100 and
    // margin 250 give [0, phaseTo + 250).
    std::uniform_real_distribution<double> phase(double(std::max<qint64>(0, phaseFrom - margin)), double(phaseTo + margin));
    std::vector<int> moments;
    for (int i = 0; i < count; ++i)
        moments.push_back(int(i % 3 == 0 ? whole(random) : phase(random)));
    return moments;
}

} // namespace tw::test

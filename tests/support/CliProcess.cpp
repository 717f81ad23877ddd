/*
 * Runs tillwright-cli as a child process and offers helpers for files. runCli starts the program,
 * can watch its standard error for a text that triggers an action once, then waits for the end or
 * the deadline and kills a late run. filesIn and putFiles take and restore snapshots of a folder's
 * files, and readKeyValues reads key = value files.
 */
#include "CliProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "EmulatorProcess.h"

namespace tw::test {

QProcessEnvironment cliEnvironment(const QString& com3, const QProcessEnvironment& extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TILLWRIGHT_HOME"));
    env.remove(QStringLiteral("TILLWRIGHT_TRACE"));
    if (!com3.isEmpty())
        env.insert(QStringLiteral("TILLWRIGHT_COM3"), com3);
    // `extra` is applied last, so it overrides com3 and the test's own variables.
    env.insert(extra);
    return env;
}

CliRun runCli(const QStringList& args, const QProcessEnvironment& env, int timeoutMs, const WhenErrorShows& when)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(QDir(programDir()).filePath(QStringLiteral("tillwright-cli")), args);
    CliRun run;
    QByteArray err;
    // Without an action the polling loop is skipped and the run is simply waited for.
    bool acted = !when.action;
    while (!acted && p.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        p.waitForReadyRead(50);
        err += p.readAllStandardError();
        // The whole of stderr so far is searched, so a text split across two reads is still found.
        if (QString::fromUtf8(err).contains(when.text)) {
            acted = true;
            when.action();
        }
    }
    // Waits only for what is left of timeoutMs: with 5000 ms and an action at 1200 ms, 3800 ms.
    run.finished = p.waitForFinished(int(std::max<qint64>(0, timeoutMs - clock.elapsed())));
    if (!run.finished) {
        p.kill();
        p.waitForFinished(10000);
    }
    run.elapsedMs = clock.elapsed();
    // A killed run also ends with CrashExit, so only a run that finished by itself counts as
    // crashed.
    run.crashed = run.finished && p.exitStatus() == QProcess::CrashExit;
    run.exitCode = p.exitCode();
    // Stdout is read only at the end; stderr read during the loop is kept in `err` and joined with
    // the rest.
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(err + p.readAllStandardError());
    return run;
}

QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden includes dot files; Files leaves out subfolders.
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(f.filePath());
        // A file that cannot be read shows as empty bytes, the same as an empty file.
        files[f.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

bool putFiles(const QString& folder, const QMap<QString, QByteArray>& files)
{
    for (auto f = files.cbegin(); f != files.cend(); ++f) {
        QFile file(QDir(folder).filePath(f.key()));
        // Stops at the first failure; files written before it stay written.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(f.value()) != f.value().size())
            return false;
    }
    return true;
}

QMap<QString, QString> readKeyValues(const QString& path)
{
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        // The line is not trimmed before the '#' test, so an indented comment that has '=' in it
        // is still read as a pair.
        if (line.startsWith(u'#') || eq < 0)
            continue;
        // Splits at the first '=': "name = A=B" gives key "name" and value "A=B". A repeated key
        // keeps its last value.
        values[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return values;
}

} // namespace tw::test

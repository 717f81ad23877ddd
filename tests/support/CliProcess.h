#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace tw::test {

// How a run of tillwright-cli ended.
struct CliRun
{
    bool finished = false; // false: still running at the deadline (then killed)
    bool crashed = false;  // ended by a signal
    int exitCode = -1;
    qint64 elapsedMs = 0;
    QString out;
    QString err;
};

// The environment of a command-line run: the test's own, without TILLWRIGHT_HOME (so that the
// run works in a private folder), with `com3` as the device of COM3 and `extra` on top.
QProcessEnvironment cliEnvironment(const QString& com3, const QProcessEnvironment& extra = {});

// Something a test does to the line while a run goes on: once `text` shows on the run's standard
// error, `action` is called (once).
struct WhenErrorShows
{
    QString text;
    std::function<void()> action;
};

// Runs tillwright-cli ARGS and waits at most timeoutMs for it.
CliRun runCli(const QStringList& args, const QProcessEnvironment& env, int timeoutMs, const WhenErrorShows& when = {});

// The files of a folder (not its subfolders) by name, with their bytes.
QMap<QString, QByteArray> filesIn(const QString& folder);

// Writes the files into the folder, each replacing its namesake.
bool putFiles(const QString& folder, const QMap<QString, QByteArray>& files);

// The "key = value" lines of an emulator state or profile file.
QMap<QString, QString> readKeyValues(const QString& file);

} // namespace tw::test

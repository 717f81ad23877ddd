/*
 * Runs the command line's own code inside the test process. `captured` sets the environment
 * through EnvironmentScope, then redirects stdout and stderr into temporary files through
 * CapturedStream while the run callback executes. Locals are destroyed in reverse order, so the
 * streams are restored before the environment. runCliInProcess has two forms: one over a single
 * line, timed on that line's clock, and one over a factory that gives a line for each port.
 */
#include "CliInProcess.h"

#include <QFile>
#include <QTemporaryFile>
#include <functional>
#include <cstdio>
#include <unistd.h>

#include "cli/CommandLine.h"
#include "EmulatorProcess.h"
#include "link/RegisterLine.h"

namespace tw::test {

namespace {

// Sends what the process writes to one of its standard streams into a file while it lives.
class CapturedStream
{
public:
    // Flushing first sends output already buffered to the real stream rather than into the
    // capture.
    explicit CapturedStream(FILE* stream) : m_stream(stream), m_fd(fileno(stream))
    {
        std::fflush(m_stream);
        // When no temporary file opens, nothing is redirected; m_saved stays -1 and release()
        // gives empty text.
        if (!m_file.open())
            return;
        // The original descriptor is saved so that release() can put it back.
        m_saved = ::dup(m_fd);
        ::dup2(m_file.handle(), m_fd);
    }
    ~CapturedStream() { release(); }

    // Ends the capture and gives what was written.
    QString release()
    {
        // Already released: the text read the first time is returned, so the destructor's call
        // does no harm.
        if (m_saved < 0)
            return m_text;
        // Text still in stdio's buffer must reach the file before the descriptor is restored.
        std::fflush(m_stream);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
        m_saved = -1;
        // The descriptor made by dup2 shares m_file's file offset, which the captured writes left
        // at the end; a fresh open reads from the start.
        QFile written(m_file.fileName());
        if (written.open(QIODevice::ReadOnly))
            m_text = QString::fromUtf8(written.readAll());
        return m_text;
    }

private:
    FILE* m_stream;
    int m_fd;
    int m_saved = -1;
    QTemporaryFile m_file;
    QString m_text;
};

// Sets environment variables for its lifetime.
class EnvironmentScope
{
public:
    void set(const QString& name, const QString& value)
    {
        // The value is remembered before it changes, so the destructor can restore it.
        remember(name);
        qputenv(qPrintable(name), value.toLocal8Bit());
    }
    void remove(const QString& name)
    {
        remember(name);
        qunsetenv(qPrintable(name));
    }
    ~EnvironmentScope()
    {
        // Each name touched goes back to its value from before the scope's first change, or is
        // unset if it had none.
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().has_value())
                qputenv(qPrintable(it.key()), *it.value());
            else
                qunsetenv(qPrintable(it.key()));
        }
    }

private:
    void remember(const QString& name)
    {
        // Only the first change records anything, so later set or remove calls never overwrite the
        // original value.
        if (m_saved.contains(name))
            return;
        const QByteArray key = name.toLocal8Bit();
        // The optional tells an unset variable from one set to an empty value.
        m_saved.insert(name, qEnvironmentVariableIsSet(key.constData()) ? std::optional(qgetenv(key.constData()))
                                                                         : std::nullopt);
    }
    QMap<QString, std::optional<QByteArray>> m_saved;
};

// Runs the command line with the environment set and the standard streams captured.
CliRun captured(const QMap<QString, QString>& variables, const std::function<int()>& run)
{
    EnvironmentScope environment;
    // These are removed before `variables` is applied, so a caller can still set them explicitly.
    environment.remove(QStringLiteral("TILLWRIGHT_HOME"));
    environment.remove(QStringLiteral("TILLWRIGHT_TRACE"));
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.set(it.key(), it.value());

    CliRun result;
    CapturedStream out(stdout);
    CapturedStream err(stderr);
    result.exitCode = run();
    // An in-process run always returns, so it always counts as finished.
    result.finished = true;
    result.err = err.release();
    result.out = out.release();
    return result;
}

} // namespace

CliRun runCliInProcess(const QStringList& args, link::RegisterLine& line, const QString& com3,
                       const QMap<QString, QString>& extra)
{
    QMap<QString, QString> variables;
    // An empty com3 leaves any TILLWRIGHT_COM3 of the test as it is.
    if (!com3.isEmpty())
        variables.insert(QStringLiteral("TILLWRIGHT_COM3"), com3);
    // `extra` goes in last, so it overrides com3.
    variables.insert(extra);
    // Time is read from the line's clock, so a virtual line gives virtual milliseconds.
    const qint64 startedMs = line.clock().nowMs();
    CliRun run = captured(variables, [&] { return cli::runCommandLine(cli::parseOptions(args), line, programDir()); });
    run.elapsedMs = line.clock().nowMs() - startedMs;
    return run;
}

CliRun runCliInProcess(const QStringList& args, const cli::LineFactory& lineFor,
                       const QMap<QString, QString>& environment)
{
    // elapsedMs stays 0: no single clock covers all the lines.
    return captured(environment, [&] { return cli::runCommandLine(cli::parseOptions(args), lineFor, programDir()); });
}

} // namespace tw::test

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tw::test {

// The program folder of this build, holding the executables and DBF/.
QString programDir();

// Writes the emulator's built-in profile to a file with the given lines added at its end (later
// keys win; seeds such as goods_seed must come after the counts they depend on).
QString writeProfile(const QString& file, const QStringList& appended = {});

// The register emulator running on a pseudo-terminal linked at a path of the test's choice.
class EmulatorProcess
{
public:
    ~EmulatorProcess();

    // Starts tillwright-ecr-emu --link LINK ARGS... and waits until the link exists.
    bool start(const QString& link, const QStringList& args = {});
    void pullCable(); // the register goes silent
    void plugCable(); // and comes back
    void stop();
    qint64 pid() const { return m_process.processId(); }
    QString output(); // what the emulator printed so far (its log)
    // Before start: the log goes to this file instead, so that a long --verbose run never
    // fills a pipe nobody reads while no event loop runs.
    void logToFile(const QString& path) { m_process.setStandardOutputFile(path, QIODevice::Append); }

private:
    QProcess m_process;
    QString m_link;
};

// A pseudo-terminal on which nothing ever answers: a serial port with no register behind it.
class SilentLine
{
public:
    SilentLine();
    ~SilentLine();
    SilentLine(const SilentLine&) = delete;
    SilentLine& operator=(const SilentLine&) = delete;
    bool isValid() const { return m_master >= 0; }
    const QString& path() const { return m_path; }

private:
    int m_master = -1;
    QString m_path;
};

} // namespace tw::test

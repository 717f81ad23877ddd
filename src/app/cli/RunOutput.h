#pragma once

#include <QString>
#include <QStringList>

namespace tw::cli {

// Where the run on a register writes: its results (standard output) and its messages (standard
// error). With one register they are printed at once; with several, each register keeps its
// own until the run ends, so that the registers' lines do not interleave.
class RunOutput
{
public:
    virtual ~RunOutput() = default;
    virtual void result(const QString& line) = 0;
    virtual void message(const QString& text) = 0;
};

// Prints at once: results on standard output, messages on standard error.
class StandardStreams final : public RunOutput
{
public:
    void result(const QString& line) override;
    void message(const QString& text) override;
};

// The standard streams, for what runs without a register of its own.
RunOutput& standardStreams();

// Keeps everything, in order, for the thread of one register to write and the run to print
// once that thread has ended.
class HeldOutput final : public RunOutput
{
public:
    void result(const QString& line) override { m_results << line; }
    void message(const QString& text) override { m_messages << text; }

    const QStringList& results() const { return m_results; }
    const QStringList& messages() const { return m_messages; }

private:
    QStringList m_results;
    QStringList m_messages;
};

} // namespace tw::cli

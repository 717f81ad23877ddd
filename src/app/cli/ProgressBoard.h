#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace tw::exchange {
struct WindowState;
}

namespace tw::cli {

// What one register of several is doing, as its progress line shows it.
struct RegisterProgress
{
    enum class Stage
    {
        Waiting, // for a free place under --jobs
        Running,
        Finished,
    };

    QString port;
    Stage stage = Stage::Waiting;
    QString number;    // the factory number, once the register told it
    QString phase;     // the step under way: the process caption, else the status line
    int percent = -1;  // of the step's progress bar; -1 while none is shown
    QString outcome;   // once finished, in words
    qint64 elapsedMs = 0;

    bool operator==(const RegisterProgress&) const = default;
};

// The progress of a register's run as its window state shows it (number, step and percent).
void takeProgress(RegisterProgress& progress, const exchange::WindowState& window);

// The progress of every register of a run: written by the registers' threads, read by the
// thread that shows it, which waits for the next change.
class ProgressBoard
{
public:
    explicit ProgressBoard(const QStringList& ports);

    void started(int index);
    void changed(int index, const exchange::WindowState& window);
    void finished(int index, const QString& number, const QString& outcome, qint64 elapsedMs);

    struct View
    {
        std::vector<RegisterProgress> rows;
        unsigned long long version = 0; // grows with every change
        bool allFinished = false;
    };
    // The board once it differs from version `seen`, or as it is at `until`.
    View waitForChange(unsigned long long seen,
                       std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);

private:
    void publish(); // under m_mutex

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<RegisterProgress> m_rows;
    unsigned long long m_version = 0;
};

} // namespace tw::cli

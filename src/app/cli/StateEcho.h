#pragma once

#include <QString>

namespace tw::exchange {
struct WindowState;
}

namespace tw::cli {

// With --verbose, echoes what a watcher of the window would see change on standard error: the
// port and speed being scanned, the process caption and the status line.
class StateEcho
{
public:
    explicit StateEcho(const exchange::WindowState& window) : m_window(window) {}
    void operator()();

private:
    const exchange::WindowState& m_window;
    QString m_scan;
    QString m_caption;
    QString m_status;
};

} // namespace tw::cli

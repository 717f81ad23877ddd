#pragma once

#include <QString>

namespace tw::exchange {
struct WindowState;
}

namespace tw::cli {

class CliOperator;

// With --verbose, echoes what a watcher of the window would see change among the operator's
// messages: the port and speed being scanned, the process caption and the status line.
class StateEcho
{
public:
    StateEcho(const exchange::WindowState& window, CliOperator& op) : m_window(window), m_op(&op) {}
    void operator()();

private:
    void echoChange(QString& last, const QString& now, const QString& prefix = QString());

    const exchange::WindowState& m_window;
    CliOperator* m_op;
    QString m_scan;
    QString m_caption;
    QString m_status;
};

} // namespace tw::cli

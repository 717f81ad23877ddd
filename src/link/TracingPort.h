#pragma once

#include <memory>

#include "link/LineTrace.h"
#include "link/Port.h"

namespace tw::link {

// A port that passes every call on to another and records in a line trace what went over the
// line: the bytes both ways, every open (device and speed, failed or not) and every close.
class TracingPort : public Port
{
public:
    // Traces a port owned elsewhere.
    TracingPort(Port& inner, std::unique_ptr<LineTrace> trace);
    // Owns the port it traces: closes it (traced) before the trace ends.
    TracingPort(std::unique_ptr<Port> inner, std::unique_ptr<LineTrace> trace);
    ~TracingPort() override;

    bool open(const QString& devicePath, int speed) override;
    void close() override;
    bool isOpen() const override { return m_inner.isOpen(); }
    int speed() const override { return m_inner.speed(); }
    OpenFailure lastOpenFailure() const override { return m_inner.lastOpenFailure(); }
    int write(const QByteArray& bytes, int timeoutMs) override;
    std::optional<char> readByte(int timeoutMs) override;
    void traceNote(const QString& text) override;
    QString lineFault() const override { return m_inner.lineFault(); }
    bool canChangeSpeed() const override { return m_inner.canChangeSpeed(); }
    bool changeSpeed(int speed) override;

    const LineTrace& trace() const { return *m_trace; }

private:
    std::unique_ptr<Port> m_owned;
    Port& m_inner;
    std::unique_ptr<LineTrace> m_trace;
    QString m_device;
};

// The environment variable naming the trace file.
inline constexpr char TraceFileVariable[] = "TILLWRIGHT_TRACE";

// The file $TILLWRIGHT_TRACE names; empty when it is not set.
QString traceFileFromEnvironment();

// `inner` traced into `traceFile` (appended to). When the name is empty, `inner` comes back as it
// is. When the file cannot be opened or written, `inner` comes back untraced and *warning (when
// given) holds the message for the operator; otherwise *warning is cleared. Never fails.
std::unique_ptr<Port> tracedPort(std::unique_ptr<Port> inner, const QString& traceFile, QString* warning);

// The same with the file that $TILLWRIGHT_TRACE names.
std::unique_ptr<Port> tracedPortFromEnvironment(std::unique_ptr<Port> inner, QString* warning);

} // namespace tw::link

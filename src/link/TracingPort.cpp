/*
 * Wraps another Port so that each call goes through to it and its outcome lands in a LineTrace:
 * opens with their failure reason, speed changes, closes, the bytes written and each byte read.
 * Both constructors route the inner port's notes into the trace through its note sink, and the
 * destructor clears that sink again. tracedPort wraps a port only when a trace file is named and
 * its LineTrace opens; otherwise the port comes back untouched.
 */
#include "link/TracingPort.h"

#include <algorithm>

namespace tw::link {

TracingPort::TracingPort(Port& inner, std::unique_ptr<LineTrace> trace)
    : m_inner(inner), m_trace(std::move(trace))
{
    // The lambda captures this, so the destructor resets the sink before m_trace goes away.
    m_inner.setNoteSink([this](const QString& text) { m_trace->note(text); });
}

TracingPort::TracingPort(std::unique_ptr<Port> inner, std::unique_ptr<LineTrace> trace)
    : m_owned(std::move(inner)), m_inner(*m_owned), m_trace(std::move(trace))
{
    m_inner.setNoteSink([this](const QString& text) { m_trace->note(text); });
}

TracingPort::~TracingPort()
{
    // The port would close with its owner anyway; closing it here puts the close in the trace.
    if (m_owned)
        close();
    // An inner port owned elsewhere can outlive this object, and its sink must not call into the
    // destroyed trace.
    m_inner.setNoteSink({});
}

bool TracingPort::open(const QString& devicePath, int speed)
{
    m_trace->tick();
    const bool opened = m_inner.open(devicePath, speed);
    // The system's word for a refused open ("Permission denied") is what a dealer looks for first;
    // a network server's failure comes with its own words.
    const OpenFailure failure = opened ? OpenFailure{} : m_inner.lastOpenFailure();
    // Reason by preference: the port's own text, then the system's text for the error number, else
    // empty.
    const QString reason = !failure.reason.isEmpty() ? failure.reason
                           : failure.error != 0      ? qt_error_string(failure.error)
                                                     : QString();
    m_trace->portOpened(devicePath, speed, opened, reason);
    if (opened)
        m_device = devicePath;
    return opened;
}

bool TracingPort::changeSpeed(int speed)
{
    m_trace->tick();
    const bool changed = m_inner.changeSpeed(speed);
    m_trace->speedChanged(m_device, speed, changed, changed ? QString() : m_inner.lastOpenFailure().reason);
    // A failed speed change can close the inner port itself, and close() here never sees that, so
    // the close is traced here.
    if (!changed && !m_inner.isOpen())
        m_trace->portClosed(m_device);
    return changed;
}

void TracingPort::close()
{
    // Read before closing, so closing a port that is already closed writes no entry. The
    // destructor's close relies on this.
    const bool wasOpen = m_inner.isOpen();
    m_inner.close();
    if (wasOpen)
        m_trace->portClosed(m_device);
}

int TracingPort::write(const QByteArray& bytes, int timeoutMs)
{
    const std::int64_t at = m_trace->startWrite();
    const int sent = m_inner.write(bytes, timeoutMs);
    // sent can be negative or larger than the buffer; clamping keeps first() in range. For
    // example, sent -1 for 5 bytes traces no bytes but still records the size of 5.
    const qsizetype wentOut = std::clamp<qsizetype>(sent, 0, bytes.size());
    m_trace->wrote(at, QByteArrayView(bytes).first(wentOut), bytes.size());
    return sent;
}

std::optional<char> TracingPort::readByte(int timeoutMs)
{
    // One tick before the wait. A timeout adds a second tick after it instead of a received byte.
    m_trace->tick();
    const std::optional<char> byte = m_inner.readByte(timeoutMs);
    if (byte)
        m_trace->received(*byte);
    else
        m_trace->tick();
    return byte;
}

void TracingPort::traceNote(const QString& text)
{
    m_trace->note(text);
}

QString traceFileFromEnvironment()
{
    return qEnvironmentVariable(TraceFileVariable);
}

std::unique_ptr<Port> tracedPort(std::unique_ptr<Port> inner, const QString& traceFile, QString* warning)
{
    if (warning)
        warning->clear();
    // An empty name turns tracing off, and no trace file is opened.
    if (traceFile.isEmpty())
        return inner;
    std::unique_ptr<LineTrace> trace = LineTrace::openFile(traceFile, warning);
    // openFile leaves its message in *warning when it fails, and the port goes on untraced.
    if (!trace)
        return inner;
    return std::make_unique<TracingPort>(std::move(inner), std::move(trace));
}

std::unique_ptr<Port> tracedPortFromEnvironment(std::unique_ptr<Port> inner, QString* warning)
{
    return tracedPort(std::move(inner), traceFileFromEnvironment(), warning);
}

} // namespace tw::link

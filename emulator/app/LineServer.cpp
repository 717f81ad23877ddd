/*
 * Runs the emulator's main loop on the pseudo-terminal. Each pass applies any pending cable
 * signal, reads what the program wrote, and passes it through the to-register wire direction. It
 * then steps the core and queues the core's answer on the to-program direction, from which arrived
 * bytes move into m_unwritten and are written to the master as the pty accepts them. The signal
 * handlers only set two sig_atomic_t flags, which the loop reads at the start of each pass, so
 * cable changes and stop requests take effect between passes. A line speed change or a pulled
 * cable throws away output the program has not yet received.
 */
#include "LineServer.h"

#include "WrongSpeedReceiver.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace tw::emu {

namespace {

// Set for SIGINT, SIGTERM and SIGHUP; run() tests it once per pass, so the current pass always
// finishes before the loop ends.
volatile std::sig_atomic_t g_stopRequested = 0;
volatile std::sig_atomic_t g_cableRequest = 0; // 1 pull, 2 plug back

// Only stores to sig_atomic_t flags; a second SIGUSR1 or SIGUSR2 before applyControl runs
// overwrites the first, so only the latest cable request is acted on.
extern "C" void onControlSignal(int signal)
{
    if (signal == SIGUSR1)
        g_cableRequest = 1;
    else if (signal == SIGUSR2)
        g_cableRequest = 2;
    else
        g_stopRequested = 1;
}

// Microseconds since the first call, from a lazily started monotonic clock, so wall-clock changes
// never shift the wire timing.
qint64 monotonicUs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed() / 1000;
}

} // namespace

// With --pace each direction is built with the configured speed, otherwise with 0, which the
// header says makes delivery immediate.
LineServer::LineServer(PtyLine& line, EmulatorCore& core, const EmulatorOptions& options)
    : m_line(line), m_core(core), m_options(options), m_toRegister(options.pace ? options.speed : 0),
      m_toProgram(options.pace ? options.speed : 0)
{
}

void LineServer::installSignalHandlers()
{
    struct sigaction action = {};
    action.sa_handler = onControlSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGUSR1, SIGUSR2, SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void LineServer::run()
{
    while (!g_stopRequested) {
        applyControl();
        const qint64 nowUs = monotonicUs();
        const qint64 nowMs = nowUs / 1000;
        // Read on every pass, so a speed the program sets on its port is noticed within one pass;
        // the first pass only records it and drops nothing.
        const int speed = m_line.speedBps();
        if (speed != m_lastSpeed) {
            // The program reopened its port at another speed: like a closed serial port, the
            // old one loses what the program had not read.
            const bool reopened = m_lastSpeed >= 0;
            m_lastSpeed = speed;
            if (reopened)
                dropUnsent();
        }
        // At another speed each side reads the other's bytes garbled, each burst as a whole.
        // The register acts on bytes only once they would have come down the wire.
        m_toRegister.push(acrossTheLine(readReceived(), speed, m_options.speed), nowUs);
        const QByteArray received = m_toRegister.take(nowUs);
        if (!received.isEmpty())
            log("<-", received);
        // The register's transmitter is busy until its last byte has gone down the wire.
        m_core.setSendingUntil((m_toProgram.freeUs() + 999) / 1000);
        const QByteArray out = m_core.step(received, nowMs);
        if (!out.isEmpty()) {
            log("->", out);
            // Logged a second time, with "~>", only when the speed mismatch changed the bytes, so
            // the log shows both what the core sent and what the program gets.
            const QByteArray delivered = acrossTheLine(out, m_options.speed, speed);
            if (delivered != out)
                log("~>", delivered);
            m_toProgram.push(delivered, nowUs);
        }
        sendArrived(nowUs);
        dropStaleOutput(nowMs);
        waitForLine(nowUs);
    }
}

void LineServer::waitForLine(qint64 nowUs) const
{
    // Wake for the next byte due in either direction, for new input, or for the next poll.
    qint64 waitUs = 5000;
    // Starts from a 5 ms ceiling and shortens it to the earliest scheduled arrival; a due time
    // already past gives a negative wait, which is clamped to 0 below.
    for (const std::optional<qint64> due : {m_toRegister.nextArrivalUs(), m_toProgram.nextArrivalUs()}) {
        if (due)
            waitUs = std::min(waitUs, *due - nowUs);
    }
    // Output the pty refused is retried within 1 ms, because polling for POLLIN alone would not
    // wake the loop when the pty has room again.
    if (!m_unwritten.isEmpty())
        waitUs = std::min<qint64>(waitUs, 1000);
    waitUs = std::max<qint64>(waitUs, 0);
    pollfd fd{m_line.masterFd(), POLLIN, 0};
    // Splits the wait into seconds and nanoseconds, e.g. 5000 us gives 0 s and 5000000 ns; the
    // ppoll result is ignored because the loop simply runs another pass.
    const timespec timeout{static_cast<time_t>(waitUs / 1'000'000), static_cast<long>(waitUs % 1'000'000) * 1000};
    ::ppoll(&fd, 1, &timeout, nullptr);
}

void LineServer::applyControl()
{
    const std::sig_atomic_t request = g_cableRequest;
    if (request == 0)
        return;
    g_cableRequest = 0;
    // Request 1 silences the core and empties every queue; request 2 only lifts the silence.
    const bool silent = request == 1;
    m_core.setSilent(silent);
    if (silent) {
        // What had not crossed the line is lost with the cable.
        m_toProgram.clear();
        m_toRegister.clear();
        m_unwritten.clear();
    }
    if (m_options.verbose)
        std::fprintf(stderr, "%s\n", silent ? "-- cable pulled" : "-- cable plugged back");
}

QByteArray LineServer::readReceived()
{
    QByteArray received;
    char buffer[512];
    // Drains the master in 512-byte chunks until read returns 0 or -1; because the master is
    // non-blocking, -1 with EAGAIN ends the loop once nothing more is waiting.
    for (;;) {
        const ssize_t n = ::read(m_line.masterFd(), buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, n);
    }
    return received;
}

void LineServer::sendArrived(qint64 nowUs)
{
    // Newly arrived bytes go behind whatever the pty refused earlier, so order is kept.
    m_unwritten.append(m_toProgram.take(nowUs));
    if (m_unwritten.isEmpty())
        return;
    const ssize_t written = ::write(m_line.masterFd(), m_unwritten.constData(), static_cast<size_t>(m_unwritten.size()));
    // A partial write keeps the remainder for the next pass, EAGAIN or EINTR keeps all of it, and
    // any other error discards the pending output.
    if (written > 0)
        m_unwritten.remove(0, written);
    else if (written < 0 && errno != EAGAIN && errno != EINTR)
        m_unwritten.clear();
}

void LineServer::dropUnsent()
{
    // Clears both the queued output and the bytes already sitting in the device's input; the timer
    // is reset because nothing unread remains. Input toward the register is not touched.
    m_toProgram.clear();
    m_unwritten.clear();
    m_line.dropUnread();
    m_unreadSinceMs = -1;
    if (m_options.verbose)
        std::fprintf(stderr, "-- line speed changed to %d bit/s: dropped what the program had not read\n",
                     m_lastSpeed);
}

void LineServer::dropStaleOutput(qint64 nowMs)
{
    // The first pass that finds unread bytes starts the timer. If some bytes are still unread on
    // every pass for more than kStaleOutputMs, the device's input is flushed. A single pass with
    // zero unread bytes resets the timer.
    if (m_line.unreadBytes() == 0) {
        m_unreadSinceMs = -1;
        return;
    }
    if (m_unreadSinceMs < 0) {
        m_unreadSinceMs = nowMs;
    } else if (nowMs - m_unreadSinceMs > kStaleOutputMs) {
        m_line.dropUnread();
        m_unreadSinceMs = -1;
        if (m_options.verbose)
            std::fprintf(stderr, "-- dropped data left unread on the line\n");
    }
}

void LineServer::log(const char* direction, const QByteArray& bytes) const
{
    if (!m_options.verbose)
        return;
    // Uses wall-clock time of day, unlike the monotonic clock used for timing; the bytes are
    // printed as space-separated hex.
    const QByteArray time = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
    std::fprintf(stderr, "%s %s %s\n", time.constData(), direction, bytes.toHex(' ').constData());
}

} // namespace tw::emu

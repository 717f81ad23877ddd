#include "LineServer.h"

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

volatile std::sig_atomic_t g_stopRequested = 0;
volatile std::sig_atomic_t g_cableRequest = 0; // 1 pull, 2 plug back

extern "C" void onControlSignal(int signal)
{
    if (signal == SIGUSR1)
        g_cableRequest = 1;
    else if (signal == SIGUSR2)
        g_cableRequest = 2;
    else
        g_stopRequested = 1;
}

qint64 monotonicUs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed() / 1000;
}

} // namespace

LineServer::LineServer(PtyLine& line, EmulatorCore& core, const EmulatorOptions& options)
    : m_line(line), m_core(core), m_options(options)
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
        m_core.setSpeedMatches(m_line.speedBps() == m_options.speed);
        const QByteArray received = readReceived();
        if (!received.isEmpty())
            log("<-", received);
        const QByteArray out = m_core.step(received, nowMs);
        if (!out.isEmpty()) {
            log("->", out);
            m_queue.append(out);
        }
        sendQueued(nowUs);
        dropStaleOutput(nowMs);

        pollfd fd{m_line.masterFd(), POLLIN, 0};
        const int waitMs = m_queue.isEmpty() ? 5 : 1;
        ::poll(&fd, 1, waitMs);
    }
}

void LineServer::applyControl()
{
    const std::sig_atomic_t request = g_cableRequest;
    if (request == 0)
        return;
    g_cableRequest = 0;
    const bool silent = request == 1;
    m_core.setSilent(silent);
    if (silent)
        m_queue.clear(); // what had not left the line is lost with the cable
    if (m_options.verbose)
        std::fprintf(stderr, "%s\n", silent ? "-- cable pulled" : "-- cable plugged back");
}

QByteArray LineServer::readReceived()
{
    QByteArray received;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_line.masterFd(), buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, n);
    }
    return received;
}

void LineServer::sendQueued(qint64 nowUs)
{
    if (m_queue.isEmpty())
        return;
    qsizetype count = m_queue.size();
    if (m_options.pace) {
        // 10 bits per byte: start bit, 8 data bits, stop bit.
        const qint64 byteUs = 10'000'000 / m_options.speed;
        m_lineFreeAtUs = std::max(m_lineFreeAtUs, nowUs - byteUs);
        count = std::min<qsizetype>(count, (nowUs - m_lineFreeAtUs) / byteUs);
        if (count == 0)
            return;
    }
    const ssize_t written = ::write(m_line.masterFd(), m_queue.constData(), static_cast<size_t>(count));
    if (written > 0) {
        m_queue.remove(0, written);
        if (m_options.pace)
            m_lineFreeAtUs += written * (10'000'000 / m_options.speed);
    } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
        m_queue.clear();
    }
}

void LineServer::dropStaleOutput(qint64 nowMs)
{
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
    const QByteArray time = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")).toLatin1();
    std::fprintf(stderr, "%s %s %s\n", time.constData(), direction, bytes.toHex(' ').constData());
}

} // namespace tw::emu

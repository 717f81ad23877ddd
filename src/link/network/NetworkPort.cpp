/*
 * A Port over TCP to a network serial server. open() parses the address and connects, trying again
 * when a busy server closes the connection at once. For RFC 2217 it then negotiates through
 * ComPortNegotiation, sets the line, waits for the speed answer and throws away the burst that
 * follows. Received bytes are decoded (Telnet or raw) into m_input, which readByte() consumes
 * through the m_inputRead index. A lost connection keeps the port open: m_lossReason is set,
 * writes return 0, reads wait, and reconnectWhenDue() tries again at most once per
 * ReconnectIntervalMs until close().
 */
#include "link/network/NetworkPort.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <limits>

#include "link/network/ComPortNegotiation.h"
#include "link/network/TelnetStream.h"
#include "resources/LinkTexts.h"

namespace tw::link {

namespace {

// What is left of a deadline, in the int milliseconds Qt's waits take.
int remainingMs(const QDeadlineTimer& deadline)
{
    // An expired deadline gives 0, so Qt's waits return at once.
    if (deadline.isForever())
        return std::numeric_limits<int>::max();
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}

} // namespace

NetworkPort::NetworkPort() = default;

NetworkPort::~NetworkPort()
{
    close();
}

bool NetworkPort::open(const QString& address, int speed)
{
    // Clears the previous connection and its failure state.
    close();
    m_openFailure = {};
    m_lossReason.clear();
    const ParsedNetworkAddress parsed = parseNetworkAddress(address);
    if (!parsed.address) {
        m_openFailure.reason = parsed.error;
        return false;
    }
    m_address = *parsed.address;
    if (m_address.protocol == NetworkProtocol::RawTcp && speed != m_address.fixedSpeed) {
        m_openFailure.reason = faultText(texts::RawTcpSpeedFixed.arg(m_address.fixedSpeed).arg(speed));
        return false;
    }
    m_speed = speed;
    // A single deadline covers the connection, its retries and the speed answer.
    const QString failure = connectToServer(QDeadlineTimer(ConnectTimeoutMs + SpeedAnswerTimeoutMs));
    if (!failure.isEmpty()) {
        m_openFailure.reason = faultText(failure);
        return false;
    }
    m_open = true;
    // The first reconnect attempt comes no sooner than ReconnectIntervalMs after the open.
    m_sinceReconnect.start();
    return true;
}

void NetworkPort::close()
{
    if (!m_open && !m_socket)
        return;
    // A clean end of the connection: a server that is reset while it still holds the line can
    // refuse the next connection as a second user.
    if (connected()) {
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(CloseTimeoutMs);
    }
    dropSocket();
    // Only an open that succeeded notes a disconnection; clearing up after a failed open stays
    // silent.
    if (m_open)
        note(QStringLiteral("disconnected from %1").arg(m_address.text));
    m_open = false;
    m_lossReason.clear();
}

QString NetworkPort::lineFault() const
{
    return m_lossReason.isEmpty() ? QString() : faultText(m_lossReason);
}

QString NetworkPort::faultText(const QString& reason) const
{
    return texts::NetworkFault.arg(m_address.text, reason);
}

bool NetworkPort::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void NetworkPort::dropSocket()
{
    if (m_socket) {
        // abort() drops any pending output without waiting. The negotiation state goes too, so a
        // reconnect starts the Telnet handshake afresh.
        m_socket->abort();
        m_socket.reset();
    }
    m_negotiation.reset();
    m_input.clear();
    m_inputRead = 0;
}

QString NetworkPort::connectToServer(QDeadlineTimer deadline)
{
    // Tries at most BusyAttempts times, and only while the server keeps closing at once and time
    // for a pause remains.
    for (int attempt = 1;; ++attempt) {
        bool closedAtOnce = false;
        const QString why = connectOnce(deadline, closedAtOnce);
        // A server still ending the previous connection closes the next one at once; a moment
        // later it takes it.
        if (why.isEmpty() || !closedAtOnce || attempt >= BusyAttempts || remainingMs(deadline) < BusyPauseMs)
            return why;
        note(QStringLiteral("the server closed the connection at once; trying again"));
        QThread::msleep(BusyPauseMs);
    }
}

QString NetworkPort::connectOnce(QDeadlineTimer deadline, bool& closedAtOnce)
{
    dropSocket();
    note(QStringLiteral("connecting to %1:%2 (%3)")
             .arg(m_address.host)
             .arg(m_address.port)
             .arg(m_address.protocol == NetworkProtocol::Rfc2217 ? QStringLiteral("RFC 2217")
                                                                 : QStringLiteral("raw TCP, line at %1 bit/s").arg(m_speed)));
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->setProxy(QNetworkProxy::NoProxy); // a serial server is reached directly
    m_socket->setReadBufferSize(ReadBufferBytes);
    m_socket->connectToHost(m_address.host, m_address.port);
    // The connect wait is capped both by its own limit and by what remains of the deadline.
    const int connectMs = std::min(ConnectTimeoutMs, remainingMs(deadline));
    if (!m_socket->waitForConnected(connectMs)) {
        const QString why = m_socket->error() == QAbstractSocket::SocketTimeoutError
                                ? texts::ServerConnectTimedOut.arg(connectMs)
                                : texts::ServerConnectFailed.arg(m_socket->errorString());
        note(QStringLiteral("connection failed: %1").arg(m_socket->errorString()));
        m_openFailure.unreachable = true;
        dropSocket();
        return why;
    }
    // Every command and acknowledgement is a few bytes the register waits for: no coalescing.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_connectedFor.start();
    m_receivedBytes = 0;
    note(QStringLiteral("connected to %1").arg(m_socket->peerAddress().toString()));

    if (m_address.protocol == NetworkProtocol::Rfc2217) {
        m_negotiation = std::make_unique<ComPortNegotiation>();
        const QByteArray greeting = m_negotiation->greeting();
        passNotes();
        const QString why = setLine(greeting, deadline);
        if (!why.isEmpty()) {
            // A close counts as immediate only within BusyPauseMs of connecting; a later close is
            // a real failure.
            closedAtOnce = why == texts::ServerClosed && m_connectedFor.elapsed() < BusyPauseMs;
            dropSocket();
            return why;
        }
    }
    // Raw TCP settles too, because the server's line may hold old bytes.
    settle(deadline);
    return {};
}

QString NetworkPort::setLine(const QByteArray& before, QDeadlineTimer deadline)
{
    // At open, the greeting goes out with the line settings in one write; changeSpeed() passes
    // nothing before them.
    const QByteArray request = before + m_negotiation->lineSettings(m_speed);
    passNotes();
    const int answerMs = std::min(SpeedAnswerTimeoutMs, remainingMs(deadline));
    const QDeadlineTimer answered(answerMs);
    if (!sendRaw(request, remainingMs(answered)))
        return m_lossReason.isEmpty() ? texts::ServerClosed : m_lossReason;
    // receive() feeds decode(), whose take() fills speedSet() when the answer arrives. A refusal
    // is checked before the timeout.
    while (!m_negotiation->speedSet()) {
        if (m_negotiation->comPortRefused())
            return texts::ComPortNotSupported;
        if (answered.hasExpired())
            return texts::ServerNoSpeedAnswer.arg(m_speed).arg(answerMs);
        receive(remainingMs(answered));
        if (!connected())
            return m_lossReason.isEmpty() ? texts::ServerClosed : m_lossReason;
    }
    note(QStringLiteral("line set: %1 bit/s, 8N1, no flow control").arg(*m_negotiation->speedSet()));
    return {};
}

bool NetworkPort::canChangeSpeed() const
{
    // Only an RFC 2217 connection (m_negotiation set) can change the speed.
    return m_open && m_negotiation && connected();
}

bool NetworkPort::changeSpeed(int speed)
{
    if (!canChangeSpeed())
        return false;
    m_openFailure = {};
    m_speed = speed;
    const QDeadlineTimer deadline(SpeedAnswerTimeoutMs + SettleMaxMs);
    const QString why = setLine({}, deadline);
    // A failed change closes the port entirely, so isOpen() turns false.
    if (!why.isEmpty()) {
        m_openFailure.reason = faultText(why);
        close();
        return false;
    }
    settle(deadline);
    return true;
}

void NetworkPort::settle(QDeadlineTimer deadline)
{
    // What the server's line held before it was set (a device keeps what came while nobody had
    // it open) and the rest of what was sent at the old speed come in a burst right after the
    // line is set, sometimes tens of milliseconds after the server's answer: they are no answer
    // to anything. They are thrown away for SettleMinMs and then until the line has been quiet a
    // while, or for SettleMaxMs at most when the register keeps talking.
    const QDeadlineTimer shortest(std::min(SettleMinMs, remainingMs(deadline)));
    const QDeadlineTimer longest(std::min(SettleMaxMs, remainingMs(deadline)));
    QDeadlineTimer quiet(SettleQuietMs);
    // Runs until the longest limit, or until both the shortest limit and a quiet window have
    // passed. Each arrival restarts the quiet window.
    while (connected() && !longest.hasExpired() && (!quiet.hasExpired() || !shortest.hasExpired())) {
        // Waits until the later of the quiet and shortest limits, never beyond the longest.
        if (receive(std::min(std::max(remainingMs(quiet), remainingMs(shortest)), remainingMs(longest))))
            quiet = QDeadlineTimer(SettleQuietMs);
    }
    // Everything received during settling is thrown away.
    m_input.clear();
    m_inputRead = 0;
}

bool NetworkPort::sendRaw(const QByteArray& raw, int timeoutMs)
{
    if (!connected())
        return false;
    // A short write into the socket's buffer counts as a lost connection.
    if (m_socket->write(raw) != raw.size()) {
        lose(texts::ServerConnectFailed.arg(m_socket->errorString()));
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (m_socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_socket->waitForBytesWritten(remainingMs(deadline)))
            break;
    }
    if (!connected()) {
        lose(texts::ServerClosed);
        return false;
    }
    // False on a timeout with bytes still unsent; the connection then stays up.
    return m_socket->bytesToWrite() == 0;
}

bool NetworkPort::receive(int timeoutMs)
{
    if (!connected())
        return false;
    // Waits only when nothing is buffered already.
    if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(timeoutMs)) {
        if (!connected())
            lose(m_socket->error() == QAbstractSocket::RemoteHostClosedError
                     ? texts::ServerClosed
                     : texts::ServerConnectFailed.arg(m_socket->errorString()));
        return false;
    }
    const QByteArray raw = m_socket->read(ReadBufferBytes);
    if (raw.isEmpty())
        return false;
    m_receivedBytes += raw.size();
    const qint64 elapsed = m_connectedFor.elapsed();
    // The allowance grows with the time connected: FloodSlackBytes plus FloodBytesPerMs for each
    // millisecond since connecting.
    if (m_receivedBytes > FloodSlackBytes + elapsed * FloodBytesPerMs) {
        lose(texts::ServerDataFlood.arg(m_receivedBytes).arg(elapsed));
        return false;
    }
    return decode(raw);
}

bool NetworkPort::decode(const QByteArray& raw)
{
    QByteArray data;
    if (m_negotiation) {
        QByteArray reply;
        const bool kept = m_negotiation->take(raw, data, reply);
        passNotes();
        if (!kept) {
            const QString why = m_negotiation->error();
            lose(why);
            return false;
        }
        // A refusal after agreement loses the connection too.
        if (m_negotiation->comPortRefused()) {
            lose(texts::ComPortNotSupported);
            return false;
        }
        // Negotiation replies go out at once; a failed send has already recorded the loss.
        if (!reply.isEmpty() && !sendRaw(reply, SpeedAnswerTimeoutMs))
            return false;
    } else {
        data = raw;
    }
    m_input += data;
    return true;
}

void NetworkPort::lose(const QString& reason)
{
    // A note only when the reason changes, so repeated failed reconnects do not fill the trace.
    if (reason != m_lossReason)
        note(QStringLiteral("connection lost: %1").arg(faultText(reason)));
    m_lossReason = reason;
    dropSocket();
}

void NetworkPort::reconnectWhenDue(QDeadlineTimer deadline)
{
    if (!m_open || connected())
        return;
    // Throttles reconnect attempts to one per ReconnectIntervalMs.
    if (m_sinceReconnect.isValid() && m_sinceReconnect.elapsed() < ReconnectIntervalMs)
        return;
    m_sinceReconnect.restart();
    const QString failure = connectToServer(deadline);
    if (failure.isEmpty()) {
        note(QStringLiteral("connected again to %1").arg(m_address.text));
        m_lossReason.clear();
    } else {
        // A failed reconnect leaves the port open, with the reason visible through lineFault().
        m_lossReason = failure;
    }
}

int NetworkPort::write(const QByteArray& bytes, int timeoutMs)
{
    if (!m_open)
        return 0;
    const QDeadlineTimer deadline(timeoutMs);
    reconnectWhenDue(deadline);
    // A lost connection takes the bytes nowhere, as a cut cable would.
    if (!connected())
        return 0;
    // Returns the whole size or 0, never a partial count.
    return sendRaw(m_negotiation ? telnetEscaped(bytes) : bytes, remainingMs(deadline)) ? int(bytes.size()) : 0;
}

std::optional<char> NetworkPort::readByte(int timeoutMs)
{
    if (!m_open)
        return std::nullopt;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Buffered bytes come first; a drained buffer is reset so it does not keep growing.
        if (m_inputRead < m_input.size()) {
            const char byte = m_input[m_inputRead++];
            if (m_inputRead == m_input.size()) {
                m_input.clear();
                m_inputRead = 0;
            }
            return byte;
        }
        reconnectWhenDue(deadline);
        if (connected()) {
            receive(remainingMs(deadline));
        } else if (!deadline.hasExpired()) {
            // The line is cut: the wait takes its time, as on a serial line with nobody at the
            // other end, and a new connection is tried when one is due.
            const qint64 untilRetry = ReconnectIntervalMs - m_sinceReconnect.elapsed();
            QThread::msleep(ulong(std::clamp<qint64>(std::min<qint64>(remainingMs(deadline), untilRetry), 1, ReconnectIntervalMs)));
        }
        // Checked after one pass, so a zero timeout still collects what has already arrived.
        if (m_inputRead >= m_input.size() && deadline.hasExpired())
            return std::nullopt;
    }
}

void NetworkPort::note(const QString& text)
{
    if (m_noteSink)
        m_noteSink(text);
}

void NetworkPort::passNotes()
{
    // Raw TCP has no negotiation, so there are no notes to pass.
    if (!m_negotiation)
        return;
    const QStringList notes = m_negotiation->takeNotes();
    // The notes are taken even without a sink, so they do not pile up.
    if (!m_noteSink)
        return;
    for (const QString& n : notes)
        m_noteSink(QStringLiteral("rfc2217 ") + n);
}

} // namespace tw::link

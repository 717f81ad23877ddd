/*
 * Writes a human-readable trace of the line to a device. Bytes from the register arrive one per
 * received() call and are gathered into one line until a pause, BytesPerLine bytes, or any event
 * of the program ends it. Completed lines wait in m_waiting and go out in one write from flush(),
 * either at once on events or by age and size through flushIfDue. Every event ends the gathered
 * line first, so lines stay in time order. The first failed write sets m_failed, and from then on
 * nothing is gathered, added or written.
 */
#include "link/LineTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

#include "link/SystemClock.h"
#include "resources/TraceTexts.h"

namespace tw::link {

namespace {

// Labels are padded to this width so the bytes column lines up; the two direction names are the
// longest labels.
constexpr int LabelWidth = 7; // "PC->ECR", "ECR->PC"
// Elapsed milliseconds are right-aligned in this many columns; a wider number widens the field.
constexpr int ElapsedWidth = 9;
// Used to wrap the time of day past midnight.
constexpr std::int64_t MsPerDay = 24 * 60 * 60 * 1000;
constexpr char ToRegister[] = "PC->ECR";
constexpr char FromRegister[] = "ECR->PC";

// The bytes that start a record (RS) or noise the reader skips (STX, ETX, EOT, BS).
const char* replyStartName(unsigned char byte)
{
    // Consulted only for the first byte of a line that starts a reply; elsewhere these bytes show
    // as '.'.
    switch (byte) {
    case 0x1E: return "<RS>";
    case 0x02: return "<STX>";
    case 0x03: return "<ETX>";
    case 0x04: return "<EOT>";
    case 0x08: return "<BS>";
    default: return nullptr;
    }
}

} // namespace

QByteArray traceText(QByteArrayView bytes, bool startsReply)
{
    QByteArray text;
    text.reserve(bytes.size() + 8);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A CR is named at any position, the other names only at position 0: bytes 1E 41 0D give
        // "<RS>A<CR>" when startsReply is set and ".A<CR>" when it is not.
        const char* name = byte == 0x0D ? "<CR>" : (i == 0 && startsReply ? replyStartName(byte) : nullptr);
        if (name)
            text += name;
        else
            text += (byte >= 0x20 && byte < 0x7F) ? char(byte) : '.';
    }
    return text;
}

QByteArray traceHex(QByteArrayView bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    QByteArray hex;
    hex.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!hex.isEmpty())
            hex += ' ';
        // High nibble first, then low: 0x4B gives "4B". Spaces go only between bytes, so n bytes
        // take n*3-1 characters.
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0x0F];
    }
    return hex;
}

std::unique_ptr<LineTrace> LineTrace::openFile(const QString& fileName, QString* error, const Clock* clock,
                                               const QDateTime& begun)
{
    auto file = std::make_unique<QFile>(fileName);
    // Unbuffered: what the trace flushes is in the system's hands at once, so a crash of the
    // program loses none of it.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        if (error)
            *error = texts::TraceFileFailed.arg(QDir::toNativeSeparators(fileName), file->errorString());
        return nullptr;
    }
    // The constructor writes and flushes the heading, so failed() already reports whether the file
    // takes writes.
    auto trace = std::make_unique<LineTrace>(std::move(file), clock, begun);
    if (trace->failed()) { // the heading could not be written: a full disk, /dev/full
        if (error)
            *error = texts::TraceFileFailed.arg(QDir::toNativeSeparators(fileName), trace->errorString());
        return nullptr;
    }
    // Cleared on success so the caller does not keep an earlier message.
    if (error)
        error->clear();
    return trace;
}

// m_ownClock is declared before m_clock and m_startMs, so it exists before m_clock points at it
// and m_startMs reads it.
LineTrace::LineTrace(std::unique_ptr<QIODevice> out, const Clock* clock, const QDateTime& begun)
    : m_out(std::move(out)),
      m_ownClock(clock ? nullptr : std::make_unique<SystemClock>()),
      m_clock(clock ? clock : m_ownClock.get()),
      m_startMs(m_clock->nowMs()),
      m_begun(begun.isValid() ? begun : QDateTime::currentDateTime())
{
    // Runs appended to one file are told apart by their heading.
    if (m_out->size() > 0)
        m_waiting += '\n';
    // The heading gives the wall-clock start and the process id, which stamp() and the reader need
    // to place the lines in real time.
    m_waiting += "# Tillwright line trace begun " +
                 m_begun.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1() + ", process " +
                 QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    m_waiting += "# time of day, ms since begun, what; bytes in hex, then as text: <CR>, and the first "
                 "byte of a reply when it starts a record or noise, by name, other bytes outside printable "
                 "ASCII as '.'\n";
    // Written at once, so even a run that traces nothing else leaves its heading.
    flush();
}

LineTrace::~LineTrace()
{
    // Ending the gathered line first puts the register's last bytes before the closing "ended"
    // line.
    const std::int64_t now = elapsedMs();
    endGathered();
    addLine(now, "trace", "ended");
    flush();
}

std::int64_t LineTrace::elapsedMs() const
{
    return m_clock->nowMs() - m_startMs;
}

void LineTrace::portOpened(const QString& device, int speed, bool succeeded, const QString& reason)
{
    addSpeedLine("open", device, speed, succeeded, reason);
}

void LineTrace::speedChanged(const QString& device, int speed, bool succeeded, const QString& reason)
{
    addSpeedLine("speed", device, speed, succeeded, reason);
}

void LineTrace::addSpeedLine(const char* what, const QString& device, int speed, bool succeeded, const QString& reason)
{
    // Example text: "/dev/pts/3 at 19200 baud", with " failed" or " failed: " and the reason
    // appended when the open or speed change did not succeed.
    const std::int64_t now = elapsedMs();
    endGathered();
    QByteArray text = device.toUtf8() + " at " + QByteArray::number(speed) + " baud";
    if (!succeeded)
        text += reason.isEmpty() ? QByteArray(" failed") : " failed: " + reason.toUtf8();
    addLine(now, what, text);
    flush();
}

void LineTrace::portClosed(const QString& device)
{
    const std::int64_t now = elapsedMs();
    endGathered();
    addLine(now, "close", device.toUtf8());
    flush();
}

void LineTrace::note(const QString& text)
{
    const std::int64_t now = elapsedMs();
    endGathered();
    addLine(now, "note", text.toUtf8());
    flush();
}

std::int64_t LineTrace::startWrite()
{
    const std::int64_t now = elapsedMs();
    endGathered();
    // Flushing here also writes out the line just ended before the program's bytes go to the port.
    flush(); // a write that hangs or crashes still leaves what the register said before it
    return now;
}

void LineTrace::wrote(std::int64_t atMs, QByteArrayView sent, qsizetype asked)
{
    // The sent bytes are split into lines of BytesPerLine, each stamped atMs and never marked as a
    // reply start: 70 bytes give lines of 32, 32 and 6.
    for (qsizetype offset = 0; offset < sent.size(); offset += BytesPerLine) {
        const qsizetype length = std::min<qsizetype>(BytesPerLine, sent.size() - offset);
        addBytesLine(atMs, Direction::ToRegister, sent.sliced(offset, length), false);
    }
    // The shortfall is stamped with the current time, not with atMs.
    if (sent.size() < asked) {
        addLine(elapsedMs(), "write",
                "only " + QByteArray::number(sent.size()) + " of " + QByteArray::number(asked) +
                    " bytes went out before the time-out");
    }
    flush();
}

void LineTrace::received(char byte)
{
    if (m_failed)
        return;
    const std::int64_t now = elapsedMs();
    // A pause of GapMs since the last byte closes the line before this byte starts a new one.
    if (!m_gathered.isEmpty() && now - m_gatheredLastMs >= GapMs) {
        endGathered();
        flush(); // the register paused: what it said before is written before more comes
    }
    if (m_gathered.isEmpty()) {
        m_gatheredFirstMs = now;
        // A new line counts as the start of a reply unless the line before was cut at BytesPerLine
        // and this byte follows within GapMs; then it is that reply's continuation and its first
        // byte is not named. m_gatheredLastMs still holds the cut line's last byte time here.
        m_gatheredStartsReply = !(m_lastLineCut && now - m_gatheredLastMs < GapMs);
    }
    m_gathered += byte;
    m_gatheredLastMs = now;
    if (m_gathered.size() >= BytesPerLine) {
        endGathered();
        // Set after endGathered, which clears the flag, so only a size cut leaves it true.
        m_lastLineCut = true;
    }
    flushIfDue(now);
}

void LineTrace::tick()
{
    if (m_failed)
        return;
    const std::int64_t now = elapsedMs();
    // The same gap check as in received(), for a register that has fallen silent and sends no
    // further byte.
    if (!m_gathered.isEmpty() && now - m_gatheredLastMs >= GapMs) {
        endGathered();
        flush();
    } else {
        flushIfDue(now);
    }
}

void LineTrace::flushIfDue(std::int64_t now)
{
    if (m_waiting.isEmpty())
        return;
    // Flushes when the oldest waiting line is FlushIntervalMs old or MaxWaitingBytes have piled
    // up.
    if (now - m_waitingSinceMs >= FlushIntervalMs || m_waiting.size() >= MaxWaitingBytes)
        flush();
}

void LineTrace::flush()
{
    if (m_failed || m_waiting.isEmpty())
        return;
    // A short write counts as a failure; the waiting lines are dropped either way.
    if (m_out->write(m_waiting) != m_waiting.size()) {
        m_failed = true;
        m_error = m_out->errorString();
    }
    m_waiting.clear();
}

void LineTrace::endGathered()
{
    // Any end other than a size cut clears the flag, so the next gathered line starts a reply.
    m_lastLineCut = false;
    if (m_gathered.isEmpty())
        return;
    addBytesLine(m_gatheredFirstMs, Direction::FromRegister, m_gathered, m_gatheredStartsReply);
    m_gathered.clear();
}

void LineTrace::addBytesLine(std::int64_t atMs, Direction direction, QByteArrayView bytes, bool startsReply)
{
    // The hex column is padded to a full line's width (95 characters) so the text column lines up
    // on short lines.
    static constexpr int HexWidth = BytesPerLine * 3 - 1;
    QByteArray text = traceHex(bytes).leftJustified(HexWidth, ' ');
    text += "  ";
    text += traceText(bytes, startsReply);
    addLine(atMs, direction == Direction::ToRegister ? ToRegister : FromRegister, text);
}

void LineTrace::addLine(std::int64_t atMs, const char* what, const QByteArray& text)
{
    if (m_failed)
        return;
    // Set only when the buffer was empty, so it measures the age of the oldest waiting line.
    if (m_waiting.isEmpty())
        m_waitingSinceMs = elapsedMs();
    m_waiting += stamp(atMs);
    m_waiting += QByteArray(what).leftJustified(LabelWidth, ' ');
    m_waiting += "  ";
    m_waiting += text;
    m_waiting += '\n';
}

QByteArray LineTrace::stamp(std::int64_t atMs) const
{
    // Time of day from the wall clock at the start and the monotonic time since, so that a
    // clock set forward or back during the run cannot make the lines jump.
    const std::int64_t ofDay = (m_begun.time().msecsSinceStartOfDay() + atMs) % MsPerDay;
    char buffer[48];
    // Example: begun at 09:56:54.254 (35,814,254 ms into the day) and atMs 3694 give 35,817,948
    // ms, printed as "09:56:57.948" followed by "     3694".
    const int n = std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d %*lld  ", int(ofDay / 3'600'000),
                                int(ofDay / 60'000 % 60), int(ofDay / 1000 % 60), int(ofDay % 1000),
                                ElapsedWidth, static_cast<long long>(atMs));
    return QByteArray(buffer, n);
}

} // namespace tw::link

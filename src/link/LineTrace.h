#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>

#include "link/Clock.h"

namespace tw::link {

// The bytes of a trace line as text: printable ASCII as it is, <CR> by name (it ends every line
// and is the register's idle poll), every other byte as '.'. A reply's first byte that starts a
// record or noise is named too (<RS>, <STX>, <ETX>, <EOT>, <BS>); further on such bytes are data.
QByteArray traceText(QByteArrayView bytes, bool startsReply = false);

// "4B 39 0D": two hex digits per byte, separated by spaces.
QByteArray traceHex(QByteArrayView bytes);

// The text file a dealer reads when a register misbehaves: every byte that went over the line,
// which way, when, every open and close of a port, and what the program notes besides (how a
// save put its data set in place). One line per event:
//
//   09:56:57.948      3694  open     /dev/pts/3 at 19200 baud
//   09:57:02.576      8322  ECR->PC  0D                                  <CR>
//   09:57:02.578      8324  PC->ECR  4B 39 32 38 3D 34 37 31 36 33 3D 0D  K928=47163=<CR>
//
// time of day, milliseconds since the trace began, then what happened. Bytes that follow each
// other in one direction are gathered into one line; a line ends when the direction changes,
// when the line stays quiet for GapMs, and after BytesPerLine bytes (traceHex and traceText
// give its two columns).
//
// Completed lines are kept in memory and written to the device in one go: at every open, close
// and write to the register, when a line ends on a pause, at the latest FlushIntervalMs after
// the oldest line waiting, and when MaxWaitingBytes of them wait. Reading one byte per call
// costs no write of its own, and a run that crashes loses at most the line being gathered and
// what came in the last FlushIntervalMs of an unbroken stream.
class LineTrace
{
public:
    static constexpr int BytesPerLine = 32;
    static constexpr int GapMs = 20; // longer than several byte times even at 4800 baud
    static constexpr int FlushIntervalMs = 250;
    static constexpr int MaxWaitingBytes = 8192; // of completed lines: memory stays small

    // Appends to the file, so that the trace of a run that went wrong survives the next start of
    // the program (each run begins with its own heading line). Returns nothing when the file
    // cannot be opened or written, and then *error (when given) holds the operator's message.
    // Time comes from the clock when given, else from the system's monotonic clock; the time of
    // day is `begun` (default: now) plus the time since.
    static std::unique_ptr<LineTrace> openFile(const QString& fileName, QString* error,
                                               const Clock* clock = nullptr, const QDateTime& begun = {});

    // A trace onto an open device. `clock` may be null: the system's monotonic clock is used.
    LineTrace(std::unique_ptr<QIODevice> out, const Clock* clock, const QDateTime& begun);
    ~LineTrace(); // ends the line being gathered, writes the closing line and everything left
    LineTrace(const LineTrace&) = delete;
    LineTrace& operator=(const LineTrace&) = delete;

    // `reason`: why an open failed, when known.
    void portOpened(const QString& device, int speed, bool succeeded, const QString& reason = {});
    // The open line set to another speed (a network server's), as "speed" and the same text.
    void speedChanged(const QString& device, int speed, bool succeeded, const QString& reason = {});
    void portClosed(const QString& device);
    // A line of the program's own, written at once: "note" and the text.
    void note(const QString& text);
    // Ends and writes the register's line being gathered (the program is about to write);
    // returns the time to pass to wrote().
    std::int64_t startWrite();
    // The bytes that went out of `asked` written at `atMs`; a shortfall is noted.
    void wrote(std::int64_t atMs, QByteArrayView sent, qsizetype asked);
    void received(char byte);
    // Called at every use of the port: ends a line the register has gone quiet on and writes
    // what waits long enough.
    void tick();
    // Writes every completed line to the device now.
    void flush();

    // After a write to the device failed the trace stops; the port works on.
    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }

    std::int64_t elapsedMs() const;

private:
    enum class Direction { ToRegister, FromRegister };

    void endGathered();
    void flushIfDue(std::int64_t now);
    void addBytesLine(std::int64_t atMs, Direction direction, QByteArrayView bytes, bool startsReply);
    void addLine(std::int64_t atMs, const char* what, const QByteArray& text);
    void addSpeedLine(const char* what, const QString& device, int speed, bool succeeded, const QString& reason);
    QByteArray stamp(std::int64_t atMs) const;

    std::unique_ptr<QIODevice> m_out;
    std::unique_ptr<Clock> m_ownClock; // when no clock was given
    const Clock* m_clock;
    std::int64_t m_startMs;
    QDateTime m_begun;

    // The register's line being gathered (what the program writes goes out in whole lines).
    QByteArray m_gathered;
    std::int64_t m_gatheredFirstMs = 0;
    std::int64_t m_gatheredLastMs = 0;
    bool m_gatheredStartsReply = true; // not the rest of a line cut at BytesPerLine
    bool m_lastLineCut = false;

    // Completed lines not yet written.
    QByteArray m_waiting;
    std::int64_t m_waitingSinceMs = 0;

    bool m_failed = false;
    QString m_error;
};

} // namespace tw::link

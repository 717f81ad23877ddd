#pragma once

#include <QByteArray>

namespace tw::link {

// Outcome of one transport call, with the register's numbering.
enum class LinkStatus
{
    Done = 0,
    Failed = 1,   // a write timed out, a line piece was not acknowledged, or the register
                  // never went idle during an Idle read
    TimedOut = 3, // a byte of a reply did not arrive in time
    Interrupted = 5, // the operator cancelled while a reply was being read; it is dropped
};

// How readReply treats the register's lines.
enum class ReadMode
{
    Plain = 0,
    Idle = 16,   // answer every line with a CR until a lone CR arrives
    Strict = 48, // a read that completes without a byte counts as a time-out
};

struct ReadResult
{
    LinkStatus status = LinkStatus::TimedOut;
    QByteArray bytes; // the reply; empty after a time-out

    bool done() const { return status == LinkStatus::Done; }
    int count() const { return int(bytes.size()); }
};

} // namespace tw::link

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "link/Clock.h"
#include "link/ComPort.h"
#include "link/EcrQuery.h"
#include "link/Operator.h"

namespace tw::link {

// Commands and queries to the register: the readiness handshake before each command, the
// operator's say when the register stays silent, and the reading of query replies.
class EcrExchange
{
public:
    static constexpr int CommandPause = 5;       // ms, fixed
    static constexpr int ReplyDelayStep = 170;   // ms added after each reply not starting with "|"
    static constexpr int MaxReadyAttempts = 10;
    static constexpr int MaxReplyTries = 50;
    // A register that keeps answering, but never with an acceptable reply, is asked this many
    // times before the operator is asked whether to go on.
    static constexpr int MaxUnacceptableReplies = 10;
    // Stale polls and lines read before a command; a register that never pauses is taken as
    // ready after this many.
    static constexpr int MaxStaleLines = 1000;

    EcrExchange(ComPort& com, Clock& clock, Operator& op) : m_com(com), m_clock(clock), m_operator(op) {}

    ComPort& com() { return m_com; }
    Clock& clock() { return m_clock; }
    Operator& op() { return m_operator; }

    // True once the register has sent its idle poll (a lone CR) and nothing after it is waiting;
    // tolerance + 1 time-outs are tolerated, the next ends the check; never more than ten attempts.
    bool waitForIdlePoll(int tolerance);
    // Asks the operator whether to go on after the register stopped answering.
    bool askToGoOn(const QString& routine);
    // Sends a programming command after a readiness check; dropped when the operator gives up.
    void sendCommand(const QByteArray& text);
    // The accepted reply, or nothing when the operator abandoned the routine.
    std::optional<QByteArray> askRegister(const QuerySpec& query);
    // Keeps answering the register's polls for about that many seconds.
    void keepAnswering(int seconds);

    int replyDelay() const { return m_replyDelay; }

private:
    bool ready(int tolerance, bool beforeCommand);
    ReadResult readPoll(bool latest);
    bool waitUntilReady(const QuerySpec& query);
    ReadResult readReply(const QuerySpec& query);
    void acknowledge();

    ComPort& m_com;
    Clock& m_clock;
    Operator& m_operator;
    int m_replyDelay = 0;
};

} // namespace tw::link

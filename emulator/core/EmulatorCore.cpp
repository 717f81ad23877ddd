#include "EmulatorCore.h"

#include "ParameterCommand.h"
#include "ProgrammingCommand.h"
#include "QueryRecords.h"
#include "RecordWriter.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tw::emu {

EmulatorCore::EmulatorCore(EcrMemory memory, LineFaults faults, CoreTiming timing, qint64 nowMs,
                           ProgrammingFaults programmingFaults)
    : m_memory(std::move(memory)), m_faults(faults), m_programmer(std::move(programmingFaults), timing.reportMs),
      m_timing(timing),
      // Nobody has answered since power-on: a register found on the line announces itself.
      m_lastAnswerMs(nowMs - timing.announceAfterMs), m_nextPollMs(nowMs)
{
}

void EmulatorCore::setSilent(bool silent)
{
    if (silent != m_silent)
        forgetInput();
    m_silent = silent;
    m_silentUntilMs = -1;
}

void EmulatorCore::setSendingUntil(qint64 untilMs)
{
    // The PC can acknowledge a reply only once it has all of it: the wait for its CR starts
    // when the reply's last byte is out, not when the first one went. Polls sent after an
    // unacknowledged reply do not restart that wait.
    if (m_replyOnTheWire) {
        m_replyOnTheWire = false;
        m_lastAnswerMs = std::max(m_lastAnswerMs, untilMs);
    }
    if (untilMs <= m_sendingUntilMs)
        return;
    m_sendingUntilMs = untilMs;
    m_nextPollMs = std::max(m_nextPollMs, untilMs + m_timing.pollIntervalMs);
}

void EmulatorCore::forgetInput()
{
    m_partial.clear();
    m_pieces.clear();
    m_pendingPieces.clear();
}

QByteArray EmulatorCore::step(const QByteArray& received, qint64 nowMs)
{
    // The printer works on whether or not anybody listens.
    m_programmer.finishReports(nowMs, m_memory);
    if (m_silent && m_silentUntilMs >= 0 && nowMs >= m_silentUntilMs) {
        m_silentUntilMs = -1;
        setSilent(false);
    }
    if (m_silent)
        return {};
    QByteArray out;
    const long long servedBefore = m_commandsServed;
    if (!received.isEmpty() && m_partial.isEmpty())
        m_partialSinceMs = nowMs;
    m_partial.append(received);
    qsizetype cr;
    while ((cr = m_partial.indexOf(kCR)) >= 0) {
        const QByteArray line = m_partial.left(cr);
        m_partial.remove(0, cr + 1);
        m_partialSinceMs = nowMs;
        out.append(handleLine(line, nowMs));
    }
    if (!m_partial.isEmpty()) {
        if (nowMs - m_partialSinceMs < m_timing.partialLineMs)
            return out; // a line is coming in: no poll across it
        forgetInput();
    }
    if (!out.isEmpty() || m_commandsServed != servedBefore) {
        // The next poll follows the reply, even one the line lost.
        m_nextPollMs = nowMs + m_timing.pollIntervalMs;
        m_replyOnTheWire = m_replyUnacknowledged && !out.isEmpty();
        return out;
    }
    if (nowMs >= m_nextPollMs && nowMs >= m_sendingUntilMs) {
        m_nextPollMs = nowMs + m_timing.pollIntervalMs;
        return idleEmission(nowMs);
    }
    return {};
}

QByteArray EmulatorCore::idleEmission(qint64 nowMs) const
{
    // Unanswered for a while, the register announces itself instead of polling.
    if (nowMs - m_lastAnswerMs >= m_timing.announceAfterMs)
        return m_memory.versionLine.toLatin1() + kCR;
    return QByteArray(1, kCR);
}

QByteArray EmulatorCore::handleLine(const QByteArray& line, qint64 nowMs)
{
    const qint64 silenceMs = nowMs - m_lastAnswerMs;
    m_lastAnswerMs = nowMs; // a CR or a command: somebody is there
    if (line.isEmpty() && m_pieces.isEmpty()) {
        // The PC's CR after a piece of a long reply asks for the next one.
        if (m_replyUnacknowledged && !m_pendingPieces.empty()) {
            const QByteArray piece = m_faults.apply(record(m_pendingPieces.front()));
            m_pendingPieces.erase(m_pendingPieces.begin());
            return piece;
        }
        // The PC's CR after a reply ends the exchange: a ready register polls at once.
        if (m_replyUnacknowledged)
            m_nextPollMs = nowMs;
        m_replyUnacknowledged = false;
        return {};
    }
    m_replyUnacknowledged = false;
    m_pendingPieces.clear();
    const QByteArray whole = m_pieces + line;
    if (line.size() + 1 == kPieceBytes && !isWholeCommand(whole)) {
        m_pieces = whole;
        return QByteArray(1, kCR);
    }
    m_pieces.clear();
    ++m_commandsServed;
    m_lastRefusal.clear();
    const std::optional<ReceivedCommand> command = parseCommand(whole);
    if (!command)
        m_lastRefusal = QStringLiteral("not a command");
    const QByteArray reply = m_faults.apply(command ? answer(*command, silenceMs, nowMs) : QByteArray(kRefusal));
    const LineFaults& faults = m_faults.faults();
    if (faults.silenceAfter > 0 && m_commandsServed == faults.silenceAfter) {
        setSilent(true);
        m_silentUntilMs = faults.silenceMs > 0 ? nowMs + faults.silenceMs : std::numeric_limits<qint64>::max();
        return {};
    }
    m_replyUnacknowledged = !reply.isEmpty();
    return reply;
}

bool EmulatorCore::isWholeCommand(const QByteArray& text) const
{
    const std::optional<ReceivedCommand> command = parseCommand(text);
    if (!command)
        return false;
    if (command->kind != ReceivedCommand::Kind::Programming)
        return true;
    // Read with the register's own service code: a goods record ends with "=IX" (or, for
    // the last article, after its seventh field), a department command with "=X" or "=",
    // a header or cashier names command once it holds every line or name.
    if (!isGoodsOrDepartmentLine(text))
        return parseParameterCommand(text, m_memory).command.has_value();
    return parseProgramming(text, m_memory.effectiveServiceCode()).edit.has_value();
}

QByteArray EmulatorCore::answer(const ReceivedCommand& command, qint64 silenceMs, qint64 nowMs)
{
    // A register left alone long enough to announce itself has left its goods run.
    if (silenceMs >= m_timing.announceAfterMs)
        m_programmer.endGoodsRun();
    switch (command.kind) {
    case ReceivedCommand::Kind::Control:
        return answerControl(command);
    case ReceivedCommand::Kind::Programming:
        return answerProgramming(command, nowMs);
    case ReceivedCommand::Kind::Query:
        m_programmer.endGoodsRun();
        return answerQuery(command);
    }
    return kRefusal;
}

QByteArray EmulatorCore::answerControl(const ReceivedCommand& command)
{
    // "KK" opens a goods run; "KKX" (after a refused record) and "@" (keep-alive while the
    // program skips records) keep it open.
    if (command.text == "KK")
        m_programmer.openGoodsRun();
    return QByteArray(1, kCR);
}

QByteArray EmulatorCore::answerProgramming(const ReceivedCommand& command, qint64 nowMs)
{
    m_lastRefusal = m_programmer.apply(command.text, m_memory, nowMs);
    return m_lastRefusal.isEmpty() ? QByteArray(1, kCR) : QByteArray(kRefusal);
}

QByteArray EmulatorCore::record(const QByteArray& payload) const
{
    return frameRecord(payload, m_faults.faults().recordLead);
}

QByteArray EmulatorCore::answerQuery(const ReceivedCommand& command)
{
    const std::optional<QByteArray> payload = queryPayload(command);
    if (!payload)
        m_lastRefusal = QStringLiteral("query not served");
    return payload ? firstPiece(*payload) : QByteArray(kRefusal);
}

QByteArray EmulatorCore::firstPiece(const QByteArray& payload)
{
    // A long reply goes out piece by piece, each piece framed and acknowledged.
    m_pendingPieces = replyPieces(payload);
    const QByteArray first = record(m_pendingPieces.front());
    m_pendingPieces.erase(m_pendingPieces.begin());
    return first;
}

std::optional<QByteArray> EmulatorCore::queryPayload(const ReceivedCommand& command) const
{
    // Only the message block is read with the three-letter form as well.
    if (command.accessCode != kQueryAccessCode || (command.text.startsWith("KKK") && command.number != 922))
        return std::nullopt;
    const std::vector<long long>& args = command.arguments;
    if (command.number == 925) {
        if (args.size() != 2)
            return std::nullopt;
        return goodsPayload(m_memory, static_cast<int>(args[0]), static_cast<int>(args[1]));
    }
    if (command.number == 916 || command.number == 918) {
        if (args.size() != 2)
            return std::nullopt;
        const int from = static_cast<int>(args[0]);
        const int to = static_cast<int>(args[1]);
        return command.number == 916 ? firmwareBlockPayload(m_memory, from, to)
                                     : setupBlockPayload(m_memory, from, to);
    }
    if (!args.empty())
        return std::nullopt;
    switch (command.number) {
    case 928:
        return configPayload(m_memory);
    case 923:
        return parameterPayload(m_memory);
    case 920:
        return departmentsPayload(m_memory);
    case 924:
        return factoryNumberPayload(m_memory);
    case 926:
        return countersPayload(m_memory);
    case 922:
        return messagesPayload(m_memory);
    case 921:
        return cashiersPayload(m_memory);
    default:
        return std::nullopt;
    }
}

} // namespace tw::emu

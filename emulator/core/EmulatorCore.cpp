#include "EmulatorCore.h"

#include "QueryRecords.h"
#include "RecordWriter.h"

#include <utility>

namespace tw::emu {

EmulatorCore::EmulatorCore(EcrMemory memory, LineFaults faults, CoreTiming timing, qint64 nowMs)
    : m_memory(std::move(memory)), m_faults(faults), m_timing(timing),
      // Nobody has answered since power-on: a register found on the line announces itself.
      m_lastAnswerMs(nowMs - timing.announceAfterMs), m_nextPollMs(nowMs)
{
}

void EmulatorCore::setSpeedMatches(bool matches)
{
    if (matches != m_speedMatches)
        forgetInput();
    m_speedMatches = matches;
}

void EmulatorCore::setSilent(bool silent)
{
    if (silent != m_silent)
        forgetInput();
    m_silent = silent;
}

void EmulatorCore::forgetInput()
{
    m_partial.clear();
    m_pieces.clear();
}

QByteArray EmulatorCore::step(const QByteArray& received, qint64 nowMs)
{
    if (m_silent)
        return {};
    if (!m_speedMatches) {
        // Bytes at another speed are garbled; the register cannot read them.
        if (m_wrongSpeed == WrongSpeedOutput::Garbage && nowMs >= m_nextPollMs) {
            m_nextPollMs = nowMs + m_timing.pollIntervalMs;
            return QByteArray(1, '\xfe');
        }
        return {};
    }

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
        return out;
    }
    if (nowMs >= m_nextPollMs) {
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
    m_lastAnswerMs = nowMs; // a CR or a command: somebody is there
    if (line.isEmpty() && m_pieces.isEmpty())
        return {};
    if (line.size() + 1 == kPieceBytes) {
        m_pieces.append(line);
        return QByteArray(1, kCR);
    }
    const QByteArray whole = m_pieces + line;
    m_pieces.clear();
    ++m_commandsServed;
    const std::optional<ReceivedCommand> command = parseCommand(whole);
    return m_faults.apply(command ? answer(*command) : QByteArray(kRefusal));
}

QByteArray EmulatorCore::answer(const ReceivedCommand& command) const
{
    switch (command.kind) {
    case ReceivedCommand::Kind::Control:
        return QByteArray(1, kCR);
    case ReceivedCommand::Kind::Programming:
        return kRefusal; // programming is not served yet
    case ReceivedCommand::Kind::Query:
        return answerQuery(command);
    }
    return kRefusal;
}

QByteArray EmulatorCore::record(const QByteArray& payload) const
{
    return frameRecord(payload, m_faults.faults().recordLead);
}

QByteArray EmulatorCore::answerQuery(const ReceivedCommand& command) const
{
    const std::optional<QByteArray> payload = queryPayload(command);
    return payload ? record(*payload) : QByteArray(kRefusal);
}

std::optional<QByteArray> EmulatorCore::queryPayload(const ReceivedCommand& command) const
{
    if (command.accessCode != kQueryAccessCode || command.text.startsWith("KKK"))
        return std::nullopt;
    const std::vector<long long>& args = command.arguments;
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
    case 924:
        return factoryNumberPayload(m_memory);
    case 926:
        return countersPayload(m_memory);
    default:
        return std::nullopt;
    }
}

} // namespace tw::emu

#include "link/EcrScanner.h"

#include "link/PortNames.h"
#include "link/VersionGroups.h"
#include "link/network/NetworkAddress.h"
#include "resources/LinkTexts.h"

namespace tw::link {

namespace {
constexpr int ListenPauseMs = 50;
constexpr int ListenMaxLength = 50;
constexpr int LongEnoughLine = 10; // a line this long needs no second listen
// A register that is heard polling but has not announced its version yet (it was answered a
// moment ago, by an earlier run) is listened to, unanswered, for this long before moving on.
constexpr int AnnounceWaitMs = 1500;
} // namespace

const QList<int>& EcrScanner::speeds()
{
    static const QList<int> list = {4800, 9600, 19200, 38400};
    return list;
}

QList<int> EcrScanner::speedsFor(const QString& device)
{
    // A raw TCP server's line runs at a speed of its own: another speed would only repeat it.
    if (looksLikeNetworkAddress(device)) {
        const ParsedNetworkAddress parsed = parseNetworkAddress(device);
        if (parsed.address && parsed.address->protocol == NetworkProtocol::RawTcp)
            return {parsed.address->fixedSpeed};
    }
    return speeds();
}

void EcrScanner::step()
{
    m_view.frame.progress.show(std::min(++m_progress, ProgressMaximum), 0, ProgressMaximum);
}

bool EcrScanner::listen()
{
    QByteArray heard;
    ReadResult last;
    // A register that was answered a moment ago stays quiet for about a second before it
    // announces itself again, so a silent first listen is followed by a second one.
    for (int read = 0; read < 2; ++read) {
        m_clock.sleepMs(ListenPauseMs);
        last = m_com.readReply(ReadMode::Strict, ListenMaxLength, ComPort::ScanByteTimeoutMs);
        step();
        heard += last.bytes;
        if (last.done() && last.count() > LongEnoughLine)
            break;
    }
    // Only a register heard polling (lone CRs) is waited for; garbage from a register at
    // another speed is not, so the scan moves on to the next speed at once.
    const bool onlyPolls = !heard.isEmpty() && heard.count('\r') == heard.size();
    if (last.done() && onlyPolls && findKnownVersionTag(heard).isEmpty()) {
        const std::int64_t until = m_clock.nowMs() + AnnounceWaitMs;
        while (findKnownVersionTag(heard).isEmpty() && m_clock.nowMs() < until) {
            last = m_com.readReply(ReadMode::Strict, ListenMaxLength, ComPort::ScanByteTimeoutMs);
            heard += last.bytes;
            if (!last.done())
                break;
        }
    }
    if (last.done()) {
        m_clock.sleepMs(EcrExchange::CommandPause);
        m_com.writeCarriageReturn(ComPort::WriteTimeoutMs);
    }
    return !findKnownVersionTag(heard).isEmpty();
}

QString EcrScanner::findRegister(const QStringList& ports)
{
    m_progress = 0;
    m_view.frame.progress.show(0, 0, ProgressMaximum);
    m_view.scanPort.visible = true;
    m_view.scanSpeed.visible = true;
    m_state.clearLink();
    QString found;
    QList<PortOpenFailure> failures; // the first failed open of each port
    for (const QString& name : ports) {
        m_view.scanPort.text = portCaption(name);
        m_view.scanPort.hint = deviceForPortName(name);
        step();
        const QString device = deviceForPortName(name);
        for (const int speed : speedsFor(device)) {
            // A network server's line changes speed on its connection; others are opened anew.
            const bool changed = m_com.isOpen() && m_com.portName() == name && m_com.changeSpeed(speed);
            if (!changed)
                m_com.closePort();
            const ComPort::Opening opening = changed ? ComPort::Opening::Opened : m_com.openPort(name, speed);
            step();
            if (opening == ComPort::Opening::Failed) {
                const OpenFailure failure = m_com.lastOpenFailure();
                if (failures.isEmpty() || failures.back().portName != name)
                    failures.append({name, device, failure});
                if (failure.unreachable)
                    break; // no server there, at any speed
            }
            if (opening != ComPort::Opening::Opened)
                continue;
            m_view.scanSpeed.text = QString::number(speed);
            m_operator.stateChanged();
            if (listen()) {
                m_state.EcrPort = name;
                m_state.EcrSpeed = QString::number(speed);
                m_state.EcrSpeedValue = speed;
                m_state.EcrDevice = m_com.devicePath();
                found = name + QLatin1Char(' ') + m_state.EcrSpeed;
                break;
            }
        }
        if (!found.isEmpty())
            break;
    }
    if (found.isEmpty())
        m_com.closePort();
    m_view.frame.progress.hide();
    m_view.scanPort.visible = false;
    m_view.scanSpeed.visible = false;
    m_operator.stateChanged();
    // A port the user may not open, or a server that cannot be reached, would pass for a line
    // without a register; say which and why.
    if (found.isEmpty()) {
        QStringList why;
        for (const QString& part : {portAccessMessage(failures, currentUserName()), serverFailureMessage(failures)})
            if (!part.isEmpty())
                why << part;
        if (!why.isEmpty())
            m_operator.inform(QString(), why.join(QStringLiteral("\r\r")));
    }
    return found;
}

} // namespace tw::link

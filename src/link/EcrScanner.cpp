#include "link/EcrScanner.h"

#include "link/PortNames.h"
#include "link/VersionGroups.h"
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

QString EcrScanner::findRegister(const QList<int>& ports)
{
    m_progress = 0;
    m_view.frame.progress.show(0, 0, ProgressMaximum);
    m_view.scanPort.visible = true;
    m_view.scanSpeed.visible = true;
    m_state.clearLink();
    QString found;
    QList<PortOpenFailure> failures; // the first failed open of each port
    for (const int n : ports) {
        m_view.scanPort.text = texts::ComPrefix + QString::number(n);
        step();
        const QString name = portNameForNumber(n);
        for (const int speed : speeds()) {
            m_com.closePort();
            const std::optional<int> opened = m_com.openPort(name, speed);
            step();
            if (opened && *opened < 0 && (failures.isEmpty() || failures.back().portName != name))
                failures.append({name, devicePathForPort(n), m_com.lastOpenFailure()});
            if (!opened || *opened < 0)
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
    // A port the user may not open would pass for one without a register; say which and why.
    if (found.isEmpty()) {
        if (const QString refused = portAccessMessage(failures, currentUserName()); !refused.isEmpty())
            m_operator.inform(QString(), refused);
    }
    return found;
}

} // namespace tw::link

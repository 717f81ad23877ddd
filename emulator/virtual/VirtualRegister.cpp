/*
 * Runs the emulator core inside the process on a line whose time moves only when a port or the
 * clock waits. Ports and the clock call the *Locked methods under m_mutex, and each call serves
 * the line through serveLocked. serveLocked moves bytes from m_toRegister into the core, pushes
 * the core's answer onto m_toProgram, and collects what has arrived into m_unread for readLocked.
 * advanceLocked leaps m_nowUs from event to event as nextEventUsLocked finds them, never more than
 * kServeStepUs at once. start() parses the options, loads the memory and saves the state file
 * before the register exists, and stop() saves it once more.
 */
#include "VirtualRegister.h"

#include "MemoryFiles.h"
#include "WrongSpeedReceiver.h"

#include <QTime>

#include <algorithm>
#include <utility>

namespace tw::emu {

namespace {

// The longest step of virtual time without a look at the register, as the emulator's own loop
// wakes at least this often.
constexpr qint64 kServeStepUs = 5000;

} // namespace

std::unique_ptr<VirtualRegister> VirtualRegister::start(const QString& devicePath, const QStringList& arguments,
                                                        QString* error)
{
    // Puts the program name and --link devicePath ahead of the arguments, as on the emulator's own
    // command line.
    const ParsedCommandLine parsed = parseCommandLine(
        QStringList{QStringLiteral("tillwright-ecr-emu"), QStringLiteral("--link"), devicePath} + arguments);
    // Any parse that does not end in Run gives no register; the parse error text is passed on, or
    // a generic reason when it is empty.
    if (parsed.action != ParsedCommandLine::Action::Run) {
        if (error)
            *error = parsed.error.isEmpty() ? QStringLiteral("these arguments do not run a register") : parsed.error;
        return nullptr;
    }
    EcrMemory memory;
    if (const QStringList problems = loadMemory(parsed.options, memory); !problems.isEmpty()) {
        if (error)
            *error = problems.join(u'\n');
        return nullptr;
    }
    // As the emulator does at its start: the state file holds the memory from the first moment.
    if (const QString failed = saveState(parsed.options, memory); !failed.isEmpty()) {
        if (error)
            *error = failed;
        return nullptr;
    }
    return std::unique_ptr<VirtualRegister>(new VirtualRegister(parsed.options, memory));
}

// Without --pace both wires get speed 0 and deliver at once; the clock keeps a reference back to
// this register.
VirtualRegister::VirtualRegister(const EmulatorOptions& options, const EcrMemory& memory)
    : m_options(options), m_core(memory, options.faults, options.timing, 0, options.programmingFaults),
      m_toRegister(options.pace ? options.speed : 0), m_toProgram(options.pace ? options.speed : 0),
      m_clock(std::make_unique<VirtualClock>(*this))
{
    m_core.setSilent(options.startSilent);
}

VirtualRegister::~VirtualRegister()
{
    stop();
}

std::unique_ptr<link::Port> VirtualRegister::newPort()
{
    return std::make_unique<VirtualPort>(*this);
}

link::Clock& VirtualRegister::clock()
{
    return *m_clock;
}

void VirtualRegister::addSilentLine(const QString& devicePath)
{
    std::lock_guard lock(m_mutex);
    m_silentLines.insert(devicePath);
}

void VirtualRegister::pullCable()
{
    std::lock_guard lock(m_mutex);
    m_core.setSilent(true);
    // What had not crossed the line is lost with the cable.
    m_toProgram.clear();
    m_toRegister.clear();
}

void VirtualRegister::plugCable()
{
    std::lock_guard lock(m_mutex);
    m_core.setSilent(false);
}

QString VirtualRegister::stop()
{
    std::lock_guard lock(m_mutex);
    // A second call, including the one from the destructor, saves nothing and returns no error.
    if (m_stopped)
        return {};
    m_stopped = true;
    return saveState(m_options, m_core.memory());
}

EcrMemory VirtualRegister::memory() const
{
    std::lock_guard lock(m_mutex);
    return m_core.memory();
}

long long VirtualRegister::commandsServed() const
{
    std::lock_guard lock(m_mutex);
    return m_core.commandsServed();
}

VirtualDevice VirtualRegister::openLocked(const QString& devicePath, int speed)
{
    if (m_silentLines.contains(devicePath))
        return VirtualDevice::Silent;
    if (devicePath != m_options.linkPath || m_portOnRegister || speed <= 0)
        return VirtualDevice::None; // no such device, or it is in use
    // The line is served first, so everything due up to now is handled at the old speed;
    // m_lineSpeed starts at -1, so the first open always counts as a change.
    serveLocked();
    if (speed != m_lineSpeed) {
        // Reopened at another speed: what was on its way at the old one is lost.
        m_toProgram.clear();
        m_lineSpeed = speed;
    }
    m_portOnRegister = true;
    return VirtualDevice::Register;
}

void VirtualRegister::closeLocked()
{
    // A closed port keeps nothing it had not handed over, and receives nothing until reopened.
    m_portOnRegister = false;
    m_unread.clear();
    m_unreadSinceUs = -1;
}

int VirtualRegister::writeLocked(const QByteArray& bytes)
{
    serveLocked();
    // At another speed the register reads the burst garbled, as a whole.
    m_toRegister.push(acrossTheLine(bytes, m_lineSpeed, m_options.speed), m_nowUs);
    return int(bytes.size());
}

std::optional<char> VirtualRegister::readLocked(int timeoutMs)
{
    // A negative time-out counts as 0, so the line is still served once before the read.
    advanceLocked(m_nowUs + qint64(std::max(timeoutMs, 0)) * 1000, true);
    if (m_unread.isEmpty())
        return std::nullopt;
    const char byte = m_unread.front();
    m_unread.remove(0, 1);
    if (m_unread.isEmpty())
        m_unreadSinceUs = -1;
    return byte;
}

void VirtualRegister::sleepLocked(int ms)
{
    advanceLocked(m_nowUs + qint64(std::max(ms, 0)) * 1000, false);
}

void VirtualRegister::advanceLocked(qint64 targetUs, bool stopAtInput)
{
    for (;;) {
        // Each pass serves the current instant, then jumps to the next event, capped at targetUs;
        // nextEventUsLocked is always later than now, so the loop ends. Example: from 0 to 12000
        // µs with nothing else due, it serves at 0, 5000, 10000 and 12000.
        serveLocked();
        if (stopAtInput && !m_unread.isEmpty())
            return;
        if (m_nowUs >= targetUs)
            return;
        m_nowUs = std::min(targetUs, nextEventUsLocked());
    }
}

void VirtualRegister::serveLocked()
{
    // The register acts on bytes only once they have come down the wire, and its transmitter
    // is busy until its last byte has gone.
    const QByteArray received = m_toRegister.take(m_nowUs);
    logLocked("<-", received);
    // The core's transmitter stays busy until the last queued byte reaches the program, in ms
    // rounded up: 1041 µs becomes 2 ms.
    m_core.setSendingUntil((m_toProgram.freeUs() + 999) / 1000);
    const QByteArray out = m_core.step(received, m_nowUs / 1000);
    if (!out.isEmpty()) {
        logLocked("->", out);
        const QByteArray delivered = acrossTheLine(out, m_options.speed, m_lineSpeed);
        if (delivered != out)
            logLocked("~>", delivered);
        m_toProgram.push(delivered, m_nowUs);
    }
    const QByteArray arrived = m_toProgram.take(m_nowUs);
    // Bytes that arrive while no port is open are taken off the wire and dropped.
    if (m_portOnRegister && !arrived.isEmpty()) {
        if (m_unread.isEmpty())
            m_unreadSinceUs = m_nowUs;
        m_unread.append(arrived);
    }
    // Unread bytes older than kStaleOutputMs are dropped: bytes waiting since 1,000,000 µs go at
    // the first serve after 4,000,000 µs.
    if (!m_unread.isEmpty() && m_nowUs - m_unreadSinceUs > kStaleOutputMs * 1000) {
        m_unread.clear();
        m_unreadSinceUs = -1;
    }
}

QString VirtualRegister::takeLog()
{
    std::lock_guard lock(m_mutex);
    return std::exchange(m_log, QString());
}

void VirtualRegister::logToFile(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_logFile = std::make_unique<QFile>(path);
    if (!m_logFile->open(QIODevice::Append))
        m_logFile.reset();
}

void VirtualRegister::logLocked(const char* direction, const QByteArray& bytes)
{
    if (!m_options.verbose || bytes.isEmpty())
        return;
    // Virtual time is shown as a time of day that wraps every 24 hours, followed by the bytes in
    // space-separated hex.
    const QString line = QTime(0, 0).addMSecs(int(m_nowUs / 1000 % 86'400'000)).toString(QStringLiteral("hh:mm:ss.zzz"))
                         + u' ' + QLatin1StringView(direction) + u' ' + QString::fromLatin1(bytes.toHex(' ')) + u'\n';
    if (m_logFile) {
        m_logFile->write(line.toLatin1());
        m_logFile->flush();
    } else {
        m_log += line;
    }
}

qint64 VirtualRegister::nextEventUsLocked() const
{
    qint64 next = m_nowUs + kServeStepUs;
    const auto consider = [&](qint64 atUs) {
        // Times not after now are ignored, so an overdue event cannot stall the clock.
        if (atUs > m_nowUs)
            next = std::min(next, atUs);
    };
    if (const std::optional<qint64> due = m_toRegister.nextArrivalUs())
        consider(*due);
    if (const std::optional<qint64> due = m_toProgram.nextArrivalUs())
        consider(*due);
    consider(m_core.nextDueMs() * 1000);
    if (!m_unread.isEmpty())
        consider(m_unreadSinceUs + (kStaleOutputMs + 1) * 1000);
    return next;
}

} // namespace tw::emu

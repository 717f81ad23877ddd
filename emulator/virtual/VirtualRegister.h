#pragma once

#include "EmulatorCore.h"
#include "EmulatorOptions.h"
#include "VirtualPort.h"
#include "WireDirection.h"
#include "link/RegisterLine.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace tw::emu {

// The register emulator in the program's own process, on a serial line that runs in virtual
// time: the same core as tillwright-ecr-emu on its pseudo-terminal, behind link::Port and
// link::Clock. A read that would wait moves the clock on to the line's next event (a byte
// arriving, the register's next poll), so time-outs and pauses cost no real time, while the
// bytes on the "wire" are those the pseudo-terminal would carry: the same wrong-speed garbage,
// the same line faults, the same pace with --pace.
//
// Ports, the clock and the cable may be used from any thread; every call holds one lock.
class VirtualRegister : public link::RegisterLine
{
public:
    // The register as tillwright-ecr-emu runs it with these arguments (all but --link; the
    // register answers at devicePath). Null, with the reason in `error`, when an argument is
    // wrong or the profile or state file does not load.
    static std::unique_ptr<VirtualRegister> start(const QString& devicePath, const QStringList& arguments,
                                                  QString* error);
    ~VirtualRegister() override;

    std::unique_ptr<link::Port> newPort() override;
    link::Clock& clock() override;
    int idleRestMs() const override { return kIdleRestMs; }

    // Another device on which a port opens but nothing ever answers.
    void addSilentLine(const QString& devicePath);

    void pullCable(); // nothing passes either way until plugged back
    void plugCable();

    // Ends the register's run as the emulator's exit does: its memory goes to the state file.
    // Error text or nothing.
    QString stop();

    // With --verbose: the bytes the register received ("<-"), sent ("->") and, at another
    // speed, what reached the program ("~>"), in hex, a line each, stamped with the line's
    // virtual time, as tillwright-ecr-emu logs them. takeLog() gives the lines not taken yet;
    // after logToFile() they are appended to that file instead.
    QString takeLog();
    void logToFile(const QString& path);

    const QString& devicePath() const { return m_options.linkPath; }
    EcrMemory memory() const;
    long long commandsServed() const;

    // Real time rested between idle polls: the line's virtual time then runs about five times
    // as fast as the wall clock while nothing but polls pass.
    static constexpr int kIdleRestMs = 20;

private:
    friend class VirtualPort;
    friend class VirtualClock;

    explicit VirtualRegister(const EmulatorOptions& options, const EcrMemory& memory);

    // Called by the ports and the clock, each under the lock.
    VirtualDevice openLocked(const QString& devicePath, int speed);
    void closeLocked();
    int writeLocked(const QByteArray& bytes);
    std::optional<char> readLocked(int timeoutMs);
    void sleepLocked(int ms);
    qint64 nowMsLocked() const { return m_nowUs / 1000; }

    // Moves time on to targetUs, serving the line on the way; with stopAtInput, stops early as
    // soon as a byte waits for the program.
    void advanceLocked(qint64 targetUs, bool stopAtInput);
    // What happens on the line at the current instant.
    void serveLocked();
    qint64 nextEventUsLocked() const;
    void logLocked(const char* direction, const QByteArray& bytes);

    mutable std::mutex m_mutex;
    EmulatorOptions m_options;
    EmulatorCore m_core;
    WireDirection m_toRegister;
    WireDirection m_toProgram;
    qint64 m_nowUs = 0;
    bool m_portOnRegister = false; // a port is open on the register's line
    int m_lineSpeed = -1;           // the speed the program's end was last set to
    QByteArray m_unread;            // arrived at the program's port, not read yet
    qint64 m_unreadSinceUs = -1;
    QSet<QString> m_silentLines;
    std::unique_ptr<VirtualClock> m_clock;
    bool m_stopped = false;
    QString m_log;
    std::unique_ptr<QFile> m_logFile;
};

} // namespace tw::emu

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "EmulatorProcess.h"
#include "link/RegisterLine.h"

namespace tw::emu {
class VirtualRegister;
}

namespace tw::test {

// Where a test's register runs.
enum class RegisterLineKind
{
    Virtual, // in the test's process, on a line in virtual time: no real time passes
    Pty,     // tillwright-ecr-emu on a pseudo-terminal, reached through the real serial port
};

// The register emulator a test talks to, started with the emulator's own arguments either way.
// The engine reaches it through line(): the virtual register itself, or the serial line (the
// device at `link`, which the test names as a COM port).
class EmulatedRegister
{
public:
    explicit EmulatedRegister(RegisterLineKind kind = RegisterLineKind::Virtual);
    ~EmulatedRegister();

    RegisterLineKind kind() const { return m_kind; }
    // Starts the register answering at `link` with tillwright-ecr-emu's ARGS (without --link).
    bool start(const QString& link, const QStringList& args = {});
    void pullCable(); // the register goes silent
    void plugCable(); // and comes back
    // Stops the register; its state file then holds its memory.
    void stop();
    // What the register said since the last call: its log (with --verbose), or why it did not
    // start.
    QString output();
    // Commands the register has served (after stop() for the pseudo-terminal).
    long long commandsServed();
    // Before start: the pseudo-terminal emulator's log goes to this file.
    void logToFile(const QString& path) { m_logFile = path; }
    // Before start: where the register runs (a test that needs the pseudo-terminal says so).
    void setKind(RegisterLineKind kind);

    std::shared_ptr<link::RegisterLine> line() const { return m_line; }
    link::Clock& clock() { return m_line->clock(); }
    // The virtual register (null on a pseudo-terminal).
    emu::VirtualRegister* virtualRegister() const { return m_virtual.get(); }

private:
    RegisterLineKind m_kind;
    EmulatorProcess m_process;
    QString m_output;
    QString m_logFile;
    std::shared_ptr<emu::VirtualRegister> m_virtual;
    std::shared_ptr<link::RegisterLine> m_line;
};

} // namespace tw::test

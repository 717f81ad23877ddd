#pragma once

#include <QString>

#include <QtGlobal>

namespace tw::emu {

// The register's end of the serial line: a pseudo-terminal whose device a symlink points at.
// The emulator keeps the device open itself, so the line never hangs up when the program
// closes its port, and so it can see the speed the program set.
class PtyLine
{
public:
    PtyLine() = default;
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // Creates the pseudo-terminal, raw, its master side non-blocking. Error text or nothing.
    QString open();
    // Points `path` at the device (atomically replacing what is there). Error text or nothing.
    QString link(const QString& path);
    // Removes the symlink if it still points at this device.
    void unlink();

    int masterFd() const { return m_master; }
    QString deviceName() const { return m_deviceName; }
    // The output speed currently set on the device, in bits per second (0 when unknown).
    int speedBps() const;
    // Bytes sent to the program that it has not read yet.
    int unreadBytes() const;
    void dropUnread();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_deviceName;
    QString m_linkPath;
};

} // namespace tw::emu

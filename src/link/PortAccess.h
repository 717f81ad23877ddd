#pragma once

#include <QList>
#include <QString>

namespace tw::link {

// Why an open of a serial device failed, as far as the running user's rights explain it.
struct OpenFailure
{
    int error = 0; // errno of a read-write access check of the device; 0: access allowed
    QString owner; // the device file's owner and group, by name (by number when unnamed)
    QString group;
    bool groupMayOpen = false; // the group may read and write the device
    QString reason;            // a network server's address and why it could not be used
    bool unreachable = false;  // no connection to the server at all (at any speed)
};

// A port that could not be opened.
struct PortOpenFailure
{
    QString portName; // "COM1"
    QString device;   // "/dev/ttyS0"
    OpenFailure failure;
};

// Whether an error number is a refusal for lack of rights, as opposed to a device that is
// missing, has no hardware behind it or is held by another program.
bool isPermissionError(int error);

// After an open failed: whether the running user may read and write the device, and who owns it.
// Looks at the file only, so the device is not opened again (opening a port raises its modem lines).
OpenFailure checkDeviceAccess(const QString& device);

// The running user's login name (the user number when it has none).
QString currentUserName();

// What the operator is told about the ports refused for lack of rights: which devices, the groups
// that own them, and that the user must join those groups (on Debian "dialout"). Empty when no
// failure was a refusal: a scan tries ports that do not exist, and those are not worth a word.
QString portAccessMessage(const QList<PortOpenFailure>& failures, const QString& userName);

// What the operator is told about the network servers that could not be used: each one's
// address and reason, once. Empty when no failure was a server's.
QString serverFailureMessage(const QList<PortOpenFailure>& failures);

} // namespace tw::link

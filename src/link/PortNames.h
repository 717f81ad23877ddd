#pragma once

#include <QString>

namespace tw::link {

inline constexpr int FirstPortNumber = 1;
inline constexpr int LastPortNumber = 18;

// "COM1".."COM9" and "\\.\COM10".."\\.\COM18", compared case-sensitively; -1 for any other name.
int portNumberFromName(const QString& name);

// The name of port n as the register link knows it (empty outside 1..18).
QString portNameForNumber(int number);

// The device that port n opens: $TILLWRIGHT_COMn when set (a device or a network address),
// else /dev/ttyS<n-1>.
QString devicePathForPort(int number);

// What a port named in the scan opens: the device of "COMn", or the network address itself
// (written as the program writes it when it is a valid one); empty for any other name.
QString deviceForPortName(const QString& name);

// How the scan shows the port it is trying: "Com-2", or a network server as HOST:PORT (the
// window's field is narrow; its hint holds the whole address).
QString portCaption(const QString& name);

// How the window shows the port of the link: "COM2" as it is, a network server as HOST:PORT.
QString portFieldText(const QString& name);

} // namespace tw::link

#pragma once

#include <QList>
#include <QStringList>

#include "store/Status.h"

namespace tw::link {

// The ports the connection scan tries, from the program's command-line arguments (the program
// name not included): exactly one argument names the only port, 1 to 18, or a network serial
// server (rfc2217://HOST:PORT, tcp://HOST:PORT?speed=N); none, or two and more, mean ports 1
// to 8. A single argument that is neither is refused with a message that says what is wrong.
struct PortChoice
{
    Status status;
    QStringList ports; // "COM1".."COM9", "\\.\COM10".."\\.\COM18", or a network address
};

PortChoice choosePorts(const QStringList& arguments);

} // namespace tw::link

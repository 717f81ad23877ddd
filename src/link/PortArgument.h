#pragma once

#include <QList>
#include <QStringList>

#include "store/Status.h"

namespace tw::link {

// The ports the connection scan tries, from the program's command-line arguments (the program
// name not included): exactly one argument names the only port, 1 to 18; none, or two and more,
// mean ports 1 to 8. A single argument that is not a port number is refused with a message.
struct PortChoice
{
    Status status;
    QList<int> ports;
};

PortChoice choosePorts(const QStringList& arguments);

} // namespace tw::link

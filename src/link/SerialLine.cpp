/*
 * Each new port is a LinePort; the clock is the system one.
 */
#include "link/SerialLine.h"

#include "link/network/LinePort.h"

namespace tw::link {

std::unique_ptr<Port> SerialLine::newPort()
{
    return std::make_unique<LinePort>();
}

} // namespace tw::link

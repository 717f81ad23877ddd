#include "link/SerialLine.h"

#include "link/SerialPort.h"

namespace tw::link {

std::unique_ptr<Port> SerialLine::newPort()
{
    return std::make_unique<SerialPort>();
}

} // namespace tw::link

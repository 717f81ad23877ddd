#include "SerialLine.h"

#include "SerialPort.h"

namespace tw::link {

std::unique_ptr<Port> SerialLine::newPort()
{
    return std::make_unique<SerialPort>();
}

} // namespace tw::link

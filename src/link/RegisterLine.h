#pragma once

#include <memory>

#include "link/Clock.h"
#include "link/Port.h"

namespace tw::link {

// What the engine reaches the register through: ports on its line and the clock that times
// them. For the user that is the serial line and the system's time (SerialLine); tests give an
// emulated register whose ports and clock run in virtual time.
class RegisterLine
{
public:
    virtual ~RegisterLine() = default;

    // A port of this line, created on the thread that will use it.
    virtual std::unique_ptr<Port> newPort() = 0;
    // The time the ports' waits and the engine's pauses run on; shared by every port.
    virtual Clock& clock() = 0;
    // Real time a thread that keeps the link alive rests between two idle polls. A serial line
    // needs none: waiting for the register's next poll takes the time. A line in virtual time
    // answers at once, and would keep a processor busy without the rest.
    virtual int idleRestMs() const { return 0; }
};

} // namespace tw::link

#pragma once

#include "link/RegisterLine.h"
#include "link/SystemClock.h"

namespace tw::link {

// The register on a real serial line (a device, a pseudo-terminal or a network serial server),
// timed by the system's clock.
class SerialLine : public RegisterLine
{
public:
    std::unique_ptr<Port> newPort() override;
    Clock& clock() override { return m_clock; }

private:
    SystemClock m_clock;
};

} // namespace tw::link

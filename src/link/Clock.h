#pragma once

#include <cstdint>

namespace tw::link {

// Time as the link sees it: every pause goes through here, so tests can run on virtual time.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
    virtual void sleepMs(int ms) = 0;
};

} // namespace tw::link

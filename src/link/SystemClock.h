/*
 * Declares a Clock implementation that holds a QElapsedTimer, with millisecond time readings and a
 * sleep call.
 */
#pragma once

#include <QElapsedTimer>

#include "link/Clock.h"

namespace tw::link {

class SystemClock : public Clock
{
public:
    SystemClock();
    std::int64_t nowMs() const override;
    void sleepMs(int ms) override;

private:
    QElapsedTimer m_started;
};

} // namespace tw::link

#include "link/SystemClock.h"

#include <QThread>

namespace tw::link {

SystemClock::SystemClock()
{
    m_started.start();
}

std::int64_t SystemClock::nowMs() const
{
    return m_started.elapsed();
}

void SystemClock::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace tw::link

#include "link/SystemClock.h"

#include <QThread>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace tw::link {

namespace {

// The register's pauses are a few milliseconds, thousands of them in a long write: the system's
// default timer slack (50 µs on Linux) and its rounding would add a tenth of a millisecond to
// each. The thread that talks to the register asks for its sleeps to end on time.
void wakeOnTime()
{
#ifdef Q_OS_LINUX
    thread_local const bool asked = [] {
        ::prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL); // 1 µs
        return true;
    }();
    (void)asked;
#endif
}

} // namespace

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
    if (ms <= 0)
        return;
    wakeOnTime();
    QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace tw::link

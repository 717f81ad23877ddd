/*
 * Records every requested sleep but moves virtual time only for positive durations.
 */
#include "FakeClock.h"

namespace tw::test {

void FakeClock::sleepMs(int ms)
{
    m_sleeps.append(ms);
    if (ms > 0)
        m_now += ms;
}

} // namespace tw::test

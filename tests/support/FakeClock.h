#pragma once

#include <QList>

#include "link/Clock.h"

namespace tw::test {

// Virtual time: sleeping and waiting cost nothing but move the clock.
class FakeClock : public link::Clock
{
public:
    std::int64_t nowMs() const override { return m_now; }
    void sleepMs(int ms) override;
    void advance(std::int64_t ms) { m_now += ms; }

    const QList<int>& sleeps() const { return m_sleeps; }

private:
    std::int64_t m_now = 0;
    QList<int> m_sleeps;
};

} // namespace tw::test

#pragma once

#include <atomic>
#include <cstddef>

namespace tw::store {

// A remembered position that only speeds up a lookup: any value it holds is safe to try and a
// stale one just costs the full search. Two threads may read the same table at once (the
// window paints a grid while the register's thread saves it), and both update it, so it is
// kept atomic; relaxed order is enough, as nothing else is published through it.
class LookupHint
{
public:
    LookupHint(size_t value = 0) : m_value(value) {}
    LookupHint(const LookupHint& other) : m_value(other.get()) {}
    LookupHint& operator=(const LookupHint& other)
    {
        set(other.get());
        return *this;
    }

    size_t get() const { return m_value.load(std::memory_order_relaxed); }
    void set(size_t value) const { m_value.store(value, std::memory_order_relaxed); }

private:
    mutable std::atomic<size_t> m_value;
};

} // namespace tw::store

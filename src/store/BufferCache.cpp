#include "store/BufferCache.h"

#include <QMutex>
#include <algorithm>
#include <vector>

namespace tw::store {

namespace {

// Small buffers are cheap to take afresh; a handful of large ones covers the tables that are
// open at the same time.
constexpr qsizetype kWorthKeeping = 64 * 1024;
constexpr size_t kKept = 4;

QMutex g_mutex;
std::vector<QByteArray> g_kept; // by capacity, smallest first

} // namespace

QByteArray BufferCache::take(qsizetype capacity)
{
    {
        const QMutexLocker locker(&g_mutex);
        const auto fits = std::find_if(g_kept.begin(), g_kept.end(),
                                       [&](const QByteArray& b) { return b.capacity() >= capacity; });
        if (fits != g_kept.end()) {
            QByteArray buffer = std::move(*fits);
            g_kept.erase(fits);
            return buffer;
        }
    }
    QByteArray buffer;
    buffer.reserve(capacity);
    return buffer;
}

QByteArray BufferCache::takeLargest(qsizetype capacity)
{
    {
        const QMutexLocker locker(&g_mutex);
        if (!g_kept.empty() && g_kept.back().capacity() >= capacity) {
            QByteArray buffer = std::move(g_kept.back());
            g_kept.pop_back();
            return buffer;
        }
    }
    return take(capacity);
}

void BufferCache::giveBack(QByteArray buffer)
{
    if (buffer.capacity() < kWorthKeeping || !buffer.isDetached())
        return;
    buffer.truncate(0); // keeps the memory
    const QMutexLocker locker(&g_mutex);
    const auto at = std::lower_bound(g_kept.begin(), g_kept.end(), buffer.capacity(),
                                     [](const QByteArray& b, qsizetype c) { return b.capacity() < c; });
    g_kept.insert(at, std::move(buffer));
    if (g_kept.size() > kKept)
        g_kept.erase(g_kept.begin()); // the smallest goes
}

} // namespace tw::store

/*
 * Keeps up to four table images, each under its file path, in one list guarded by a mutex. keep
 * replaces an entry with the same path, or drops the oldest when the list is full. take removes
 * what it returns, so each image kept is handed out at most once.
 */
#include "store/CheckedImages.h"

#include <QMutex>
#include <algorithm>
#include <vector>

#include "store/BufferCache.h"

namespace tw::store {

namespace {

// About as many as the tables that are open at the same time.
constexpr size_t kKept = 4;

struct Kept
{
    QString path;
    DbfImage image;
};

QMutex g_mutex;
std::vector<Kept> g_kept; // oldest first

} // namespace

void CheckedImages::keep(const QString& path, DbfImage image)
{
    QByteArray dropped;
    {
        const QMutexLocker locker(&g_mutex);
        auto older = std::find_if(g_kept.begin(), g_kept.end(), [&](const Kept& k) { return k.path == path; });
        if (older == g_kept.end() && g_kept.size() >= kKept)
            older = g_kept.begin();
        if (older != g_kept.end()) {
            dropped = std::move(older->image.bytes);
            g_kept.erase(older);
        }
        g_kept.push_back(Kept{path, std::move(image)});
    }
    // Runs outside the lock: the replaced image's bytes go back to the buffer cache for reuse.
    BufferCache::giveBack(std::move(dropped));
}

DbfImage CheckedImages::take(const QString& path)
{
    const QMutexLocker locker(&g_mutex);
    for (auto k = g_kept.begin(); k != g_kept.end(); ++k) {
        if (k->path == path) {
            DbfImage image = std::move(k->image);
            g_kept.erase(k);
            return image;
        }
    }
    return {};
}

} // namespace tw::store

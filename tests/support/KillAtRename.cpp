// Loaded with LD_PRELOAD into a program under test: the process is killed with SIGKILL just before
// its Nth rename into the folder TW_KILL_RENAME_DIR, or exchange of that folder with another
// (N = TW_KILL_RENAME_AT, counted from 1), as a power cut or a kill -9 between two renames would;
// with TW_KILL_RENAME_AFTER set, just after it instead. Without the first two variables it does
// nothing.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

// Whether `path` names an entry directly inside `folder`.
bool directlyIn(const char* path, const char* folder)
{
    const char* slash = std::strrchr(path, '/');
    const size_t length = slash ? size_t(slash - path) : 0;
    return length == std::strlen(folder) && std::strncmp(path, folder, length) == 0;
}

// Counts a rename into the folder or an exchange of it. At the Nth, kills the process at once,
// or with TW_KILL_RENAME_AFTER says to kill it once the call is done.
bool killOnceDone(bool counts)
{
    static int counted = 0;
    const char* folder = std::getenv("TW_KILL_RENAME_DIR");
    const char* at = std::getenv("TW_KILL_RENAME_AT");
    if (!folder || !at || !counts || ++counted != std::atoi(at))
        return false;
    if (!std::getenv("TW_KILL_RENAME_AFTER"))
        std::raise(SIGKILL);
    return true;
}

const char* folder()
{
    const char* dir = std::getenv("TW_KILL_RENAME_DIR");
    return dir ? dir : "";
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const bool dueAfter = killOnceDone(directlyIn(to, folder()));
    const int result = real(from, to);
    if (dueAfter)
        std::raise(SIGKILL);
    return result;
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    using Renameat2 = int (*)(int, const char*, int, const char*, unsigned int);
    static const Renameat2 real = reinterpret_cast<Renameat2>(dlsym(RTLD_NEXT, "renameat2"));
    const bool exchange = (flags & RENAME_EXCHANGE) != 0;
    const bool dueAfter = killOnceDone(exchange && (std::strcmp(to, folder()) == 0 || std::strcmp(from, folder()) == 0));
    const int result = real(fromDir, from, toDir, to, flags);
    if (dueAfter)
        std::raise(SIGKILL);
    return result;
}

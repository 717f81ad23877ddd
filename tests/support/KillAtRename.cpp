// Loaded with LD_PRELOAD into a program under test: the process is killed with SIGKILL just before
// its Nth rename into the folder TW_KILL_RENAME_DIR (N = TW_KILL_RENAME_AT, counted from 1), as a
// power cut or a kill -9 between two renames would. Without both variables it does nothing.

#include <csignal>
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

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    static int renamesInto = 0;
    const char* folder = std::getenv("TW_KILL_RENAME_DIR");
    const char* at = std::getenv("TW_KILL_RENAME_AT");
    if (folder && at && directlyIn(to, folder) && ++renamesInto == std::atoi(at))
        std::raise(SIGKILL);
    return real(from, to);
}

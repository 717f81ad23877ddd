// Loaded with LD_PRELOAD into a program under test: every exchange of two names (renameat2 with
// RENAME_EXCHANGE) fails with EINVAL, as on a file system that cannot exchange folders (vfat,
// NFS, many FUSE file systems). Other renames go through.

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    using Renameat2 = int (*)(int, const char*, int, const char*, unsigned int);
    static const Renameat2 real = reinterpret_cast<Renameat2>(dlsym(RTLD_NEXT, "renameat2"));
    if ((flags & RENAME_EXCHANGE) != 0) {
        errno = EINVAL;
        return -1;
    }
    return real(fromDir, from, toDir, to, flags);
}

#include "support/CorruptingDisk.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_corrupting{false};
std::atomic<int> g_corrupted{0};

bool IsSaveCopy(int fd)
{
    char link[64];
    std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof(target) - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return std::strstr(target, ".obsave~") != nullptr;
}

} // namespace

// Every write of the process passes here and goes on to the kernel unchanged, but for the
// copies of a save while a corrupting disk lives.
extern "C" ssize_t write(int fd, const void* bytes, size_t count)
{
    if (g_corrupting.load() && count > 0 && IsSaveCopy(fd)) {
        std::vector<char> changed(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + count);
        changed[count / 2] ^= 0x20;
        g_corrupted.fetch_add(1);
        return ::syscall(SYS_write, fd, changed.data(), count);
    }
    return ::syscall(SYS_write, fd, bytes, count);
}

CCorruptingDisk::CCorruptingDisk()
{
    g_corrupted = 0;
    g_corrupting = true;
}

CCorruptingDisk::~CCorruptingDisk()
{
    g_corrupting = false;
}

int CCorruptingDisk::Corrupted() const
{
    return g_corrupted.load();
}

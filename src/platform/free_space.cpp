/*
 * Finds the free space and mount point for a folder that need not exist yet, by climbing to the
 * nearest existing parent. A probe installed through FreeSpaceProbeScope answers instead of the
 * file system while the scope lives. The mutex guards the probe shared by all threads.
 */
#include "platform/free_space.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <mutex>

namespace platform {

namespace {

std::mutex g_probeMutex;
FreeSpaceProbe g_probe;

// "/a/b" gives "/a", "/a" gives "/" and "a" gives ".". "/" and "." give themselves, so climbing
// loops must stop there.
std::string ParentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::optional<FreeSpace> FreeSpaceOf(const std::string& folder) {
    {
        std::lock_guard<std::mutex> lock(g_probeMutex);
        // The probe runs with the lock held, so it must not call FreeSpaceOf or create a scope,
        // which would deadlock.
        if (g_probe) return g_probe(folder);
    }
    // With a slash left at the end, ParentOf("/a/b/") would give "/a/b", not "/a".
    std::string path = WithoutTrailingSlashes(folder.empty() ? "." : folder);
    struct stat st {};
    while (stat(path.c_str(), &st) != 0) {
        if (path == "/" || path == ".") return std::nullopt;
        path = ParentOf(path);
    }
    struct statvfs vfs {};
    if (statvfs(path.c_str(), &vfs) != 0) return std::nullopt;
    FreeSpace space;
    // f_bavail leaves out blocks reserved for root and counts in units of f_frsize; the cast makes
    // the product 64-bit.
    space.freeBytes = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
    // The mount point: the last folder upwards still on the same device.
    const dev_t device = st.st_dev;
    std::string mount = path;
    while (mount != "/" && mount != ".") {
        const std::string parent = ParentOf(mount);
        struct stat up {};
        if (stat(parent.c_str(), &up) != 0 || up.st_dev != device) break;
        mount = parent;
    }
    space.mountPoint = mount;
    return space;
}

// Scopes may be nested but must end in reverse order, as each puts back the probe it found.
FreeSpaceProbeScope::FreeSpaceProbeScope(FreeSpaceProbe probe) {
    std::lock_guard<std::mutex> lock(g_probeMutex);
    previous_ = std::move(g_probe);
    g_probe = std::move(probe);
}

FreeSpaceProbeScope::~FreeSpaceProbeScope() {
    std::lock_guard<std::mutex> lock(g_probeMutex);
    g_probe = std::move(previous_);
}

}  // namespace platform

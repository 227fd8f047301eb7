// The free space of the file system that holds a folder, for the check that an
// extraction fits before anything is written. Tests put a probe of their own in its place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct FreeSpace {
    uint64_t freeBytes = 0;  // what an unprivileged user may still write
    std::string mountPoint;  // the root folder of the file system
};
using FreeSpaceProbe = std::function<std::optional<FreeSpace>(const std::string& folder)>;

// The space of the file system of `folder`, or of its nearest existing parent when the
// folder is still to be made (statvfs); nothing when it cannot be read.
std::optional<FreeSpace> FreeSpaceOf(const std::string& folder);

// While it lives, FreeSpaceOf asks `probe` instead of the file system (tests).
class FreeSpaceProbeScope {
  public:
    explicit FreeSpaceProbeScope(FreeSpaceProbe probe);
    ~FreeSpaceProbeScope();
    FreeSpaceProbeScope(const FreeSpaceProbeScope&) = delete;
    FreeSpaceProbeScope& operator=(const FreeSpaceProbeScope&) = delete;

  private:
    FreeSpaceProbe previous_;
};

}  // namespace platform

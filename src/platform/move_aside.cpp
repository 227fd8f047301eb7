#include "platform/move_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

// A rename that fails with EEXIST instead of replacing `to`.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that flag: a second name, then the first one removed.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    unlink(from.c_str());
    return 0;
}

}  // namespace

std::string MoveAside(const std::string& path, const std::string& suffix) {
    constexpr int kTries = 100;
    for (int n = 1; n <= kTries; ++n) {
        const std::string to = path + suffix + (n == 1 ? std::string() : "-" + std::to_string(n));
        const int error = RenameNoReplace(path, to);
        if (error == 0) return to;
        if (error != EEXIST) return {};
    }
    return {};
}

}  // namespace platform

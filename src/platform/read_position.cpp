/*
 * Remembers a file by device and inode, then searches a process's /proc descriptors for one that
 * leads to the same inode and parses its offset from fdinfo. The descriptor found is kept between
 * calls, so the folder is scanned again only when the kept one no longer fits. A failed step gives
 * nullopt.
 */
#include "platform/read_position.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::string FdPath(pid_t pid, int fd, const char* kind) {
    return "/proc/" + std::to_string(pid) + "/" + kind + "/" + std::to_string(fd);
}

// The "pos:" line of /proc/PID/fdinfo/FD.
std::optional<uint64_t> PositionOf(pid_t pid, int fd) {
    const int info = open(FdPath(pid, fd, "fdinfo").c_str(), O_RDONLY | O_CLOEXEC);
    if (info < 0) return std::nullopt;
    char text[512];
    const ssize_t got = read(info, text, sizeof text - 1);
    close(info);
    if (got <= 0) return std::nullopt;
    text[got] = '\0';
    // For "pos:\t4096" strtoull skips the tab and gives 4096; without digits, end stays at text +
    // 4.
    if (std::strncmp(text, "pos:", 4) != 0) return std::nullopt;
    char* end = nullptr;
    const unsigned long long pos = std::strtoull(text + 4, &end, 10);
    if (end == text + 4) return std::nullopt;
    return static_cast<uint64_t>(pos);
}

}  // namespace

ReadPosition::ReadPosition(const std::string& path) {
    struct stat st {};
    // When this fails, known_ stays false and Of gives nothing for the object's whole life.
    if (stat(path.c_str(), &st) == 0) {
        known_ = true;
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
}

std::optional<uint64_t> ReadPosition::Of(pid_t pid) {
    if (!known_ || pid <= 0) return std::nullopt;
    auto isFile = [&](int fd) {
        struct stat st {};
        return stat(FdPath(pid, fd, "fd").c_str(), &st) == 0 && st.st_dev == device_ &&
               st.st_ino == inode_;
    };
    // The process may have closed the kept descriptor and reused its number for another file, so
    // it is checked on each call.
    if (pid != pid_ || fd_ < 0 || !isFile(fd_)) {
        pid_ = pid;
        fd_ = -1;
        DIR* dir = opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
        if (dir == nullptr) return std::nullopt;
        while (const dirent* e = readdir(dir)) {
            char* end = nullptr;
            const long fd = std::strtol(e->d_name, &end, 10);
            // Passes over "." and "..", which are not numbers.
            if (end == e->d_name || *end != '\0') continue;
            if (isFile(static_cast<int>(fd))) {
                fd_ = static_cast<int>(fd);
                break;
            }
        }
        closedir(dir);
        if (fd_ < 0) return std::nullopt;
    }
    return PositionOf(pid, fd_);
}

}  // namespace platform

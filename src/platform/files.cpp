/*
 * Wraps the system's file calls so that callers get errno values, empty results or small state
 * enums instead of having to read errno themselves. Most functions stand alone and keep no state
 * between calls. The descriptor functions work as a set: CreatePipe or OpenListFileForWrite gives
 * a descriptor, WaitReadable, ReadHandle and WriteHandle use it, and the caller ends it with
 * CloseHandle. ReadFileUpTo and WriteFileAtomically build on the same read and write loops but
 * open and close their own descriptors.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {

// False also covers a path that cannot be examined, for example for lack of permission on a parent
// folder, so it does not prove that nothing is there.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsSymlink(const std::string& path) {
    struct stat st {};
    return !path.empty() && lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int64_t FileSize(const std::string& path) {
    struct stat st {};
    if (path.empty() || stat(path.c_str(), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

// Makes the last folder of the path only: a missing parent gives ENOENT and an existing entry
// EEXIST. The umask still takes bits away from `mode`.
int MakeDirectory(const std::string& path, unsigned mode) {
    return mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

int RemoveDirectory(const std::string& path) {
    return rmdir(path.c_str()) == 0 ? 0 : errno;
}

// Removes a symbolic link itself, not the file it points to.
int DeleteFile(const std::string& path) {
    if (path.empty()) return ENOENT;
    return unlink(path.c_str()) == 0 ? 0 : errno;
}

int MakeSymlink(const std::string& target, const std::string& linkPath) {
    return symlink(target.c_str(), linkPath.c_str()) == 0 ? 0 : errno;
}

std::optional<std::string> ReadSymlink(const std::string& path) {
    std::string target(4096, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    // readlink does not say when it cut a target short, so a completely filled buffer counts as a
    // failure rather than returning part of a path.
    if (n < 0 || static_cast<size_t>(n) >= target.size()) return std::nullopt;
    target.resize(static_cast<size_t>(n));
    return target;
}

std::string CanonicalPath(const std::string& path) {
    // With a null buffer realpath allocates the result, which must be released with free once it
    // is copied.
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) return {};
    std::string out = real;
    std::free(real);
    return out;
}

int SetFileMode(const std::string& path, unsigned mode) {
    return chmod(path.c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

const int kWorkingFolder = AT_FDCWD;

// The kernel does the check and the move as one step, so no entry can appear at `to` in between. A
// file system without support for the flag gives EINVAL.
int MoveNoReplace(int fromDir, const std::string& from, int toDir, const std::string& to) {
    if (renameat2(fromDir, from.c_str(), toDir, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    return errno;
}

int RenamePath(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

PrivateDirState CheckPrivateDirectory(const std::string& path) {
    struct stat st {};
    // lstat looks at the entry itself, so a link to a good folder is still reported as Symlink.
    // Failures other than absence also give Missing.
    if (lstat(path.c_str(), &st) != 0) return PrivateDirState::Missing;
    if (S_ISLNK(st.st_mode)) return PrivateDirState::Symlink;
    if (!S_ISDIR(st.st_mode)) return PrivateDirState::NotDirectory;
    if (st.st_uid != geteuid()) return PrivateDirState::ForeignOwner;
    // Only write bits count: mode 0755 gives Ok, 0775 gives OpenToOthers.
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return PrivateDirState::OpenToOthers;
    return PrivateDirState::Ok;
}

bool WritableByOthers(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

unsigned CurrentUserId() {
    return static_cast<unsigned>(geteuid());
}

PipeEnds CreatePipe() {
    PipeEnds ends;
    int fds[2];
    // Both ends close on exec, so a started program keeps an end only if it was duplicated, for
    // example with dup2 onto its standard output. A stray copy of the write end would keep the
    // reader from ever seeing the end.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ends.error = errno;
        return ends;
    }
    ends.readFd = fds[0];
    ends.writeFd = fds[1];
    return ends;
}

int OpenListFileForWrite(const std::string& path, int& fd) {
    // Mode 0600 applies only when the file is created; an existing one is emptied but keeps its
    // permissions. A link as the last part of the path gives ELOOP.
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd >= 0 ? 0 : errno;
}

int WaitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, timeoutMs);
    // A signal gives 0 before the time is up, so a caller with a deadline must measure the time
    // itself.
    if (ready < 0) return errno == EINTR ? 0 : -1;
    return ready > 0 ? 1 : 0;
}

// One successful read, repeated only when a signal interrupts it. `got` may be less than `size`
// before the end, so callers loop until it is 0.
int ReadHandle(int fd, char* buffer, size_t size, size_t& got) {
    for (;;) {
        ssize_t n = read(fd, buffer, size);
        if (n >= 0) {
            got = static_cast<size_t>(n);
            return 0;
        }
        if (errno != EINTR) {
            got = 0;
            return errno;
        }
    }
}

int WriteHandle(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take only part of the data: if 60 of 100 bytes go out, the next round sends
        // the other 40.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

int CloseHandle(int fd) {
    return close(fd) == 0 ? 0 : errno;
}

FILE* OpenForReadNoFollow(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "rb");
    // After success the FILE owns the descriptor and fclose ends both; only on failure must it be
    // closed here.
    if (f == nullptr) close(fd);
    return f;
}

LimitedRead ReadFileUpTo(const std::string& path, size_t limit) {
    LimitedRead result;
    const int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) result.state = ReadState::Missing;
        return result;
    }
    struct stat st {};
    // The check is made on the open descriptor, so the file tested is the one read even if the
    // path is changed meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return result;
    }
    if (static_cast<uint64_t>(st.st_size) > limit) {
        close(fd);
        result.state = ReadState::TooLarge;
        return result;
    }
    // Read on past the cap, so a file that grew since fstat is caught too.
    result.data.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        size_t got = 0;
        if (ReadHandle(fd, buffer, sizeof buffer, got) != 0) {
            close(fd);
            result.data.clear();
            return result;
        }
        if (got == 0) break;
        result.data.append(buffer, got);
        // With a limit of 10, a file of 10 bytes is Ok and one of 11 is TooLarge. Stopping here
        // also bounds the memory used for a file that keeps growing.
        if (result.data.size() > limit) break;
    }
    close(fd);
    result.state = result.data.size() > limit ? ReadState::TooLarge : ReadState::Ok;
    if (result.state != ReadState::Ok) result.data.clear();
    return result;
}

std::string LinkChainEnd(const std::string& path) {
    // As many hops as the kernel itself follows.
    constexpr int kMaxHops = 40;
    std::string at = path;
    // One round more than the hops allowed: after 40 links the last round can still find that the
    // path is no link.
    for (int hop = 0; hop <= kMaxHops; ++hop) {
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::string target(4096, '\0');
        const ssize_t n = readlink(at.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return {};
        target.resize(static_cast<size_t>(n));
        // From "/a/b/link" the target "../c" becomes "/a/b/../c"; the dots stay in the result.
        if (target[0] != '/') {
            const size_t slash = at.rfind('/');
            target =
                (slash == std::string::npos ? std::string() : at.substr(0, slash + 1)) + target;
        }
        at = target;
    }
    return {};
}

int WriteFileAtomically(const std::string& path, const std::string& data) {
    // The temporary file sits beside `path` because rename cannot cross file systems. A link at
    // `path` is replaced itself; its target is left as it was.
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int rc = WriteHandle(fd, data.data(), data.size());
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (rc == 0 && fsync(fd) != 0) rc = errno;
    struct stat st {};
    // mkostemp makes the file with mode 0600, so the permissions of the file being replaced are
    // copied over; a new file gets 0644 whatever the umask.
    if (rc == 0 && stat(path.c_str(), &st) == 0)
        fchmod(fd, st.st_mode & 07777);
    else if (rc == 0)
        fchmod(fd, 0644);
    if (close(fd) != 0 && rc == 0) rc = errno;
    if (rc == 0 && rename(tmp.c_str(), path.c_str()) != 0) rc = errno;
    if (rc != 0) unlink(tmp.c_str());
    return rc;
}

// A path that does not exist counts as success. After an error, part of the tree may already be
// gone.
int RemoveTree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return ec.value();
}

// An error ends the walk and the files found so far are returned. is_regular_file follows links,
// hence the separate is_symlink test.
std::vector<std::string> RegularFilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) files.push_back(it->path().string());
    return files;
}

std::vector<std::string> SubFolders(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so an entry whose type cannot be read is left out without ending
        // the loop.
        std::error_code typeError;
        if (it->is_directory(typeError)) names.push_back(it->path().filename().native());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<Volume> MountedVolumes() {
    std::vector<Volume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            volumes.push_back(
                {QFile::encodeName(volume.rootPath()).toStdString(), volume.name().toStdString()});
    return volumes;
}

std::string GetEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// An empty HOME counts as unset; the user database is asked next, and "/" is the last resort.
std::string HomeFolder() {
    std::string home = GetEnv("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(geteuid())) return pw->pw_dir ? pw->pw_dir : "/";
    return "/";
}

}  // namespace platform

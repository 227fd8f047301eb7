#include "platform/staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace platform {

namespace {

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct Entry {
    std::string name;
    unsigned char type = DT_UNKNOWN;  // readdir's d_type
};

std::vector<Entry> Entries(int dirFd) {
    std::vector<Entry> entries;
    const int copy = dup(dirFd);
    if (copy < 0) return entries;
    DIR* dir = fdopendir(copy);
    if (dir == nullptr) {
        close(copy);
        return entries;
    }
    // The copy shares its reading position with `dirFd`: read from the start every time.
    rewinddir(dir);
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") entries.push_back({name, e->d_type});
    }
    closedir(dir);
    return entries;
}

// Removes everything below `dirFd`, never following a link.
void EmptyFolder(int dirFd) {
    for (const auto& [name, type] : Entries(dirFd)) {
        struct stat st {};
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(dirFd, name.c_str(), kDirFlags);
            if (sub >= 0) {
                EmptyFolder(sub);
                close(sub);
            }
            unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
        } else {
            unlinkat(dirFd, name.c_str(), 0);
        }
    }
}

// Whether the folder `dirFd` (at `stagedPrefix`, ending in '/') can move into place as a
// whole: nothing below it is to be skipped and every name below it keeps its name.
bool MovesWhole(int dirFd, const std::string& stagedPrefix, const std::set<std::string>& skip,
                const Renaming& rename) {
    const auto after = skip.lower_bound(stagedPrefix);
    if (after != skip.end() && after->compare(0, stagedPrefix.size(), stagedPrefix) == 0)
        return false;
    if (!rename) return true;
    for (const auto& [name, type] : Entries(dirFd)) {
        const TargetName target = rename(name);
        if (target.refused || target.name != name) return false;
        bool folder = type == DT_DIR;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            folder = fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISDIR(st.st_mode);
        }
        if (!folder) continue;
        const int sub = openat(dirFd, name.c_str(), kDirFlags);
        const bool whole = sub >= 0 && MovesWhole(sub, stagedPrefix + name + "/", skip, rename);
        if (sub >= 0) close(sub);
        if (!whole) return false;
    }
    return true;
}

// Moves the entries of `from` into `to`. `stagedPrefix` is their path relative to the
// staging folder (for `skip`), `targetPrefix` the one relative to the destination (for the
// refusals).
void MoveTree(int from, int to, const std::string& stagedPrefix, const std::string& targetPrefix,
              bool overwrite, const std::set<std::string>& skip, const Renaming& rename,
              std::vector<Refusal>& refused) {
    for (const auto& [name, type] : Entries(from)) {
        const std::string rel = stagedPrefix + name;
        if (skip.count(rel)) continue;
        struct stat st {};
        if (fstatat(from, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const bool folder = S_ISDIR(st.st_mode);
        const TargetName target = rename ? rename(name) : TargetName{name, false};
        const std::string targetRel = targetPrefix + target.name + (folder ? "/" : "");
        if (target.refused) {
            refused.push_back({targetRel, true});
            continue;
        }
        const char* targetName = target.name.c_str();
        if (folder) {
            // A folder the destination does not have goes there in one move when all it
            // holds goes as it is; the move never replaces anything.
            const int src = openat(from, name.c_str(), kDirFlags);
            if (src < 0) continue;
            struct stat there {};
            if (fstatat(to, targetName, &there, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
                MovesWhole(src, rel + "/", skip, rename) &&
                renameat2(from, name.c_str(), to, targetName, RENAME_NOREPLACE) == 0) {
                close(src);
                continue;
            }
            if (mkdirat(to, targetName, st.st_mode & 07777) != 0 && errno != EEXIST) {
                close(src);
                refused.push_back({targetRel, false});
                continue;
            }
            // A link (or a file) where the folder should be is never followed.
            const int sub = openat(to, targetName, kDirFlags);
            if (sub < 0) {
                close(src);
                refused.push_back({targetRel, false});
                continue;
            }
            MoveTree(src, sub, rel + "/", targetRel, overwrite, skip, rename, refused);
            close(src);
            close(sub);
            continue;
        }
        if (overwrite) {
            renameat(from, name.c_str(), to, targetName);
        } else {
            // Never replaces what is there (renameat2's RENAME_NOREPLACE).
            renameat2(from, name.c_str(), to, targetName, RENAME_NOREPLACE);
        }
    }
}

}  // namespace

StagedDestination::~StagedDestination() {
    Close();
}

void StagedDestination::Close() {
    if (stagingFd_ >= 0) {
        EmptyFolder(stagingFd_);
        close(stagingFd_);
        stagingFd_ = -1;
        unlinkat(destFd_, stagingName_.c_str(), AT_REMOVEDIR);
    }
    if (destFd_ >= 0) close(destFd_);
    destFd_ = -1;
}

int StagedDestination::Open(const std::string& destination) {
    Close();
    destFd_ = open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return destFd_ >= 0 ? 0 : errno;
}

int StagedDestination::BeginRun() {
    if (destFd_ < 0) return EBADF;
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".corvane-%08x", static_cast<unsigned>(rd()));
        if (mkdirat(destFd_, name, 0700) != 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        stagingFd_ = openat(destFd_, name, kDirFlags);
        if (stagingFd_ < 0) {
            const int rc = errno;
            unlinkat(destFd_, name, AT_REMOVEDIR);
            return rc;
        }
        stagingName_ = name;
        return 0;
    }
    return EEXIST;
}

std::vector<Refusal> StagedDestination::EndRun(bool overwrite, const std::set<std::string>& skip,
                                               const Renaming& rename) {
    std::vector<Refusal> refused;
    if (stagingFd_ < 0) return refused;
    MoveTree(stagingFd_, destFd_, "", "", overwrite, skip, rename, refused);
    EmptyFolder(stagingFd_);
    close(stagingFd_);
    stagingFd_ = -1;
    unlinkat(destFd_, stagingName_.c_str(), AT_REMOVEDIR);
    return refused;
}

}  // namespace platform

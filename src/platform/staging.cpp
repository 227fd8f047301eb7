#include "platform/staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>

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

// Visits everything below `dirFd` without following a link: `entry` for each entry that is
// not a folder, with its path below `dirFd` and its status; `folderDone` for each folder
// once all below it has been visited (or when it could not be opened).
struct TreeVisit {
    std::function<void(int dirFd, const std::string& name, const std::string& path,
                       const struct stat& st)>
        entry;
    std::function<void(int dirFd, const std::string& name)> folderDone;
};

void Walk(int dirFd, const std::string& prefix, const TreeVisit& visit) {
    for (const auto& [name, type] : Entries(dirFd)) {
        struct stat st {};
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(dirFd, name.c_str(), kDirFlags);
            if (sub >= 0) {
                Walk(sub, prefix + name + "/", visit);
                close(sub);
            }
            if (visit.folderDone) visit.folderDone(dirFd, name);
        } else if (visit.entry) {
            visit.entry(dirFd, name, prefix + name, st);
        }
    }
}

// Removes everything below `dirFd`, never following a link.
void EmptyFolder(int dirFd) {
    TreeVisit remove;
    remove.entry = [](int fd, const std::string& name, const std::string&, const struct stat&) {
        unlinkat(fd, name.c_str(), 0);
    };
    remove.folderDone = [](int fd, const std::string& name) {
        unlinkat(fd, name.c_str(), AT_REMOVEDIR);
    };
    Walk(dirFd, "", remove);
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
            folder =
                fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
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
// A file that could not be moved to `rel` for the reason `rc`: a folder in its place (a
// file never replaces one), or what the system said.
Refusal MoveFailure(const std::string& rel, int rc) {
    return {rel, false, rc == EISDIR, rc == EISDIR ? 0 : rc};
}

// A file whose place is taken (overwrite off) goes to `hold`, with its path relative to the
// destination.
using Holder = std::function<void(int fromDir, const std::string& name, const std::string& rel)>;

void MoveTree(int from, int to, const std::string& stagedPrefix, const std::string& targetPrefix,
              bool overwrite, const std::set<std::string>& skip, const Renaming& rename,
              const Holder& hold, std::vector<Refusal>& refused) {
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
            MoveTree(src, sub, rel + "/", targetRel, overwrite, skip, rename, hold, refused);
            close(src);
            close(sub);
            continue;
        }
        // Never replaces what is there without `overwrite` (renameat2's RENAME_NOREPLACE).
        const bool moved =
            overwrite ? renameat(from, name.c_str(), to, targetName) == 0
                      : renameat2(from, name.c_str(), to, targetName, RENAME_NOREPLACE) == 0;
        if (moved) continue;
        const int rc = errno;
        if (!overwrite && rc == EEXIST)
            hold(from, name, targetRel);
        else
            refused.push_back(MoveFailure(targetRel, rc));
    }
}

// Makes a new private folder (mode 0700) of a name no one can guess inside `dirFd` and
// opens it. Returns errno or 0.
int MakePrivateFolder(int dirFd, int& fd, std::string& made) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".corvane-%08x", static_cast<unsigned>(rd()));
        if (mkdirat(dirFd, name, 0700) != 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        fd = openat(dirFd, name, kDirFlags);
        if (fd < 0) {
            const int rc = errno;
            unlinkat(dirFd, name, AT_REMOVEDIR);
            return rc;
        }
        made = name;
        return 0;
    }
    return EEXIST;
}

// Opens the folder `path` (its names separated by '/', empty for `dirFd` itself) below
// `dirFd`, one name at a time and never through a link; with `make`, missing folders are
// made private on the way. Returns the descriptor, or -1 with errno set.
int OpenBelow(int dirFd, const std::string& path, bool make) {
    int fd = dup(dirFd);
    size_t start = 0;
    while (fd >= 0 && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        if (make) mkdirat(fd, name.c_str(), 0700);
        const int sub = openat(fd, name.c_str(), kDirFlags);
        const int rc = errno;
        close(fd);
        fd = sub;
        errno = rc;
    }
    return fd;
}

// Removes the folder `name` of `parentFd`, open as `fd`, with all it holds.
void RemoveFolder(int parentFd, int& fd, const std::string& name) {
    if (fd < 0) return;
    EmptyFolder(fd);
    close(fd);
    fd = -1;
    unlinkat(parentFd, name.c_str(), AT_REMOVEDIR);
}

// "a/b/c.txt" as its folder "a/b" and its name "c.txt".
std::pair<std::string, std::string> FolderAndName(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

StagedDestination::~StagedDestination() {
    Close();
}

void StagedDestination::Close() {
    RemoveFolder(destFd_, stagingFd_, stagingName_);
    for (Staging& run : runs_) RemoveFolder(destFd_, run.fd, run.name);
    runs_.clear();
    DropKept();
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
    return MakePrivateFolder(destFd_, stagingFd_, stagingName_);
}

StagedDestination::StagedFiles StagedDestination::FilesBelow(int fd) {
    StagedFiles found;
    if (fd < 0) return found;
    timespec newest{};
    TreeVisit count;
    count.entry = [&](int, const std::string&, const std::string& path, const struct stat& st) {
        if (!S_ISREG(st.st_mode)) return;
        ++found.count;
        const bool same =
            st.st_ctim.tv_sec == newest.tv_sec && st.st_ctim.tv_nsec == newest.tv_nsec;
        if (found.newest.empty() || st.st_ctim.tv_sec > newest.tv_sec ||
            (st.st_ctim.tv_sec == newest.tv_sec && st.st_ctim.tv_nsec > newest.tv_nsec)) {
            newest = st.st_ctim;
            found.newest = {path};
        } else if (same) {
            found.newest.push_back(path);
        }
    };
    Walk(fd, "", count);
    return found;
}

int StagedDestination::BeginRuns(size_t count) {
    if (destFd_ < 0) return EBADF;
    for (Staging& run : runs_) RemoveFolder(destFd_, run.fd, run.name);
    runs_.assign(count, {});
    for (Staging& run : runs_)
        if (const int rc = MakePrivateFolder(destFd_, run.fd, run.name); rc != 0) {
            for (Staging& made : runs_) RemoveFolder(destFd_, made.fd, made.name);
            runs_.clear();
            return rc;
        }
    return 0;
}

std::vector<Refusal> StagedDestination::EndRun(bool overwrite, const std::set<std::string>& skip,
                                               const Renaming& rename) {
    return MoveOut(stagingFd_, stagingName_, overwrite, skip, rename);
}

std::vector<Refusal> StagedDestination::EndRunOf(size_t run, bool overwrite,
                                                 const std::set<std::string>& skip,
                                                 const Renaming& rename) {
    if (run >= runs_.size()) return {};
    return MoveOut(runs_[run].fd, runs_[run].name, overwrite, skip, rename);
}

std::vector<Refusal> StagedDestination::MoveOut(int& fd, const std::string& name, bool overwrite,
                                                const std::set<std::string>& skip,
                                                const Renaming& rename) {
    std::vector<Refusal> refused;
    if (fd < 0) return refused;
    const Holder hold = [this](int fromDir, const std::string& held, const std::string& rel) {
        Hold(fromDir, held, rel);
    };
    MoveTree(fd, destFd_, "", "", overwrite, skip, rename, hold, refused);
    RemoveFolder(destFd_, fd, name);
    return refused;
}

bool StagedDestination::Hold(int fromDir, const std::string& name, const std::string& targetRel) {
    if (holdFd_ < 0 && MakePrivateFolder(destFd_, holdFd_, holdName_) != 0) return false;
    const auto [folder, base] = FolderAndName(targetRel);
    const int dir = OpenBelow(holdFd_, folder, true);
    if (dir < 0) return false;
    // A later run's copy of the same member takes the place of the earlier one, as within
    // one run.
    const bool held = renameat(fromDir, name.c_str(), dir, base.c_str()) == 0;
    close(dir);
    if (held) kept_.insert(targetRel);
    return held;
}

std::vector<Refusal> StagedDestination::SettleKept(const Settle& settle) {
    std::vector<Refusal> refused;
    for (const std::string& rel : kept_) {
        const auto [folder, base] = FolderAndName(rel);
        const int held = OpenBelow(holdFd_, folder, false);
        if (held < 0) continue;
        const int to = OpenBelow(destFd_, folder, false);
        if (to < 0) {
            // A link or a file now stands where one of its folders was, or it is gone.
            const int rc = errno;
            const bool inTheWay = rc == ELOOP || rc == ENOTDIR;
            refused.push_back({rel, false, false, inTheWay ? 0 : rc});
        } else if (const int rc = settle(held, to, base); rc != 0) {
            refused.push_back(MoveFailure(rel, rc));
        }
        if (to >= 0) close(to);
        close(held);
    }
    DropKept();
    return refused;
}

std::vector<Refusal> StagedDestination::PlaceKeptBeside(const Placing& place) {
    return SettleKept([&place](int heldDir, int toDir, const std::string& name) {
        return place(heldDir, name, toDir, name);
    });
}

std::vector<Refusal> StagedDestination::ReplaceKept() {
    return SettleKept([](int heldDir, int toDir, const std::string& name) {
        // rename() replaces a file or a link itself, never what a link points to, and
        // refuses to put a file in place of a folder (EISDIR).
        return renameat(heldDir, name.c_str(), toDir, name.c_str()) == 0 ? 0 : errno;
    });
}

void StagedDestination::DropKept() {
    RemoveFolder(destFd_, holdFd_, holdName_);
    kept_.clear();
}

}  // namespace platform

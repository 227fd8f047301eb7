// Extraction through a private staging folder. UnZip writes into a fresh folder (mode 0700)
// made inside the destination and given to it as its working folder; the files are then
// moved into place relative to the destination folder opened once, never following a
// link on the way. A folder swapped for a link during the run is therefore never written
// through, and a stopped run leaves no half-written file in the destination. With overwrite
// off, the new copy of a file whose place is taken waits in a holding folder (also private,
// inside the destination) until the user has chosen what becomes of it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The name a file or folder of the staging folder gets in the destination, or a refusal
// (`name` then says how the refused name reads).
struct TargetName {
    std::string name;
    bool refused = false;
};
using Renaming = std::function<TargetName(const std::string& stagedName)>;

// A path that was not moved into place, relative to the destination (a folder ends in '/').
struct Refusal {
    std::string path;
    bool badName = false;      // refused by the renaming; else a link or file was in the way
    bool folderThere = false;  // a file's place holds a folder, which it never replaces
    int error = 0;             // a file's move failed for this reason (errno)
};

// Moves `from` (in the folder `fromDir`) into the folder `toDir` as `name`, or under a name
// of its own beside it when that is taken; never replaces anything. Returns errno or 0.
using Placing =
    std::function<int(int fromDir, const std::string& from, int toDir, const std::string& name)>;

class StagedDestination {
  public:
    StagedDestination() = default;
    ~StagedDestination();
    StagedDestination(const StagedDestination&) = delete;
    StagedDestination& operator=(const StagedDestination&) = delete;

    // Opens the destination folder (the one the user chose; a link to it is followed here
    // only). Returns errno or 0.
    int Open(const std::string& destination);
    // Makes a new, empty staging folder. Returns errno or 0; StagingFd() is then valid.
    int BeginRun();
    int StagingFd() const { return stagingFd_; }
    // The regular files below the staging folder (StagingFd, or run `run` of BeginRuns), never
    // through a link: how many, and the paths of those changed last (all of them when
    // several share that time: the clock of a change moves in steps of a few ms). UnZip
    // makes a file before it names it: after a stopped run, a file beyond those it named is
    // among these.
    struct StagedFiles {
        size_t count = 0;
        std::vector<std::string> newest;
    };
    StagedFiles FilesOfRun() const { return FilesBelow(stagingFd_); }
    StagedFiles FilesOfRun(size_t run) const {
        return FilesBelow(run < runs_.size() ? runs_[run].fd : -1);
    }
    // Staging folders for `count` runs at once, each new and empty. Returns errno or 0;
    // StagingFdOf(0 .. count-1) are then valid, until EndRunOf moves each run's files out.
    int BeginRuns(size_t count);
    int StagingFdOf(size_t run) const { return run < runs_.size() ? runs_[run].fd : -1; }

    // Moves what the run left in the staging folder into the destination, except the
    // paths in `skip` (relative to the staging folder), then removes the staging folder.
    // Each name is given by `rename` when there is one; what it refuses stays behind, a
    // folder with all it holds. With `overwrite` off an existing file (or link, or folder)
    // stays as it is and the new copy is held: see Kept().
    // Returns the refusals: those of `rename`, folders with a link or a file in the way, and
    // files that could not take their place.
    std::vector<Refusal> EndRun(bool overwrite, const std::set<std::string>& skip = {},
                                const Renaming& rename = {});
    // The same for run `run` of BeginRuns; runs end in any order the caller chooses.
    std::vector<Refusal> EndRunOf(size_t run, bool overwrite, const std::set<std::string>& skip,
                                  const Renaming& rename);

    // The files of every run so far whose place was taken, relative to the destination, in
    // byte order; their new copies are held until one of the three calls below.
    std::vector<std::string> Kept() const { return {kept_.begin(), kept_.end()}; }
    bool AnyKept() const { return !kept_.empty(); }
    // Puts each held copy beside what is there, through `place`.
    std::vector<Refusal> PlaceKeptBeside(const Placing& place);
    // Puts each held copy in its place, replacing the file or link there (never what a link
    // points to). A folder there is never replaced, and a link or file where one of its
    // folders should be is never followed: those copies are refused and dropped, like
    // those whose folder has gone.
    std::vector<Refusal> ReplaceKept();
    // Drops the held copies. Each of the three removes the holding folder.
    void DropKept();

  private:
    // Moves `name` of `fromDir` into the holding folder as `targetRel`; false when it could
    // not be held.
    bool Hold(int fromDir, const std::string& name, const std::string& targetRel);
    // Runs `settle` on each held copy: its folder in the holding folder and in the
    // destination (both opened without following a link), and its name.
    using Settle = std::function<int(int heldDir, int toDir, const std::string& name)>;
    std::vector<Refusal> SettleKept(const Settle& settle);
    void Close();
    static StagedFiles FilesBelow(int fd);
    std::vector<Refusal> MoveOut(int& fd, const std::string& name, bool overwrite,
                                 const std::set<std::string>& skip, const Renaming& rename);
    struct Staging {
        int fd = -1;
        std::string name;
    };
    int destFd_ = -1;
    int stagingFd_ = -1;
    std::string stagingName_;
    std::vector<Staging> runs_;  // of BeginRuns
    int holdFd_ = -1;
    std::string holdName_;
    std::set<std::string> kept_;
};

}  // namespace platform

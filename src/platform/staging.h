// Extraction through a private staging folder. UnZip writes into a fresh folder (mode 0700)
// made inside the destination and given to it as its working folder; the files are then
// moved into place relative to the destination folder opened once, never following a
// link on the way. A folder swapped for a link during the run is therefore never written
// through, and a stopped run leaves no half-written file in the destination.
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
    bool badName = false;  // refused by the renaming; else a link or file was in the way
};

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

    // Moves what the run left in the staging folder into the destination, except the
    // paths in `skip` (relative to the staging folder), then removes the staging folder.
    // Each name is given by `rename` when there is one; what it refuses stays behind, a
    // folder with all it holds. With `overwrite` off an existing file stays as it is.
    // Returns the refusals: those of `rename`, and folders with a link or a file in the way.
    std::vector<Refusal> EndRun(bool overwrite, const std::set<std::string>& skip = {},
                                const Renaming& rename = {});

  private:
    void Close();
    int destFd_ = -1;
    int stagingFd_ = -1;
    std::string stagingName_;
};

}  // namespace platform

// Extraction through a private staging folder. UnZip writes into a fresh folder (mode 0700)
// made inside the destination and given to it as its working folder; the files are then
// moved into place relative to the destination folder opened once, never following a
// link on the way. A folder swapped for a link during the run is therefore never written
// through, and a stopped run leaves no half-written file in the destination.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace platform {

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
    // With `overwrite` off an existing file stays as it is. Returns the relative paths that
    // were refused because a link or a file stood in the way of a folder.
    std::vector<std::string> EndRun(bool overwrite, const std::set<std::string>& skip = {});

  private:
    void Close();
    int destFd_ = -1;
    int stagingFd_ = -1;
    std::string stagingName_;
};

}  // namespace platform

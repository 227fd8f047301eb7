// The members a quiet test run (`unzip -tqq`, which prints nothing for a sound member) has
// tested so far, from how far UnZip has read the archive. UnZip tests the members in the
// order of the archive's directory, which is the order of the listing; where each member's
// data end is estimated from the listing (MemberLayout). The count is close while the run
// goes; the end's count is exact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "unzip/member_layout.h"

namespace unzip {

class TestProgress {
  public:
    // `members` entries, each set once with Set(); order is the archive's.
    void Resize(size_t members);
    void Set(size_t index, uint32_t pathSize, uint64_t compressedSize, bool file);
    // Once every member is set: the share of unlisted bytes, from the archive's size.
    void Finish(uint64_t archiveSize);

    // The files whose data lie before `offset`. UnZip also reads its directory, behind the
    // members' data, between members: an offset there changes nothing. Never goes back.
    int FilesBefore(uint64_t offset);
    // Every file of the archive.
    int Files() const { return files_.empty() ? 0 : static_cast<int>(files_.back()); }
    bool Empty() const { return layout_.Empty(); }
    // Where the members' data lie, for the progress in bytes.
    const MemberLayout& Layout() const { return layout_; }

  private:
    MemberLayout layout_;
    std::vector<uint32_t> files_;  // files among the members up to and including this one
    int counted_ = 0;
};

}  // namespace unzip

// Where each member's data lie in the archive, estimated from the listing: its local header
// (30 bytes and the path) and its compressed bytes, one after the other in the order of the
// archive's directory, which for archives written front to back is the order of their data.
// An equal share of the archive's bytes that the listing does not account for (extra fields,
// descriptors) goes with each member. A listing without compressed sizes (the short one)
// gives those bytes to its members in proportion to their lengths instead. Set against how far
// UnZip has read the archive, it tells which members UnZip has got through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace unzip {

class MemberLayout {
  public:
    // `members` entries, each set once with Set(); order is the archive's.
    void Resize(size_t members);
    void Set(size_t index, uint32_t pathSize, uint64_t compressedSize);
    // A member whose compressed size the listing did not give, only its length.
    void SetUnsized(size_t index, uint32_t pathSize, uint64_t length);
    // The next member, as the listing names it.
    void Append(uint32_t pathSize, uint64_t compressedSize);
    void AppendUnsized(uint32_t pathSize, uint64_t length);
    // Once every member is set: the share of unlisted bytes, from the archive's size.
    void Finish(uint64_t archiveSize);

    size_t Members() const { return ends_.size(); }
    bool Empty() const { return ends_.empty(); }
    // Once finished: the estimated end of member `index`'s data, and its compressed bytes.
    uint64_t End(size_t index) const { return ends_[index]; }
    uint64_t Compressed(size_t index) const { return sizes_[index]; }
    // Where the members' data end and the directory begins.
    uint64_t DataEnd() const { return dataEnd_; }
    // How many members' data end at or before `offset`.
    size_t EndedBy(uint64_t offset) const;

  private:
    void Weigh(size_t index, uint64_t length);
    std::vector<uint64_t> ends_;   // estimated end of each member's data
    std::vector<uint64_t> sizes_;  // compressed bytes
    // Lengths of the members without a compressed size (their weight); empty when none.
    std::vector<uint64_t> unsized_;
    uint64_t directory_ = 22;  // estimated directory bytes: the end record to begin with
    uint64_t dataEnd_ = 0;
};

}  // namespace unzip

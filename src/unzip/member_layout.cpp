#include "unzip/member_layout.h"

#include <algorithm>

namespace unzip {

namespace {
constexpr uint64_t kLocalHeader = 30;  // fixed part of a member's local header
constexpr uint64_t kEntry = 46;        // fixed part of a directory entry
constexpr uint64_t kEnd = 22;          // the end-of-directory record
}  // namespace

void MemberLayout::Resize(size_t members) {
    ends_.assign(members, 0);
    sizes_.assign(members, 0);
    directory_ = kEnd;
    dataEnd_ = 0;
}

void MemberLayout::Set(size_t index, uint32_t pathSize, uint64_t compressedSize) {
    if (index >= ends_.size()) return;
    ends_[index] = kLocalHeader + pathSize + compressedSize;
    sizes_[index] = compressedSize;
    directory_ += kEntry + pathSize;
}

void MemberLayout::Finish(uint64_t archiveSize) {
    uint64_t at = 0;
    for (uint64_t& end : ends_) {
        at += end;
        end = at;
    }
    // What the listing does not show (extra fields, descriptors, a comment) is taken to be
    // the same for every member, half in its header, half in its directory entry.
    const uint64_t estimated = at + directory_;
    long double extra = 0;
    if (!ends_.empty() && archiveSize > estimated)
        extra = static_cast<long double>(archiveSize - estimated) / (2.0L * ends_.size());
    for (size_t i = 0; i < ends_.size(); ++i)
        ends_[i] += static_cast<uint64_t>(extra * static_cast<long double>(i + 1));
    dataEnd_ = ends_.empty() ? 0 : ends_.back();
}

size_t MemberLayout::EndedBy(uint64_t offset) const {
    return static_cast<size_t>(std::upper_bound(ends_.begin(), ends_.end(), offset) -
                               ends_.begin());
}

}  // namespace unzip

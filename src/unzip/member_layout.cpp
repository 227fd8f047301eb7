#include "unzip/member_layout.h"

#include <algorithm>

namespace unzip {

namespace {
constexpr uint64_t kLocalHeader = 30;       // fixed part of a member's local header
constexpr uint64_t kEntry = 46;             // fixed part of a directory entry
constexpr uint64_t kEnd = 22;               // the end-of-directory record
constexpr uint64_t kNoWeight = UINT64_MAX;  // a member whose compressed size is known
}  // namespace

void MemberLayout::Resize(size_t members) {
    ends_.assign(members, 0);
    sizes_.assign(members, 0);
    unsized_.clear();
    directory_ = kEnd;
    dataEnd_ = 0;
}

void MemberLayout::Set(size_t index, uint32_t pathSize, uint64_t compressedSize) {
    if (index >= ends_.size()) return;
    ends_[index] = kLocalHeader + pathSize + compressedSize;
    sizes_[index] = compressedSize;
    directory_ += kEntry + pathSize;
}

void MemberLayout::SetUnsized(size_t index, uint32_t pathSize, uint64_t length) {
    if (index >= ends_.size()) return;
    Set(index, pathSize, 0);
    Weigh(index, length);
}

void MemberLayout::Weigh(size_t index, uint64_t length) {
    if (unsized_.empty()) unsized_.assign(ends_.size(), kNoWeight);
    unsized_[index] = length;
}

void MemberLayout::Append(uint32_t pathSize, uint64_t compressedSize) {
    ends_.push_back(0);
    sizes_.push_back(0);
    if (!unsized_.empty()) unsized_.push_back(kNoWeight);
    Set(ends_.size() - 1, pathSize, compressedSize);
}

void MemberLayout::AppendUnsized(uint32_t pathSize, uint64_t length) {
    Append(pathSize, 0);
    Weigh(ends_.size() - 1, length);
}

void MemberLayout::Finish(uint64_t archiveSize) {
    uint64_t at = 0;
    for (const uint64_t end : ends_) at += end;
    const uint64_t estimated = at + directory_;
    const uint64_t spare = archiveSize > estimated ? archiveSize - estimated : 0;
    long double extra = 0;
    if (!unsized_.empty()) {
        // The members without a size share the bytes nothing else accounts for, by length
        // (all alike when every length is 0).
        long double weights = 0;
        size_t count = 0;
        for (const uint64_t w : unsized_) {
            if (w == kNoWeight) continue;
            weights += static_cast<long double>(w);
            ++count;
        }
        for (size_t i = 0; i < ends_.size(); ++i) {
            if (unsized_[i] == kNoWeight) continue;
            const long double share = weights > 0 ? static_cast<long double>(unsized_[i]) / weights
                                                  : 1.0L / static_cast<long double>(count);
            sizes_[i] = static_cast<uint64_t>(share * static_cast<long double>(spare));
            ends_[i] += sizes_[i];
        }
    } else if (!ends_.empty()) {
        // What the listing does not show (extra fields, descriptors, a comment) is taken to
        // be the same for every member, half in its header, half in its directory entry.
        extra = static_cast<long double>(spare) / (2.0L * ends_.size());
    }
    at = 0;
    for (uint64_t& end : ends_) {
        at += end;
        end = at;
    }
    for (size_t i = 0; i < ends_.size(); ++i)
        ends_[i] += static_cast<uint64_t>(extra * static_cast<long double>(i + 1));
    dataEnd_ = ends_.empty() ? 0 : ends_.back();
}

size_t MemberLayout::EndedBy(uint64_t offset) const {
    return static_cast<size_t>(std::upper_bound(ends_.begin(), ends_.end(), offset) -
                               ends_.begin());
}

}  // namespace unzip

#include "unzip/test_progress.h"

#include <algorithm>

namespace unzip {

namespace {
constexpr uint64_t kLocalHeader = 30;  // fixed part of a member's local header
constexpr uint64_t kEntry = 46;        // fixed part of a directory entry
constexpr uint64_t kEnd = 22;          // the end-of-directory record
}  // namespace

void TestProgress::Resize(size_t members) {
    ends_.assign(members, 0);
    files_.assign(members, 0);
    directory_ = kEnd;
    dataEnd_ = 0;
    counted_ = 0;
}

void TestProgress::Set(size_t index, uint32_t pathSize, uint64_t compressedSize, bool file) {
    if (index >= ends_.size()) return;
    ends_[index] = kLocalHeader + pathSize + compressedSize;
    files_[index] = file ? 1 : 0;
    directory_ += kEntry + pathSize;
}

void TestProgress::Finish(uint64_t archiveSize) {
    uint64_t at = 0;
    uint32_t files = 0;
    for (size_t i = 0; i < ends_.size(); ++i) {
        at += ends_[i];
        ends_[i] = at;
        files += files_[i];
        files_[i] = files;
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

int TestProgress::FilesBefore(uint64_t offset) {
    if (ends_.empty() || offset > dataEnd_) return counted_;
    const size_t done =
        static_cast<size_t>(std::upper_bound(ends_.begin(), ends_.end(), offset) - ends_.begin());
    if (done > 0) counted_ = std::max(counted_, static_cast<int>(files_[done - 1]));
    return counted_;
}

}  // namespace unzip

/*
 * Estimates how many files a test has passed: Set stores a 0 or 1 per member, Finish turns these
 * into running totals, and FilesBefore looks one up.
 */
#include "unzip/test_progress.h"

#include <algorithm>

namespace unzip {

void TestProgress::Resize(size_t members) {
    layout_.Resize(members);
    files_.assign(members, 0);
    counted_ = 0;
}

void TestProgress::Set(size_t index, uint32_t pathSize, uint64_t compressedSize, bool file) {
    if (index >= files_.size()) return;
    layout_.Set(index, pathSize, compressedSize);
    files_[index] = file ? 1 : 0;
}

void TestProgress::Finish(uint64_t archiveSize) {
    layout_.Finish(archiveSize);
    uint32_t files = 0;
    // Flags 1, 0, 1 become 1, 1, 2; a second pass without new flags would add up the sums.
    for (uint32_t& f : files_) {
        files += f;
        f = files;
    }
}

int TestProgress::FilesBefore(uint64_t offset) {
    if (layout_.Empty() || offset > layout_.DataEnd()) return counted_;
    const size_t done = layout_.EndedBy(offset);
    if (done > 0) counted_ = std::max(counted_, static_cast<int>(files_[done - 1]));
    return counted_;
}

}  // namespace unzip

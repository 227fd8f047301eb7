// The count of a quiet test run, from how far UnZip has read the archive.
#include "unzip/test_progress.h"

#include <gtest/gtest.h>

namespace {

// Three files and a folder; the archive's size is exactly what the estimate assumes, so
// each member's data end where the local headers and data of those before it end.
unzip::TestProgress Progress() {
    unzip::TestProgress p;
    p.Resize(4);
    // Set out of order: the index is the place in the archive.
    p.Set(2, 10, 100, true);  // ends at 47 + 35 + 140 = 222
    p.Set(0, 5, 12, true);    // 30 + 5 + 12 = 47
    p.Set(1, 5, 0, false);    // a folder: 30 + 5 = 35, ends at 82
    p.Set(3, 5, 1000, true);  // ends at 222 + 1035 = 1257
    // Directory: 4 entries of 46 bytes, the paths, the end record.
    p.Finish(1257 + 4 * 46 + 25 + 22);
    return p;
}

}  // namespace

TEST(TestProgress, CountsTheFilesWhoseDataLieBeforeTheOffset) {
    unzip::TestProgress p = Progress();
    EXPECT_EQ(p.Files(), 3);
    const struct {
        uint64_t offset;
        int files;
    } steps[] = {
        {0, 0},   {46, 0},   {47, 1},   {82, 1},   {221, 1},
        {222, 2}, {1256, 2}, {1257, 3}, {1300, 3},  // the directory: no change
        {100, 3},  // UnZip back at the data after reading its directory: never goes back
    };
    for (const auto& s : steps) EXPECT_EQ(p.FilesBefore(s.offset), s.files) << s.offset;
}

TEST(TestProgress, ReadingTheDirectoryBetweenMembersChangesNothing) {
    unzip::TestProgress p = Progress();
    EXPECT_EQ(p.FilesBefore(60), 1);
    EXPECT_EQ(p.FilesBefore(1400), 1);  // past the data: UnZip reads its directory
    EXPECT_EQ(p.FilesBefore(230), 2);
}

TEST(TestProgress, BytesTheListingDoesNotShowAreSharedOut) {
    // Each member with 28 bytes of extra fields in its header and 24 in its directory
    // entry, as Info-ZIP's zip writes them: the count stays within the member being read.
    constexpr uint64_t kMember = 30 + 8 + 28 + 200;
    unzip::TestProgress p;
    p.Resize(100);
    uint64_t size = 22;
    for (size_t i = 0; i < 100; ++i) {
        p.Set(i, 8, 200, true);
        size += kMember + 46 + 8 + 24;
    }
    p.Finish(size);
    for (int k : {1, 50, 98}) EXPECT_EQ(p.FilesBefore(k * kMember), k) << k;
    EXPECT_EQ(p.Files(), 100);
}

TEST(TestProgress, AnEmptyOrUnsizedArchive) {
    unzip::TestProgress none;
    none.Finish(0);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.FilesBefore(100), 0);
    // A size that could not be read: the listing's own estimate.
    unzip::TestProgress unsized;
    unsized.Resize(2);
    unsized.Set(0, 5, 12, true);
    unsized.Set(1, 5, 12, true);
    unsized.Finish(0);
    EXPECT_EQ(unsized.FilesBefore(47), 1);
    EXPECT_EQ(unsized.FilesBefore(94), 2);
}

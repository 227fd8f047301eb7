#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/staging.h"
#include "support/test_support.h"

namespace {

// After a stopped run, the file UnZip was still writing is among the newest of the staging
// folder. The clock of a change moves in steps of a few milliseconds, so files made one
// after another mostly share one time: every file of the latest time must be named, not
// one picked from them, or a half-written file could pass for a finished one.
TEST(StagedFiles, EveryFileOfTheLatestChangeTimeIsNewest) {
    ts::TempDir tmp;
    platform::StagedDestination staged;
    ASSERT_EQ(staged.Open(tmp.path()), 0);
    ASSERT_EQ(staged.BeginRun(), 0);
    const int fd = staged.StagingFd();
    ASSERT_EQ(mkdirat(fd, "sub", 0700), 0);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back((i % 2 ? "sub/f" : "f") + std::to_string(i));
    for (const std::string& name : names) {
        const int file = openat(fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(file, 0);
        ASSERT_EQ(write(file, "x", 1), 1);
        close(file);
    }
    ASSERT_EQ(symlinkat("f0", fd, "link"), 0);  // not a regular file: never counted

    struct timespec latest {};
    std::vector<std::string> expected;
    for (const std::string& name : names) {
        struct stat st {};
        ASSERT_EQ(fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW), 0);
        const bool later =
            st.st_ctim.tv_sec > latest.tv_sec ||
            (st.st_ctim.tv_sec == latest.tv_sec && st.st_ctim.tv_nsec > latest.tv_nsec);
        if (later) expected.clear(), latest = st.st_ctim;
        if (later || (st.st_ctim.tv_sec == latest.tv_sec && st.st_ctim.tv_nsec == latest.tv_nsec))
            expected.push_back(name);
    }

    platform::StagedDestination::StagedFiles found = staged.FilesOfRun();
    EXPECT_EQ(found.count, names.size());
    std::sort(found.newest.begin(), found.newest.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found.newest, expected);
    EXPECT_NE(std::find(found.newest.begin(), found.newest.end(), names.back()),
              found.newest.end());
}

}  // namespace

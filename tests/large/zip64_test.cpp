// An archive past 4 GiB with a member past 4 GiB, made by zip from a sparse file: the
// window lists its exact 64-bit sizes in both listings and the totals, Test finds it
// sound, and Extract writes every byte, after a free-space check that counts the sizes
// in 64 bits. It writes about 8.6 GB, so it carries the label "large".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "engine/extract_job.h"
#include "mainwin/client_window.h"
#include "mainwin/command.h"
#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "platform/free_space.h"
#include "state/program.h"
#include "support/test_support.h"
#include "unzip/entry_record.h"

namespace {

// Past 2^32 by a MiB, so any size cut to 32 bits reads as 1 MiB.
constexpr uint64_t kHugeSize = (uint64_t{1} << 32) + (1 << 20);
constexpr char kAfter[] = "the member after the 4 GiB mark";

class Zip64 : public ts::WindowTest {
  protected:
    uint64_t FreeBytes(const std::string& folder) const {
        struct statvfs s {};
        if (statvfs(folder.c_str(), &s) != 0) return 0;
        return static_cast<uint64_t>(s.f_bavail) * s.f_frsize;
    }
    const unzip::EntryRecord* Find(const std::vector<unzip::EntryRecord>& records,
                                   const std::string& path) {
        for (const auto& r : records)
            if (r.MemberPath() == path) return &r;
        return nullptr;
    }
    void RemoveTree(const std::string& path) { ts::Shell("rm -rf " + ts::ShellQuote(path)); }
};

}  // namespace

TEST_F(Zip64, SizesPast4GiBAreListedTestedAndExtractedExactly) {
    // The archive and one extraction of it, with room to spare.
    const uint64_t needed = 2 * kHugeSize + (uint64_t{512} << 20);
    if (FreeBytes(tmp.path()) < needed)
        GTEST_SKIP() << "needs " << needed << " bytes free under " << tmp.path() << ", has "
                     << FreeBytes(tmp.path());
    const std::string src = tmp / "src";
    const std::string archive = tmp / "big.zip";
    ts::MakeDirs(src);
    ts::WriteFile(src + "/after.txt", kAfter);
    ASSERT_EQ(ts::Shell("truncate -s " + std::to_string(kHugeSize) + " " +
                        ts::ShellQuote(src + "/huge.bin")),
              0);
    // Stored: the archive itself passes 4 GiB, and the small member's header lies past it.
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(src) + " && zip -q -0 " + ts::ShellQuote(archive) +
                        " huge.bin after.txt"),
              0);
    RemoveTree(src);
    struct stat made {};
    ASSERT_EQ(stat(archive.c_str(), &made), 0);
    ASSERT_GT(static_cast<uint64_t>(made.st_size), kHugeSize);

    const std::string grouped = "4,296,015,872";  // kHugeSize
    const std::string total = "4,296,015,903";    // with the 31 bytes after it
    for (int mode : {1, 0}) {                     // the short listing, then the verbose one
        SCOPED_TRACE(mode);
        settings.ListingMode = mode;
        List(archive);
        const auto records = mainwin::AllRecords(Container());
        const unzip::EntryRecord* huge = Find(records, "huge.bin");
        const unzip::EntryRecord* after = Find(records, "after.txt");
        ASSERT_NE(huge, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(huge->length, kHugeSize);
        EXPECT_EQ(huge->Text(unzip::Column::Length), grouped);
        EXPECT_EQ(after->length, sizeof kAfter - 1);
        if (mode == 0) {
            EXPECT_EQ(huge->size, kHugeSize);
            EXPECT_EQ(huge->Text(unzip::Column::Size), grouped);
            EXPECT_EQ(huge->Text(unzip::Column::Method), "Stored");
        }
        EXPECT_EQ(StatusText(), "  2 files, " + total + " bytes uncompressed, " + total +
                                    " bytes compressed:  0.0%");
    }
    EXPECT_TRUE(rec.Boxes().empty());

    Client()->PrepareMenu();
    Client()->Command(mainwin::Command::Test);
    ASSERT_TRUE(WaitIdle(300000));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, "\nNo errors detected in 2 files\n ");
    rec.Clear();

    const std::string dest = tmp / "out";
    ts::MakeDirs(dest);
    Archive().ExtractTarget = dest + "/";
    {
        // A file system with room for the 32-bit remainder of the sizes but not for them.
        platform::FreeSpaceProbeScope probe([](const std::string&) {
            return platform::FreeSpace{kHugeSize - (1 << 20), "/small"};
        });
        ASSERT_TRUE(Jobs().StartExtraction(false));
        ASSERT_TRUE(WaitIdle());
    }
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_NE(rec.Boxes()[0].text.find("it needs 4.3 GB, 4.3 GB free on /small"), std::string::npos)
        << rec.Boxes()[0].text;
    EXPECT_EQ(ts::Shell("test -z \"$(ls -A " + ts::ShellQuote(dest) + ")\""), 0);
    rec.Clear();

    ASSERT_TRUE(Jobs().StartExtraction(false));
    ASSERT_TRUE(WaitIdle(300000));
    struct stat out {};
    const bool written = stat((dest + "/huge.bin").c_str(), &out) == 0;
    const uint64_t outSize = written ? static_cast<uint64_t>(out.st_size) : 0;
    const std::string afterText = ts::ReadFile(dest + "/after.txt");
    RemoveTree(dest);  // 4 GiB of disk, given back at once
    EXPECT_TRUE(written);
    EXPECT_EQ(outSize, kHugeSize);
    EXPECT_EQ(afterText, kAfter);
    EXPECT_EQ(StatusText(), engine::ExtractedCountText(2, dest + "/"));
    for (const std::string& text : BoxTexts()) ADD_FAILURE() << "a box: " << text;
}

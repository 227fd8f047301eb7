#include "unzip/runner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files.h"
#include "shell/app_state.h"
#include "support/test_support.h"
#include "unzip/dialect.h"

using platform::EventKind;

namespace {

// Sets PATH for one test and puts the old value back.
class PathGuard {
  public:
    explicit PathGuard(const std::string& value)
        : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", value.c_str(), 1);
    }
    ~PathGuard() { setenv("PATH", old_.c_str(), 1); }

  private:
    std::string old_;
};

class Runner : public ts::AppTest {
  protected:
    std::string ListFile() const { return shell::App.WorkDir + "unzip.lst"; }
};

// Bytes that no line splitting or text handling leaves alone: every byte value, no pattern.
std::string BinaryContent(size_t size) {
    std::string s(size, '\0');
    uint32_t x = 12345;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

}  // namespace

TEST_F(Runner, CaptureLargerThanOneReadBlockIsByteForByte) {
    const std::string content = BinaryContent(300 * 1024 + 17);
    const std::string archive = tmp / "big.zip";
    ts::MakeZip(archive, tmp / "src", {{"big.bin", content}});
    const unzip::RunResult r =
        unzip::UnzipRun(nullptr, {"-p", archive, "big.bin"}, ListFile(), {"2", "2"});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.waited);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.termCode, 0u);
    const std::string got = ts::ReadFile(ListFile());
    EXPECT_EQ(got.size(), content.size());
    EXPECT_TRUE(got == content);
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(Runner, ChildWritingNothingLeavesAnEmptyListFile) {
    const std::string archive = tmp / "plain.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    ts::WriteFile(ListFile(), "left from an earlier run\n");
    const unzip::RunResult r = unzip::UnzipRun(nullptr, {"-zqq", archive}, ListFile(), {"1", "1"});
    EXPECT_TRUE(r.waited);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_TRUE(platform::IsRegularFile(ListFile()));
    EXPECT_EQ(ts::ReadFile(ListFile()), "");
}

TEST_F(Runner, UnzipThatCannotStartIsReportedAndLeavesAnEmptyListFile) {
    ts::MakeDirs(tmp / "empty-bin");
    ts::WriteFile(ListFile(), "old");
    unzip::RunResult r;
    {
        PathGuard path(tmp / "empty-bin");
        r = unzip::UnzipRun(nullptr, {"-lqq", tmp / "x.zip"}, ListFile(), {"5", "2"});
    }
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.waited);
    const auto events = rec.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::Box);
    EXPECT_EQ(events[0].caption, "Corvane");
    EXPECT_EQ(events[0].text, shell::Format("\nDosExecPgm 5: rc = %u\n ", ENOENT));
    EXPECT_EQ(events[0].style, 0x4040u);
    EXPECT_TRUE(platform::IsRegularFile(ListFile()));
    EXPECT_EQ(ts::ReadFile(ListFile()), "");
}

TEST_F(Runner, ProbeOfANonZipShowsTheFallbackWithToneAndAlarm) {
    const std::string archive = tmp / "not a zip.zip";
    ts::WriteFile(archive, "this is plain text, no archive at all\n");
    EXPECT_FALSE(unzip::ProbeArchive(archive));
    const auto events = rec.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, EventKind::Beep);
    EXPECT_EQ(events[0].text, "1750,100");
    EXPECT_EQ(events[1].kind, EventKind::Alarm);
    EXPECT_EQ(events[2].kind, EventKind::Box);
    EXPECT_EQ(events[2].caption, "Corvane");
    EXPECT_EQ(events[2].style, 0x4000u);
    EXPECT_EQ(events[2].text,
              "UnZip Error: \nUnknown error: Error code = 9\n\nZip File:\n\"" + archive + "\"\n\n");
}

TEST_F(Runner, PathsWithBlanksArriveAsOneArgument) {
    const std::string archive = tmp / "two  blanks dir" + "/a  b c.zip";
    ts::MakeDirs(tmp / "two  blanks dir");
    ts::MakeZip(archive, tmp / "src", {{"m e.txt", "x"}});
    EXPECT_TRUE(unzip::ProbeArchive(archive));
    EXPECT_TRUE(rec.Events().empty());
    // The member argument with blanks, too: exactly its bytes come back.
    const unzip::RunResult r =
        unzip::UnzipRun(nullptr, {"-p", archive, "m e.txt"}, ListFile(), {"2", "2"});
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ts::ReadFile(ListFile()), "x");
}

TEST_F(Runner, ListFileIsNeverWrittenThroughASymlink) {
    const std::string archive = tmp / "plain.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "secret-overwrite"}});
    const std::string victim = tmp / "victim.txt";
    ts::WriteFile(victim, "precious");
    ASSERT_EQ(platform::MakeSymlink(victim, ListFile()), 0);
    unzip::UnzipRun(nullptr, {"-p", archive, "a.txt"}, ListFile(), {"2", "2"});
    EXPECT_EQ(ts::ReadFile(victim), "precious");
    EXPECT_TRUE(platform::IsSymlink(ListFile()));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, shell::Format("\nDosOpen 2: rc = %u\n ", ELOOP));
    EXPECT_EQ(rec.Boxes()[0].style, 0x4040u);
}

TEST_F(Runner, DialectRewritesWholeLinesCutByReadsAndALastLineWithoutLineFeed) {
    // The child prints listing lines (long ones, so read ends fall inside lines), the
    // last one without a line feed.
    std::string printed, want;
    for (int i = 0; i < 1200; ++i) {
        const std::string path = "dir " + std::to_string(i) + "/" + std::string(150 + i % 37, 'n') +
                                 ":" + std::to_string(i) + ".txt";
        const std::string line =
            "     " + std::to_string(1000 + i) + "  2026-12-22 10:30   " + path;
        printed += line + (i < 1199 ? "\n" : "");
        want += "     " + std::to_string(1000 + i) + " 0 0 12-22-26 10:30   " + path +
                (i < 1199 ? "\n" : "");
    }
    ASSERT_GT(printed.size(), 3u * 65536u);
    const std::string archive = tmp / "lines.zip";
    ts::MakeZip(archive, tmp / "src", {{"lines.txt", printed}});
    unzip::UnzipRun(nullptr, {"-p", archive, "lines.txt"}, ListFile(), {"5", "2"},
                    unzip::LineDialect::ShortListing);
    const std::string got = ts::ReadFile(ListFile());
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want);
    EXPECT_TRUE(rec.Boxes().empty());
}

/*
 * Runs the path helpers over tables of literal inputs and expected results, then tries those that
 * touch the disk inside a temporary folder. StripTrailingSeparators, AppendSeparator, TrimBlanks
 * and GroupDigits change their argument in place, so their tests copy each row into a fresh string
 * first. The splitting and numbering helpers return new strings and are compared directly. The
 * last test covers digit grouping, for numbers and for digits already held as text.
 */
#include "util/paths.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_support.h"
#include "util/numbers.h"

using namespace util;

TEST(Paths, StripTrailingSeparatorsNeverEmptiesAPath) {
    // A path of separators alone keeps one of them, so "///" becomes "/" and still names the root,
    // while an empty path stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp///", "/tmp"}, {"/", "/"}, {"///", "/"}, {"", ""}, {"/a/b", "/a/b"}, {"a/", "a"},
    };
    for (const auto& [in, want] : cases) {
        std::string s = in;
        StripTrailingSeparators(s);
        EXPECT_EQ(s, want) << "for \"" << in << "\"";
    }
}

TEST(Paths, AppendSeparatorOnlyWhenItFits) {
    // The size counts the terminating NUL: "/tmp" with a separator is 5 characters and needs 6
    // bytes, so size 5 leaves it alone and size 6 extends it. An empty path gets no separator,
    // which would turn it into the root.
    struct Case {
        std::string in;
        size_t size;
        std::string want;
    } cases[] = {
        {"/tmp", 260, "/tmp/"}, {"/tmp/", 260, "/tmp/"}, {"/tmp", 5, "/tmp"},
        {"/tmp", 6, "/tmp/"},   {"", 260, ""},           {"/", 260, "/"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        AppendSeparator(s, c.size);
        EXPECT_EQ(s, c.want) << c.in << " size " << c.size;
    }
}

TEST(Paths, SplittingKeepsDotsOfFoldersInTheFolder) {
    // Only '/' splits a path, and the folder keeps it, so folder plus file name gives the path
    // back. Backslash and colon are ordinary characters of a name. The base name loses what
    // follows the last dot of the file name, never a dot in the folder.
    struct Case {
        std::string path, folder, fileName, baseName;
    } cases[] = {
        {"/a/A.B.ZIP", "/a/", "A.B.ZIP", "A.B"},
        {"/ZIP.D/README", "/ZIP.D/", "README", "README"},
        {"A.ZIP", "", "A.ZIP", "A"},
        {"dir/sub/f.txt", "dir/sub/", "f.txt", "f"},
        {"docs/", "docs/", "", ""},
        {"/", "/", "", ""},
        {"back\\slash.txt", "", "back\\slash.txt", "back\\slash"},
        {"10:30 notes.txt", "", "10:30 notes.txt", "10:30 notes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(PathFileName(c.path), c.fileName) << c.path;
        EXPECT_EQ(PathBaseName(c.path), c.baseName) << c.path;
    }
    std::string longName(400, 'n');
    EXPECT_EQ(PathFileName("/x/" + longName + ".zip"), longName + ".zip");  // never cut
}

TEST(Paths, FolderAndFileTestsWantFullPaths) {
    // The relative names and the empty string are expected to fail both tests; trailing separators
    // on a full path do no harm.
    ts::TempDir tmp;
    ts::WriteFile(tmp / "file.zip", "x");
    EXPECT_TRUE(DirectoryExists(tmp.path()));
    EXPECT_TRUE(DirectoryExists(tmp.path() + "///"));
    EXPECT_TRUE(DirectoryExists("/"));
    EXPECT_FALSE(DirectoryExists(tmp / "file.zip"));
    EXPECT_FALSE(DirectoryExists("tmp"));
    EXPECT_FALSE(DirectoryExists(""));
    EXPECT_TRUE(FileExists(tmp / "file.zip"));
    EXPECT_FALSE(FileExists(tmp.path()));
    EXPECT_FALSE(FileExists("file.zip"));
    EXPECT_FALSE(FileExists(tmp / "missing.zip"));
    EXPECT_FALSE(FileExists(""));
}

TEST(Paths, NumberedNamesKeepTheExtension) {
    // The number goes before the last dot only, giving "a.tar (2).gz". A folder has no extension,
    // and a leading dot does not start one, so there the number goes at the end. Number 1 leaves
    // the name as it is.
    struct Case {
        std::string name;
        int n;
        bool folder;
        std::string want;
    } cases[] = {
        {"only.txt", 2, false, "only (2).txt"},  {"proj", 2, true, "proj (2)"},
        {"report.v2", 3, true, "report.v2 (3)"}, {"a.tar.gz", 2, false, "a.tar (2).gz"},
        {".profile", 2, false, ".profile (2)"},  {"data", 10, false, "data (10)"},
        {"only.txt", 1, false, "only.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberedName(c.name, c.n, c.folder), c.want) << c.name;
}

TEST(Paths, MovingToAFreeNameNeverReplaces) {
    ts::TempDir tmp;
    platform::MakeDirectory(tmp / "to");
    ts::WriteFile(tmp / "to/only.txt", "old");
    platform::MakeSymlink(tmp / "nowhere", tmp / "to/only (2).txt");  // a dangling link is taken
    ts::WriteFile(tmp / "only.txt", "new");
    std::string placed;
    // The wanted name is held by a file and "(2)" by the link, so the first free name is "(3)".
    ASSERT_EQ(MoveToFreeName(platform::kWorkingFolder, tmp / "only.txt", platform::kWorkingFolder,
                             tmp / "to/only.txt", false, placed),
              0);
    EXPECT_EQ(placed, tmp / "to/only (3).txt");
    EXPECT_EQ(ts::ReadFile(tmp / "to/only.txt"), "old");
    EXPECT_EQ(ts::ReadFile(tmp / "to/only (3).txt"), "new");
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(platform::IsRegularFile(tmp / "nowhere"));
    // Nothing to move: the system's reason, and nothing placed.
    placed.clear();
    EXPECT_EQ(MoveToFreeName(platform::kWorkingFolder, tmp / "gone", platform::kWorkingFolder,
                             tmp / "to/gone", false, placed),
              ENOENT);
    EXPECT_TRUE(placed.empty());
}

TEST(Paths, TrimBlanksAndTheRoot) {
    // Spaces and line ends are trimmed, tabs are kept, and a text of blanks alone becomes empty.
    const std::pair<std::string, std::string> trims[] = {
        {"  name \r\n", "name"}, {"    ", ""}, {"", ""}, {"\tname\t", "\tname\t"}, {" a b ", "a b"},
    };
    for (const auto& [in, want] : trims) {
        std::string s = in;
        TrimBlanks(s);
        EXPECT_EQ(s, want);
    }
    EXPECT_EQ(BootDriveRoot(), "/");
}

TEST(Numbers, CommasEveryThreeDigitsFromTheRight) {
    // The rows sit on both sides of the first comma and end at the largest 32-bit value.
    const std::pair<uint32_t, std::string> counts[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {4294967295u, "4,294,967,295"},
    };
    for (const auto& [v, want] : counts) EXPECT_EQ(FormatCount(v), want);
    const std::pair<std::string, std::string> texts[] = {
        {"", ""}, {"12", "12"}, {"1234", "1,234"}, {"123456", "123,456"}, {"12345", "12,345"},
    };
    for (const auto& [in, want] : texts) {
        std::string s = in;
        EXPECT_EQ(GroupDigits(s), want);
    }
}

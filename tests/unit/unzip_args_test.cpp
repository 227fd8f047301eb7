/*
 * Pins down how archive paths and member names become unzip arguments. Most cases compare a
 * returned string or list with a fixed one and touch no file. The fixture test writes an archive
 * whose name holds a wildcard and follows the link that stands in for it until the links are
 * removed. Member names and archive paths take different routes: a member is escaped with
 * backslashes, an archive path is replaced by another path.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "state/program.h"
#include "support/test_support.h"
#include "unzip/archive_link.h"
#include "unzip/args.h"

using unzip::Args;

TEST(UnzipArgs, EscapeMemberMatchesExactlyThatMember) {
    const std::pair<std::string, std::string> cases[] = {
        {"a.txt", "a.txt"},
        {"p[1].txt", "p\\[1\\].txt"},
        {"*.txt", "\\*.txt"},
        {"what?.txt", "what\\?.txt"},
        {"back\\slash", "back\\\\slash"},
        {"-d", "\\-d"},
        {"a-b/-c", "a-b/-c"},  // only a leading dash
        {"10:30 notes.txt", "10:30 notes.txt"},
        {"", ""},
        {"[*?]", "\\[\\*\\?\\]"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(unzip::EscapeMember(in), want) << in;
}

TEST(UnzipArgs, ArgumentListsPerCallSite) {
    // Blanks in both folder and file name show that a path stays one list element, with no quoting
    // added.
    const std::string a = "/x y/arch ive.zip";
    EXPECT_EQ(unzip::ListingArgs(1, a), (Args{"-lqq", a}));
    EXPECT_EQ(unzip::ListingArgs(7, a), (Args{"-lqq", a}));
    EXPECT_EQ(unzip::ListingArgs(0, a), (Args{"-lvqq", a}));
    EXPECT_EQ(unzip::HeaderArgs(a), (Args{"-Zt", a}));
    EXPECT_EQ(unzip::CommentArgs(a), (Args{"-zqq", a}));
    EXPECT_EQ(unzip::ZipinfoMemberArgs(a, "d/p[1].txt"), (Args{"-Zl", a, "d/p\\[1\\].txt"}));
    EXPECT_EQ(unzip::ViewArgs(a, "*.txt", "/w/"), (Args{"-ojqq", a, "\\*.txt", "-d", "/w/"}));
}

class UnzipArchiveArgs : public ts::AppTest {};

TEST_F(UnzipArchiveArgs, WildcardArchivePathsGoThroughALinkToThatArchive) {
    // Read as a pattern, "a[1].zip" would match a1.zip and not the file itself.
    const std::string archive = tmp / "a[1].zip";
    ts::WriteFile(archive, "PK");
    const Args args = unzip::ListingArgs(1, archive);
    ASSERT_EQ(args.size(), 2u);
    const std::string& arg = args[1];
    EXPECT_NE(arg, archive);
    EXPECT_EQ(arg.find_first_of("*?["), std::string::npos) << arg;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(arg.rfind(paths.WorkDir, 0), 0u) << arg;
    EXPECT_TRUE(platform::IsSymlink(arg));
    EXPECT_EQ(ts::ReadFile(arg), "PK");
    // The same path for every call site of one archive, and plain paths unchanged.
    EXPECT_EQ(unzip::HeaderArgs(archive)[1], arg);
    // No a1.zip was written, so a path without wildcards comes back as given even when nothing is
    // there.
    EXPECT_EQ(unzip::HeaderArgs(tmp / "a1.zip")[1], tmp / "a1.zip");
    unzip::RemoveArchiveLinks();
    EXPECT_FALSE(platform::IsSymlink(arg));
}

TEST(UnzipArgs, AControlCharacterListedInCaretFormIsThatCharacterAgain) {
    const std::pair<std::string, std::string> escaped[] = {
        {"tab^Iname.txt", "tab\tname.txt"},
        {"^Aa^_b",
         "\x01"
         "a\x1f"
         "b"},
        {"esc^[x", "esc\x1bx"},  // '[' of "^[" is the letter, not a wildcard
        {"^I-d", "\t-d"},
        {"^@x", "^@x"},  // no NUL in a name: a caret and '@'
        {"a^b^", "a^b^"},
        {"^?.txt", "^\\?.txt"},  // DEL is listed as itself
        {" lead.txt", " lead.txt"},
        {"trail.txt ", "trail.txt "},
    };
    // The caret form is undone before a leading dash is looked for: "^I-d" starts with a tab, so
    // its dash gets no backslash.
    for (const auto& [in, want] : escaped) EXPECT_EQ(unzip::EscapeMember(in), want) << in;
    EXPECT_EQ(unzip::ViewArgs("/a.zip", "d/tab^I.txt", "/w/"),
              (Args{"-ojqq", "/a.zip", "d/tab\t.txt", "-d", "/w/"}));
}

TEST(UnzipArgs, TheCopysNameLacksTheControlCharactersUnzipLeavesOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"d/tab^Iname.txt", "tabname.txt"}, {"del\x7f.txt", "del.txt"},
        {"ff\xff.txt", "ff.txt"},           {"caf\xe9 \x85.txt", "caf\xe9 \x85.txt"},
        {" lead.txt", " lead.txt"},         {"a b/trail.txt ", "trail.txt "},
        {"p[1]^.txt", "p[1]^.txt"},
    };
    // Folders are cut off and no wildcard is escaped, because the result is a name on disk and not
    // a pattern.
    for (const auto& [in, want] : cases) EXPECT_EQ(unzip::CopyFileName(in), want) << in;
}

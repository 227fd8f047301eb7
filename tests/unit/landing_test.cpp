/*
 * Checks where the contents of an archive end up in the target folder: as they are, inside a new
 * folder named after the archive, or under a numbered name when the plain one is taken. The
 * decision works from the member list, the archive name and the mode, and asks a callback whether
 * a name exists, so a set of strings stands for the folder and nothing is written to disk. One
 * test decides single archives, another feeds each result back into the set, and the last covers
 * how the folder name is derived.
 */
#include "engine/landing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using engine::Subfolder;

namespace {

// "name/" for a folder, "name" for a file: how a case reads its expected items.
std::vector<std::string> Shown(const engine::Landing& landing) {
    // The slash makes an item's kind part of the comparison, so "proj" as a file and "proj/" as a
    // folder do not pass for each other.
    std::vector<std::string> out;
    for (const engine::LandingItem& item : landing.items)
        out.push_back(item.name + (item.folder ? "/" : ""));
    return out;
}

}  // namespace

TEST(Landing, OneRuleFromTheListing) {
    using Names = std::vector<std::string>;
    const struct {
        const char* what;
        // Paths as an archive lists them. Only the first part counts for landing: "proj/a.txt" and
        // "proj/sub/b" are one item, "proj/", even without an entry for the folder itself. The
        // parts must be equal, not just begin alike, so "proj" and "proj2/a" are two items.
        Names members;
        std::string archive;
        // Auto makes a new folder when there is more than one top-level item, Always does so even
        // for one, and Never leaves the items side by side.
        Subfolder mode;
        Names taken;  // names already in the target folder
        // True when the items go into a folder named after the archive; a single folder that comes
        // from the archive itself does not count as new.
        bool newFolder;
        // Numbers start at 2 and skip names that are taken: with "proj" and "proj (2)" present the
        // result is "proj (3)/". For a file the number goes before the extension, as in "only
        // (2).txt". A member listed twice lands once.
        Names lands;
    } cases[] = {
        {"one folder with its own entry",
         {"proj/", "proj/a.txt", "proj/sub/", "proj/sub/b"},
         "proj.zip",
         Subfolder::Auto,
         {},
         false,
         {"proj/"}},
        {"one folder without its own entry",
         {"proj/a.txt", "proj/sub/b"},
         "x.zip",
         Subfolder::Auto,
         {},
         false,
         {"proj/"}},
        {"a folder entry alone", {"empty/"}, "x.zip", Subfolder::Auto, {}, false, {"empty/"}},
        {"one file", {"only.txt"}, "x.zip", Subfolder::Auto, {}, false, {"only.txt"}},
        {"leading slash and dot go",
         {"/proj/a", "./proj/b"},
         "x.zip",
         Subfolder::Auto,
         {},
         false,
         {"proj/"}},
        {"many top-level items",
         {"a.txt", "b/", "b/c"},
         "report.v2.zip",
         Subfolder::Auto,
         {},
         true,
         {"report.v2/"}},
        {"a file beside a folder of the same start",
         {"proj", "proj2/a"},
         "p.zip",
         Subfolder::Auto,
         {},
         true,
         {"p/"}},
        {"upper-case and dotted names",
         {"A.TXT", "B.TXT"},
         "PHOTOS.2024.ZIP",
         Subfolder::Auto,
         {},
         true,
         {"PHOTOS.2024/"}},
        {"a dot file archive keeps its name",
         {"a", "b"},
         ".zip",
         Subfolder::Auto,
         {},
         true,
         {".zip/"}},
        {"no extension: the archive's own name is taken",
         {"a", "b"},
         "data",
         Subfolder::Auto,
         {"data"},
         true,
         {"data (2)/"}},
        {"existing folder",
         {"proj/a"},
         "proj.zip",
         Subfolder::Auto,
         {"proj", "proj (2)"},
         false,
         {"proj (3)/"}},
        {"existing file keeps its extension last",
         {"only.txt"},
         "o.zip",
         Subfolder::Auto,
         {"only.txt"},
         false,
         {"only (2).txt"}},
        {"existing new folder",
         {"a", "b"},
         "set.zip",
         Subfolder::Auto,
         {"set"},
         true,
         {"set (2)/"}},
        {"a file in the way of a folder",
         {"proj/a"},
         "x.zip",
         Subfolder::Auto,
         {"proj"},
         false,
         {"proj (2)/"}},
        {"always: a folder for one item",
         {"proj/a"},
         "proj.zip",
         Subfolder::Always,
         {"proj"},
         true,
         {"proj (2)/"}},
        {"always: a folder for one file",
         {"only.txt"},
         "o.zip",
         Subfolder::Always,
         {},
         true,
         {"o/"}},
        {"never: each item in place",
         {"a.txt", "b/", "b/c", "a.txt"},
         "x.zip",
         Subfolder::Never,
         {"a.txt"},
         false,
         {"a (2).txt", "b/"}},
        {"never: one item", {"proj/a"}, "x.zip", Subfolder::Never, {}, false, {"proj/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::set<std::string> taken(c.taken.begin(), c.taken.end());
        // The views point into the strings of c.members, which outlive the call.
        const std::vector<std::string_view> members(c.members.begin(), c.members.end());
        // The callback gets names without a slash, so a file called "proj" blocks a folder of that
        // name just as another folder would.
        const engine::Landing got = engine::DecideLanding(
            members, c.archive, c.mode, [&](const std::string& n) { return taken.count(n) > 0; });
        EXPECT_EQ(got.newFolder, c.newFolder);
        EXPECT_EQ(Shown(got), c.lands);
    }
}

TEST(Landing, ArchivesOneAfterAnotherIntoOneFolder) {
    // Each archive is decided against what the ones before it left: three archives of the
    // same top folder, and one of many items named after it.
    std::set<std::string> folder = {"proj"};
    const std::vector<std::string_view> proj = {"proj/", "proj/a"};
    const std::vector<std::string_view> many = {"x", "y"};
    const struct {
        // A reference, so the lists above must stay alive while the steps run; two rows share each
        // list.
        const std::vector<std::string_view>& members;
        std::string archive;
        std::string lands;
    } steps[] = {
        {proj, "proj.zip", "proj (2)"},
        {proj, "copy.zip", "proj (3)"},
        {many, "proj (4).zip", "proj (4)"},
        {many, "proj (4).zip", "proj (4) (2)"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.archive);
        const engine::Landing got =
            engine::DecideLanding(s.members, s.archive, Subfolder::Auto,
                                  [&](const std::string& n) { return folder.count(n) > 0; });
        // front() on an empty list would be undefined, so the test stops here unless there is
        // exactly one item.
        ASSERT_EQ(got.items.size(), 1u);
        EXPECT_EQ(got.items.front().name, s.lands);
        // Makes this step's result visible to the next one. The set starts with "proj", so the
        // first two steps take "proj (2)" and "proj (3)". "proj (4)" is then still free for the
        // third, and the fourth appends to that whole name, giving "proj (4) (2)" rather than
        // counting on to 5.
        folder.insert(got.items.front().name);
    }
}

TEST(Landing, FolderNames) {
    // Only the last extension goes, whatever its case. A name that is nothing but a dot and
    // letters keeps them, since ".zip" would otherwise leave an empty folder name, and a bare dot
    // at the end is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"report.v2.zip", "report.v2"}, {"photos.ZIP", "photos"}, {"data", "data"},
        {".hidden.zip", ".hidden"},     {".zip", ".zip"},         {"a.", "a"},
    };
    for (const auto& [archive, folder] : cases) EXPECT_EQ(engine::FolderNameOf(archive), folder);
}

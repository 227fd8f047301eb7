/*
 * Checks the text side of desktop integration: the mimeapps.list entry that names default
 * programs, and the desktop entry that describes this one. A stored list is split by HandleList,
 * reordered by PutFirst and joined again by HandleValue, and WithMimeAppsValue puts a value into
 * the file's text without disturbing the rest. For the desktop entry, ProgramEntry fills the
 * fields, DesktopEntryText writes them, and ExecArgument and EntryString do the quoting. The tests
 * work on strings in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/desktop.h"
#include "filetype/zip_types.h"
#include "options/association.h"
#include "options/desktop_object.h"

namespace {
constexpr char kSection[] = "Default Applications";
}

// A handler already in the list is moved to the front, not added a second time, and the others
// keep their order. Empty items and blanks around names disappear: " ;a.desktop;;b.desktop ;"
// holds just two handlers.
TEST(MimeApps, PutFirstKeepsTheOthersInOrder) {
    using V = std::vector<std::string>;
    const struct {
        std::string value;
        V want;
    } cases[] = {
        {"a.desktop;b.desktop;", {"corvane.desktop", "a.desktop", "b.desktop"}},
        {"a.desktop;corvane.desktop;b.desktop", {"corvane.desktop", "a.desktop", "b.desktop"}},
        {"corvane.desktop;a.desktop;", {"corvane.desktop", "a.desktop"}},
        {"", {"corvane.desktop"}},
        {" ;a.desktop;;b.desktop ;", {"corvane.desktop", "a.desktop", "b.desktop"}},
        {"a;b;c;corvane.desktop", {"corvane.desktop", "a", "b", "c"}},
    };
    for (const auto& c : cases) {
        V handles = options::HandleList(c.value);
        options::PutFirst(handles, "corvane.desktop");
        EXPECT_EQ(handles, c.want) << c.value;
    }
    // By default the semicolon ends every item, the last one too; with false it only separates
    // them.
    EXPECT_EQ(options::HandleValue({"x", "y"}), "x;y;");
    EXPECT_EQ(options::HandleValue({"x", "y"}, false), "x;y");
}

// The file belongs to the user and other programs, so comments, other sections, odd bytes and CRLF
// endings must come back unchanged. A replaced key stays on its line but loses the blanks around
// its equals sign. A new key goes right after the section's last key, ahead of a trailing comment,
// and a missing newline is supplied first so that two lines do not run together.
TEST(MimeApps, ReplacingOneEntryKeepsEveryOtherLine) {
    const struct {
        const char* what;
        std::string before, after;
    } cases[] = {
        {"key replaced in place",
         "# mine\n[Added Associations]\napplication/zip=x.desktop;\n\n[Default Applications]\n"
         "text/plain=ed.desktop;\napplication/zip = a.desktop;\nimage/png=v.desktop;\n",
         "# mine\n[Added Associations]\napplication/zip=x.desktop;\n\n[Default Applications]\n"
         "text/plain=ed.desktop;\napplication/zip=NEW\nimage/png=v.desktop;\n"},
        {"key added after the section's last key",
         "[Default Applications]\ntext/plain=ed.desktop;\n# trailing comment\n\n[Other]\nk=v",
         "[Default Applications]\ntext/plain=ed.desktop;\napplication/zip=NEW\n"
         "# trailing comment\n\n[Other]\nk=v"},
        {"section added, no trailing newline", "[Added Associations]\nimage/png=v.desktop;",
         "[Added Associations]\nimage/png=v.desktop;\n\n[Default Applications]\n"
         "application/zip=NEW\n"},
        {"empty file", "", "[Default Applications]\napplication/zip=NEW\n"},
        {"section last without newline", "[Default Applications]\nx/y=z",
         "[Default Applications]\nx/y=z\napplication/zip=NEW\n"},
        {"CRLF lines and odd bytes kept", "\xff\xfe junk\r\n[Default Applications]\r\n",
         "\xff\xfe junk\r\n[Default Applications]\r\napplication/zip=NEW\n"},
    };
    for (const auto& c : cases) {
        const std::string out =
            desktop::WithMimeAppsValue(c.before, kSection, "application/zip", "NEW");
        EXPECT_EQ(out, c.after) << c.what;
        // Reading the result back shows that writer and reader agree on where the entry is.
        EXPECT_EQ(desktop::MimeAppsValue(out, kSection, "application/zip"), "NEW") << c.what;
    }
    // Only the entry of [Default Applications] is read, not the same key elsewhere.
    EXPECT_FALSE(desktop::MimeAppsValue("[Added Associations]\napplication/zip=a;\n", kSection,
                                        "application/zip"));
    // A commented-out key does not count as the entry, and the value comes back whole, with its
    // final semicolon.
    EXPECT_EQ(desktop::MimeAppsValue("[Default Applications]\n# application/zip=no\n"
                                     "application/zip=a;b;\n",
                                     kSection, "application/zip"),
              "a;b;");
}

TEST(DesktopEntry, TheProgramsEntryAndItsText) {
    const std::vector<std::string> types = options::ZipPatternTypes();
    // There is one type for each pattern, so the same type repeats; DistinctTypes then reduces the
    // list to one.
    EXPECT_EQ(types.size(), std::size(options::kZipPatterns));
    for (const std::string& type : types) EXPECT_EQ(type, "application/zip");
    EXPECT_EQ(options::DistinctTypes(types), std::vector<std::string>{"application/zip"});
    // Empty types are dropped, and the first occurrence decides the order.
    EXPECT_EQ(options::DistinctTypes({"", "a/b", "c/d", "a/b", ""}),
              (std::vector<std::string>{"a/b", "c/d"}));
    // The entry written at run time claims only types the installed entry names as opened.
    for (const std::string& type : options::DistinctTypes(types)) {
        const auto rows = filetype::ZipBasedTypes();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const filetype::ZipBasedType& row) {
            return row.opens && type == row.mimeType;
        })) << type;
    }
    // The brackets go and the letters become lower case, which gives the file name of the desktop
    // entry.
    EXPECT_EQ(desktop::DesktopIdOf("<CORVANE>"), "corvane.desktop");
    // The last extension decides, in capitals as well.
    EXPECT_EQ(desktop::MimeTypeOfPattern("*.*.ZIP"), "application/zip");

    desktop::DesktopEntry entry =
        options::ProgramEntry("/opt/apps/corvane", "Corvane", "<CORVANE>", {"application/zip"});
    EXPECT_EQ(entry.name, "Corvane");
    EXPECT_EQ(entry.program, "/opt/apps/corvane");
    EXPECT_EQ(entry.workingFolder, "/");
    EXPECT_EQ(entry.mimeTypes, std::vector<std::string>{"application/zip"});
    EXPECT_EQ(entry.objectId, "<CORVANE>");

    // Byte for byte what earlier versions wrote, so their files read the same; the actions
    // follow every key of the entry's own group.
    entry.icon = "corvane";
    // An action takes %F, which stands for all selected files, while the entry's own Exec line
    // takes %f, a single file.
    const std::string actions =
        "Actions=extract-here;extract-to;\n"
        "\n[Desktop Action extract-here]\nName=Extract Here\n"
        "Exec=/opt/apps/corvane --extract-here %F\n"
        "\n[Desktop Action extract-to]\nName=Extract To...\n"
        "Exec=/opt/apps/corvane --extract-ask %F\n";
    EXPECT_EQ(desktop::DesktopEntryText(entry),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Corvane\n"
              "Exec=/opt/apps/corvane %f\nPath=/\nTerminal=false\nMimeType=application/zip;\n"
              "Categories=Utility;Archiving;\nX-Corvane-ObjectId=<CORVANE>\nIcon=corvane\n" +
                  actions);
    // Without actions the Actions key has to go as well as the groups, since it would name groups
    // that are not there.
    entry.actions.clear();
    EXPECT_EQ(desktop::DesktopEntryText(entry),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Corvane\n"
              "Exec=/opt/apps/corvane %f\nPath=/\nTerminal=false\nMimeType=application/zip;\n"
              "Categories=Utility;Archiving;\nX-Corvane-ObjectId=<CORVANE>\nIcon=corvane\n");
    // A blank or semicolon in the path calls for quotes, and the quoted program is then started
    // through env. The cleared icon leaves no Icon line, and each of the two types ends in its own
    // semicolon.
    entry.program = "/opt/My Apps;1/corvane";
    entry.mimeTypes = {"application/zip", "application/x-zip"};
    entry.icon.clear();
    EXPECT_EQ(desktop::DesktopEntryText(entry),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Corvane\n"
              "Exec=env \"/opt/My Apps;1/corvane\" %f\nPath=/\nTerminal=false\n"
              "MimeType=application/zip;application/x-zip;\n"
              "Categories=Utility;Archiving;\nX-Corvane-ObjectId=<CORVANE>\n");
    // An action's program is quoted as the entry's own is.
    entry.actions = {{"go", "Go\there", "--go"}};
    EXPECT_NE(
        desktop::DesktopEntryText(entry).find("Actions=go;\n\n[Desktop Action go]\nName=Go\\there\n"
                                              "Exec=env \"/opt/My Apps;1/corvane\" --go %F\n"),
        std::string::npos)
        << desktop::DesktopEntryText(entry);
}

TEST(DesktopEntry, ExecArgumentsAreQuotedAsDesktopEntriesRequire) {
    // A plain path stays bare. Blanks and characters such as ; or & bring quotes, and inside them
    // a double quote, dollar, backtick or backslash gets a backslash in front. A percent sign is
    // doubled without quotes, since a single one would begin a field code like %f.
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/corvane", "/usr/bin/corvane"},
        {"/opt/My Apps/corvane", "\"/opt/My Apps/corvane\""},
        {"/a\"b$c`d\\e", "\"/a\\\"b\\$c\\`d\\\\e\""},
        {"/100%/x", "/100%%/x"},
        {"/x;y&z", "\"/x;y&z\""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(desktop::ExecArgument(in), want) << in;
    // The string escape comes after: a quoted backslash is four in the file.
    EXPECT_EQ(desktop::EntryString(desktop::ExecArgument("/a\\b")), "\"/a\\\\\\\\b\"");
}

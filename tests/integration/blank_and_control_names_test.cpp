// Members whose names begin or end with blanks or hold a control character are extracted
// and viewed alone by the real unzip, in both listing modes.
#include <gtest/gtest.h>

#include <set>

#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

struct Member {
    std::string stored;  // the name in the archive
    std::string listed;  // the record's path: what UnZip prints
    std::string file;    // the file UnZip writes
    std::string content;
};

// The tab row is why three spellings are kept: stored with a real tab, listed as the two
// characters "^I", and written to disk as "tabname.txt" with the tab dropped. The last row has
// blanks at the end of its folder name and on both sides of its file name.
const Member kMembers[] = {
    {" lead.txt", " lead.txt", " lead.txt", "lead"},
    {"trail.txt ", "trail.txt ", "trail.txt ", "trail"},
    {"tab\tname.txt", "tab^Iname.txt", "tabname.txt", "tab"},
    {"in dir /  both  ", "in dir /  both  ", "in dir /  both  ", "both"},
};

class BlankAndControlNames : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        archive_ = tmp / "names.zip";
        std::vector<std::pair<std::string, std::string>> files;
        for (const Member& m : kMembers) files.emplace_back(m.stored, m.content);
        ts::MakeZip(archive_, tmp / "src", files);
    }
    // Filtered records are left out, and a set makes the comparison independent of the order in
    // which the records are listed.
    std::set<std::string> ListedPaths() {
        std::set<std::string> paths;
        for (const auto& r : mainwin::AllRecords(Container()))
            if (!r.filtered) paths.insert(r.MemberPath());
        return paths;
    }
    std::string archive_;
};

TEST_F(BlankAndControlNames, EachIsListedAsUnzipPrintsItAndExtractedAlone) {
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        settings.ListingMode = mode;
        List(archive_);
        std::set<std::string> want;
        for (const Member& m : kMembers) want.insert(m.listed);
        EXPECT_EQ(ListedPaths(), want);
        for (const Member& m : kMembers) {
            SCOPED_TRACE(m.listed);
            // The folder is new for each mode and member ("out12" for mode 1 and the third row),
            // so a file left by an earlier extraction can't satisfy the check.
            const std::string dest =
                tmp / ("out" + std::to_string(mode) + std::to_string(&m - kMembers));
            ts::MakeDirs(dest);
            Archive().ExtractTarget = dest + "/";
            // Selection goes by the listed spelling, since that is the record's path; the stored
            // name with its tab would match no record.
            SelectMembers({m.listed});
            rec.Clear();
            ASSERT_TRUE(Jobs().StartExtraction(true));
            ASSERT_TRUE(WaitIdle());
            EXPECT_TRUE(rec.Boxes().empty()) << (rec.Boxes().empty() ? "" : rec.Boxes()[0].text);
            EXPECT_EQ(ts::ReadFile(dest + "/" + m.file), m.content);
            // A count of one shows that the blanks or "^I" in the name did not make UnZip pick
            // other members too.
            EXPECT_EQ(ts::ExtractedCount(StatusText()), 1);
        }
    }
}

TEST_F(BlankAndControlNames, EachIsViewedAloneFromTheCopyUnzipWrote) {
    const std::string log = tmp / "editor.log";
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), log);
    List(archive_);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.listed);
        SelectMembers({m.listed});
        rec.Clear();
        Jobs().StartView();
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(rec.Boxes().empty()) << (rec.Boxes().empty() ? "" : rec.Boxes()[0].text);
        // Only the last path component is used: "in dir /  both  " gives "  both  ". Without a
        // slash, rfind returns npos, and adding one wraps to 0, which keeps the whole name.
        const std::string copy = paths.WorkDir + "view/" + m.file.substr(m.file.rfind('/') + 1);
        EXPECT_EQ(Archive().ViewCopyPath, copy);
        EXPECT_EQ(ts::ReadFile(copy), m.content);
        const auto editors = rec.OfKind(platform::EventKind::Editor);
        ASSERT_EQ(editors.size(), 1u);
        // The path must arrive as one argument with its blanks intact, not split or trimmed on the
        // way to the editor.
        EXPECT_EQ(editors[0].args, std::vector<std::string>{copy});
    }
}

}  // namespace

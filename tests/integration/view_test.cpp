/*
 * Drives the View command on small archives and checks the copy UnZip leaves in the view folder,
 * the path the window remembers and the editor start that follows. The editor is a script that
 * logs its arguments, so a test can compare what the program meant to start with what the process
 * received. The recorder and that log are separate: a test may clear the recorder, while the log
 * grows until the test ends. One test runs ViewJob directly, to give it a folder that cannot be
 * made.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QWidget>
#include <set>
#include <sstream>

#include "engine/view_job.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "platform/process.h"
#include "state/program.h"
#include "state/workdir.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "unzip/exit_messages.h"

namespace {

class View : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        editorLog_ = tmp / "editor.log";
        settings.EditorPath = ts::MakeRecordingScript(tmp.path(), editorLog_);
        const std::string archive = tmp / "view me.zip";
        // Two members share the name readme.txt in different folders, so their copies fall on one
        // path. The blanks in the archive's name and in "my notes.txt" would split an argument
        // that was not passed whole.
        ts::MakeZip(archive, tmp / "src",
                    {{"a.txt", "first"},
                     {"doc/readme.txt", "in a folder"},
                     {"readme.txt", "at the top"},
                     {"my notes.txt", "with blanks"}});
        List(archive);
    }
    // The View command on exactly this member.
    void ViewMember(const std::string& member) {
        SelectMembers({member});
        Jobs().StartView();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(WaitIdle());
    }
    // WorkDir already ends in a slash, so the folder name is simply appended.
    std::string ViewFolder() const { return paths.WorkDir + "view/"; }
    // The argument lists the editor script was started with, one list per start.
    std::vector<std::vector<std::string>> EditorStarts(size_t expected) {
        std::vector<std::vector<std::string>> starts;
        // The editor is a process of its own and may write its log after the window has gone idle,
        // so the file is read again until enough starts are there.
        ts::WaitUntil([&] {
            // Every attempt parses the log from the beginning, with one empty list ready for the
            // first start.
            starts.assign(1, {});
            std::istringstream in(ts::ReadFile(editorLog_));
            for (std::string line; std::getline(in, line);) {
                if (line == "---")
                    starts.emplace_back();
                else
                    starts.back().push_back(line);
            }
            // Each "---" closes a start and opens a new list, so the last list is empty or a start
            // still being written. Either way it is not counted: "a", "---", "b" yields just the
            // start with "a".
            starts.pop_back();
            return starts.size() >= expected;
        });
        return starts;
    }
    void ExpectIdle() {
        EXPECT_FALSE(Client()->Busy());
        EXPECT_TRUE(Container()->isEnabled());
    }

    // Not emptied between views, so EditorStarts returns all starts since SetUp.
    std::string editorLog_;
};

TEST_F(View, TheFirstSelectedMemberIsCopiedAndItsPathIsTheEditorsOneArgument) {
    struct Case {
        std::set<std::string> selected;
        std::string copy;
        std::string content;
    };
    // The first case selects two members and expects a copy of one alone, stored without its
    // folder "doc/".
    const Case cases[] = {
        {{"doc/readme.txt", "my notes.txt"}, "readme.txt", "in a folder"},
        {{"my notes.txt"}, "my notes.txt", "with blanks"},
    };
    size_t starts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        SelectMembers(c.selected);
        rec.Clear();
        Jobs().StartView();
        ASSERT_TRUE(WaitIdle());
        const std::string copy = ViewFolder() + c.copy;
        EXPECT_EQ(Archive().ViewCopyPath, copy);
        EXPECT_EQ(ts::ReadFile(copy), c.content);
        EXPECT_TRUE(rec.Boxes().empty());
        const auto editors = rec.OfKind(platform::EventKind::Editor);
        ASSERT_EQ(editors.size(), 1u);
        EXPECT_EQ(editors[0].text, settings.EditorPath);
        EXPECT_EQ(editors[0].args, std::vector<std::string>{copy});
        // What the started program itself received.
        const auto started = EditorStarts(++starts);
        ASSERT_EQ(started.size(), starts);
        EXPECT_EQ(started.back(), std::vector<std::string>{copy});
        ExpectIdle();
    }
}

TEST_F(View, WithoutASelectionNothingHappens) {
    Jobs().StartView();
    // No wait is needed: without a selection no job may have begun by the time StartView returns.
    EXPECT_FALSE(Jobs().Running());
    EXPECT_TRUE(rec.Events().empty());
    EXPECT_TRUE(Archive().ViewCopyPath.empty());
}

TEST_F(View, EachViewDeletesTheCopyOfTheLastOne) {
    ViewMember("a.txt");
    const std::string first = ViewFolder() + "a.txt";
    ASSERT_TRUE(platform::IsRegularFile(first));
    ViewMember("my notes.txt");
    EXPECT_FALSE(platform::IsRegularFile(first));
    EXPECT_TRUE(platform::IsRegularFile(ViewFolder() + "my notes.txt"));

    // The same name from two folders: one copy path, the later member's content.
    ViewMember("doc/readme.txt");
    EXPECT_FALSE(platform::IsRegularFile(ViewFolder() + "my notes.txt"));
    ViewMember("readme.txt");
    EXPECT_EQ(Archive().ViewCopyPath, ViewFolder() + "readme.txt");
    // The path is the same for both members, so only the content shows which one was copied.
    EXPECT_EQ(ts::ReadFile(Archive().ViewCopyPath), "at the top");

    // Viewing the same member again: the old copy is gone when UnZip starts.
    const std::string seen = tmp / "seen.log";
    {
        // The script notes whether the old copy still exists at the moment UnZip starts, then
        // hands over to the real UnZip. The block ends its use once this view is done.
        ts::FakeUnzip fake(tmp, "if [ -e " + ts::ShellQuote(Archive().ViewCopyPath) +
                                    " ]; then echo present; else echo absent; fi >> " +
                                    ts::ShellQuote(seen) + "\nexec \"$REAL_UNZIP\" \"$@\"\n");
        // Different text is put in the old copy, so finding "at the top" afterwards proves that
        // the member was extracted again.
        ts::WriteFile(Archive().ViewCopyPath, "changed in the editor");
        ViewMember("readme.txt");
    }
    // Exactly one line also shows that UnZip was started once for this view.
    EXPECT_EQ(ts::ReadFile(seen), "absent\n");
    EXPECT_EQ(ts::ReadFile(Archive().ViewCopyPath), "at the top");
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(View, AnUnzipErrorIsShownAndTheEditorStillStarts) {
    // An UnZip that fails every extraction (exit 11), the listing runs left alone.
    {
        // Only a start whose first argument is -ojqq fails; any other reaches the real UnZip
        // unchanged.
        ts::FakeUnzip fake(tmp,
                           "case \"$1\" in -ojqq) exit 11;; esac\nexec \"$REAL_UNZIP\" \"$@\"\n");
        ViewMember("doc/readme.txt");
    }
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, unzip::UnzipExitText(Archive().ArchivePath, 11));
    const std::string copy = ViewFolder() + "readme.txt";
    EXPECT_EQ(Archive().ViewCopyPath, copy);
    // The failed run leaves no file, yet the path is remembered and handed to the editor all the
    // same.
    EXPECT_FALSE(platform::IsRegularFile(copy));
    const auto editors = rec.OfKind(platform::EventKind::Editor);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0].args, std::vector<std::string>{copy});
    ExpectIdle();
}

TEST_F(View, AViewFolderThatCannotBeMadeIsNamedWithTheSystemsReason) {
    // The folder's parent is a file.
    ts::WriteFile(tmp / "a file", "x");
    engine::ViewInput in;
    in.archivePath = Archive().ArchivePath;
    in.memberPath = "a.txt";
    // The slash operator binds tighter than the plus, so this is the path of "a file" with
    // "/view/" appended. Making a folder below a regular file fails with ENOTDIR, which is 20 on
    // Linux.
    in.viewFolder = tmp / "a file" + "/view/";
    engine::ViewJob job(in);
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.viewCopy.empty());
    // The message names the folder without the slash that viewFolder ends in.
    EXPECT_EQ(log.MessageTexts(),
              std::vector<std::string>{"\nCannot create the folder \"" + tmp / "a file" +
                                       "/view\" 4: Not a directory (rc = 20)\n "});
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].severity, engine::Severity::Error);
}

TEST_F(View, AMemberMadeOnDosIsOpenedAsTheFileUnzipWrote) {
    // A FAT-host name with DOS separators: UnZip writes "file.txt", whatever the stored name.
    const std::string archive = tmp / "dos.zip";
    ts::WriteZip(archive, {{"dir\\file.txt", "from dos", ts::ZipHost::Fat}});
    List(archive);
    ASSERT_EQ(mainwin::AllRecords(Container()).size(), 1u);
    // The path is taken from the listed record, so the test does not depend on how the separator
    // is shown there.
    const std::string member = mainwin::AllRecords(Container())[0].MemberPath();
    rec.Clear();
    ViewMember(member);
    // The box is indexed only when the check fails, that is, when there is at least one.
    EXPECT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
    ASSERT_FALSE(Archive().ViewCopyPath.empty());
    // Reading through ViewCopyPath shows that the remembered path is that of the file UnZip really
    // wrote.
    EXPECT_EQ(ts::ReadFile(Archive().ViewCopyPath), "from dos");
    const auto editors = rec.OfKind(platform::EventKind::Editor);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0].args, std::vector<std::string>{Archive().ViewCopyPath});
    // Nothing of it keeps the working folder at the end.
    state::RemoveTemporaryFiles(paths.WorkDir, Client()->TemporaryFiles());
    std::string dir = paths.WorkDir;
    // Removes the closing slash, so "/x/work/" is checked as "/x/work".
    dir.pop_back();
    EXPECT_FALSE(platform::IsDirectory(dir));
}

}  // namespace

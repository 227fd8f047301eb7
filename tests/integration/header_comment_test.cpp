/*
 * Opens and lists archives through the main window's jobs and checks what reaches the editor, the
 * status line, the message boxes and the work folder. The fixture points the editor setting at a
 * recording script, so an editor start shows up as an event in rec and as lines in the script's
 * log. Jobs finish later than the call that starts them, so a test that starts one waits for
 * WaitIdle before it reads the results. The last two tests turn on header.lst: it must be gone
 * after a normal listing, and a link already at that name must survive one.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "desktop/box_style.h"
#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/test_support.h"

using platform::EventKind;

namespace {

class HeaderComment : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        // A stand-in editor that notes its arguments, so no real viewer opens.
        settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    }

    // Built anew on each call, so it follows a test that changes paths.WorkDir. The two parts are
    // simply joined, so WorkDir has to end in a slash.
    std::string HeaderFile() const { return paths.WorkDir + "header.lst"; }
};

}  // namespace

TEST_F(HeaderComment, CommentOpensInTheEditorWithTheCommentFileAsItsOneArgument) {
    const std::string archive = tmp / "with comment.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    // zip -z takes the archive comment from standard input. Without it the rest of the test would
    // prove nothing, hence the ASSERT.
    ASSERT_EQ(ts::Shell("printf 'Read me first\\n' | zip -q -z " + ts::ShellQuote(archive)), 0);
    // A working folder whose path holds blanks.
    ts::MakeDirs(tmp / "work  dir");
    // Set before the job starts, and with the closing slash that the joined file names rely on.
    paths.WorkDir = tmp / "work  dir/";
    ASSERT_TRUE(Jobs().StartOpenJob(archive, true));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Archive().CommentFile, paths.WorkDir + "Archive_Comment");
    EXPECT_EQ(ts::ReadFile(Archive().CommentFile), "Read me first\n");
    const auto editors = rec.OfKind(EventKind::Editor);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0].text, settings.EditorPath);
    EXPECT_EQ(editors[0].args, std::vector<std::string>{Archive().CommentFile});
    // The program got the path as one argument, whatever it holds.
    ASSERT_TRUE(ts::WaitUntil([&] { return platform::IsRegularFile(tmp / "editor.log"); }));
    // The script is a process of its own, so its log can exist before it is complete. The "---"
    // line ends the record.
    ASSERT_TRUE(ts::WaitUntil(
        [&] { return ts::ReadFile(tmp / "editor.log").find("---") != std::string::npos; }));
    // A path split at its two blanks would spread over several lines here.
    EXPECT_EQ(ts::ReadFile(tmp / "editor.log"), Archive().CommentFile + "\n---\n");
    EXPECT_FALSE(Client()->Busy());
    EXPECT_TRUE(Container()->isEnabled());
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(HeaderComment, NoCommentNoEditorAndAnEmptyCommentFile) {
    const std::string archive = tmp / "plain.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    // A comment left by an earlier archive has to be emptied, or it would pass for this one's.
    ts::WriteFile(paths.WorkDir + "Archive_Comment", "comment of the last archive");
    ASSERT_TRUE(Jobs().StartOpenJob(archive, true));
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(rec.OfKind(EventKind::Editor).empty());
    EXPECT_TRUE(platform::IsRegularFile(Archive().CommentFile));
    EXPECT_EQ(ts::ReadFile(Archive().CommentFile), "");
    EXPECT_FALSE(Client()->Busy());
    EXPECT_TRUE(Container()->isEnabled());
}

TEST_F(HeaderComment, TotalsShowTheProgramsOwnCount) {
    // zipinfo counts the folder entry too; the status line counts the files shown.
    const std::string archive = tmp / "two.zip";
    // Two files of 6 and 4 bytes give the 10 bytes below; "d/" is the entry that must not raise
    // the count to 3.
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "123456"}, {"d/", ""}, {"d/b.txt", "7890"}});
    List(archive);
    const std::string want = "  2 files, 10 bytes uncompressed, 10 bytes compressed:  0.0%";
    EXPECT_EQ(StatusText(), want);
    EXPECT_FALSE(platform::IsRegularFile(HeaderFile()));
    EXPECT_FALSE(Client()->Busy());
    EXPECT_TRUE(Container()->isEnabled());
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(HeaderComment, ALinkPlantedAtTheHeaderListIsNeitherWrittenNorRead) {
    const std::string archive = tmp / "two.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    // Shaped like a totals line, with a count that a one-file archive can't produce: "9 files" in
    // the status line would mean the link was read.
    ts::WriteFile(tmp / "elsewhere", "9 files, 9 bytes uncompressed, 9 bytes compressed:  0.0%\n");
    ASSERT_EQ(platform::MakeSymlink(tmp / "elsewhere", HeaderFile()), 0);
    List(archive);
    EXPECT_EQ(StatusText().find("9 files"), std::string::npos) << StatusText();
    EXPECT_TRUE(platform::IsSymlink(HeaderFile()));
    EXPECT_EQ(ts::ReadFile(tmp / "elsewhere"),
              "9 files, 9 bytes uncompressed, 9 bytes compressed:  0.0%\n");
    // 40 is ELOOP on Linux, the error for a link met where none may be followed. The failed
    // creation is reported first, then the failed opening.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"\nCannot create \"" + HeaderFile() +
                                            "\" 3: Too many levels of symbolic links (rc = 40)\n ",
                                        "\nOpening list file.\n "}));
    for (const auto& b : rec.Boxes()) {
        EXPECT_EQ(b.caption, "Corvane");
        EXPECT_EQ(b.style, desktop::kErrorBox);
    }
    EXPECT_TRUE(rec.OfKind(EventKind::Beep).empty());
}

#include "unzip/header_comment.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "mainwin/container.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "support/test_support.h"

using platform::EventKind;

namespace {

class HeaderComment : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        // A stand-in editor that notes its arguments, so no real viewer opens.
        shell::App.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    }

    std::string HeaderFile() const { return shell::App.WorkDir + "header.lst"; }
};

}  // namespace

TEST_F(HeaderComment, CommentOpensInTheEditorWithTheCommentFileAsItsOneArgument) {
    const std::string archive = tmp / "with comment.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    ASSERT_EQ(ts::Shell("printf 'Read me first\\n' | zip -q -z " + ts::ShellQuote(archive)), 0);
    // A working folder whose path holds blanks.
    ts::MakeDirs(tmp / "work  dir");
    shell::App.WorkDir = tmp / "work  dir/";
    unzip::ReadComment(shell::App.ClientWindow, archive);
    EXPECT_EQ(shell::App.CommentFile, shell::App.WorkDir + "Archive_Comment");
    EXPECT_EQ(ts::ReadFile(shell::App.CommentFile), "Read me first\n");
    const auto editors = rec.OfKind(EventKind::Editor);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0].text, shell::App.EditorPath);
    EXPECT_EQ(editors[0].args, std::vector<std::string>{shell::App.CommentFile});
    // The program got the path as one argument, whatever it holds.
    ASSERT_TRUE(ts::WaitUntil([&] { return platform::IsRegularFile(tmp / "editor.log"); }));
    ASSERT_TRUE(ts::WaitUntil(
        [&] { return ts::ReadFile(tmp / "editor.log").find("---") != std::string::npos; }));
    EXPECT_EQ(ts::ReadFile(tmp / "editor.log"), shell::App.CommentFile + "\n---\n");
    EXPECT_EQ(shell::App.BusyFlag, 0);
    EXPECT_TRUE(shell::App.FileContainer->isEnabled());
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(HeaderComment, NoCommentNoEditorAndAnEmptyCommentFile) {
    const std::string archive = tmp / "plain.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    ts::WriteFile(shell::App.WorkDir + "Archive_Comment", "comment of the last archive");
    unzip::ReadComment(shell::App.ClientWindow, archive);
    EXPECT_TRUE(rec.OfKind(EventKind::Editor).empty());
    EXPECT_TRUE(platform::IsRegularFile(shell::App.CommentFile));
    EXPECT_EQ(ts::ReadFile(shell::App.CommentFile), "");
    EXPECT_EQ(shell::App.BusyFlag, 0);
    EXPECT_TRUE(shell::App.FileContainer->isEnabled());
}

TEST_F(HeaderComment, HeaderShowsTotalsWithTheProgramsOwnCount) {
    const std::string archive = tmp / "two.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "123456"}, {"b.txt", "7890"}});
    shell::App.EntryCount = 1234;
    unzip::ReadHeader(shell::App.ClientWindow, archive);
    const std::string want = "  1,234 files, 10 bytes uncompressed, 10 bytes compressed:  0.0%";
    EXPECT_EQ(mainwin::StatusText(), want);
    EXPECT_EQ(shell::App.TotalsText, want);
    EXPECT_FALSE(platform::IsRegularFile(HeaderFile()));
    EXPECT_EQ(shell::App.BusyFlag, 0);
    EXPECT_TRUE(shell::App.FileContainer->isEnabled());
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(HeaderComment, HeaderListLastLineDecidesAndEmptyListKeepsTheStatus) {
    ts::WriteFile(HeaderFile(),
                  "3 files, 1 bytes uncompressed, 1 bytes compressed:  0.0%\n"
                  "2 files, 2000 bytes uncompressed, 1000 bytes compressed:  50.0%");
    shell::App.EntryCount = 2;
    unzip::ReadHeaderList(shell::App.ClientWindow, HeaderFile());
    EXPECT_EQ(mainwin::StatusText(),
              "  2 files, 2,000 bytes uncompressed, 1,000 bytes compressed:  50.0%");
    EXPECT_FALSE(platform::IsRegularFile(HeaderFile()));

    mainwin::SetStatusText("  Sorting  101 files");
    ts::WriteFile(HeaderFile(), "");
    unzip::ReadHeaderList(shell::App.ClientWindow, HeaderFile());
    EXPECT_EQ(mainwin::StatusText(), "  Sorting  101 files");
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(HeaderComment, UnreadableHeaderListIsReportedAndKept) {
    unzip::ReadHeaderList(shell::App.ClientWindow, HeaderFile());  // missing
    ts::WriteFile(tmp / "elsewhere", "9 files, 9 bytes uncompressed, 9 bytes compressed:  0.0%\n");
    ASSERT_EQ(platform::MakeSymlink(tmp / "elsewhere", HeaderFile()), 0);
    mainwin::SetStatusText("  before");
    unzip::ReadHeaderList(shell::App.ClientWindow, HeaderFile());  // a planted link
    EXPECT_EQ(mainwin::StatusText(), "  before");
    EXPECT_TRUE(platform::IsSymlink(HeaderFile()));
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& b : boxes) {
        EXPECT_EQ(b.text, "\nOpening list file.\n ");
        EXPECT_EQ(b.caption, "Corvane");
        EXPECT_EQ(b.style, 0x4040u);
    }
    EXPECT_TRUE(rec.OfKind(EventKind::Beep).empty());
}

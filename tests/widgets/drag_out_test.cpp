// Dragging members out: they are extracted into a private folder of the working directory
// and the drag carries file URLs of what was extracted, through the window's own drag code
// (only the platform's drag loop is left out).
#include "mainwin/drag_out.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>
#include <memory>

#include "engine/extract_job.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "unzip/exit_messages.h"
#include "unzip/extract_guard.h"

namespace {

// Stands in for the platform's drag loop with a runner that counts the drags and keeps their data,
// so that a test can look at what a drop target would get.
class DragOut : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        Client()->Drags().SetRunner([this](std::unique_ptr<QMimeData> data) {
            ++drags_;
            dropped_ = std::move(data);
        });
    }
    void TearDown() override {
        // The runner captures this fixture, so it is taken out before the base class tears down
        // and cannot be called on a fixture that is going away.
        Client()->Drags().SetRunner(nullptr);
        ts::WindowTest::TearDown();
    }
    // The drag of the selected members, until its job has ended and the drag it hands
    // over has begun; when none is expected, until the calls the job's end queued have run.
    void Drag(bool expected = true) {
        // Counting from the present value lets one test drag repeatedly: a second drag starts at 1
        // and waits for 2, and is not satisfied by the first.
        const int before = drags_;
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // tests check drags_ again themselves.
        ASSERT_TRUE(Client()->Drags().Start());
        ASSERT_TRUE(WaitIdle());
        // The drag starts from the main loop, from a call queued as the job ends.
        if (expected)
            ASSERT_TRUE(ts::WaitUntil([&] { return drags_ > before; }, 5000));
        else
            QCoreApplication::sendPostedEvents();
    }
    // Gives an empty list when nothing was dragged. Data that is there but cannot be read as paths
    // fails the expectation. The local paths hides the fixture's member of the same name.
    std::vector<std::string> DroppedPaths() {
        std::vector<std::string> paths;
        bool ok = false;
        if (dropped_) paths = mainwin::DraggedPaths(dropped_.get(), &ok);
        EXPECT_TRUE(!dropped_ || ok);
        return paths;
    }
    // WorkDir ends in a slash, so the name is simply appended; the result has no slash at its end.
    std::string Folder() const { return paths.WorkDir + "drag"; }

    int drags_ = 0;
    std::unique_ptr<QMimeData> dropped_;
};

}  // namespace

TEST_F(DragOut, TheDropGetsTheExtractedFilesAndTopFoldersUnderTheWorkingDirectory) {
    const std::string archive = tmp / "drag.zip";
    ts::MakeZip(archive, tmp / "src",
                {{"top.txt", "top"},
                 {"dir/", ""},
                 {"dir/b.txt", "bee"},
                 {"dir/sub/", ""},
                 {"dir/sub/deep.txt", "deep"},
                 {"other/", ""},
                 {"other/c.txt", "sea"},
                 {"inner.zip", "PK\x05\x06" + std::string(18, '\0')}});
    List(archive);
    SelectMembers({"top.txt", "dir/b.txt", "dir/sub/deep.txt", "inner.zip"});
    Drag();
    ASSERT_EQ(drags_, 1);
    // Four selected members give three paths, since b.txt and sub/deep.txt are both carried by
    // their top folder dir. The vectors are compared whole, so the order counts too.
    EXPECT_EQ(DroppedPaths(), (std::vector<std::string>{Folder() + "/top.txt", Folder() + "/dir",
                                                        Folder() + "/inner.zip"}));
    EXPECT_EQ(dropped_->urls().size(), 3);
    EXPECT_EQ(ts::ReadFile(Folder() + "/top.txt"), "top");
    EXPECT_EQ(ts::ReadFile(Folder() + "/dir/b.txt"), "bee");
    EXPECT_EQ(ts::ReadFile(Folder() + "/dir/sub/deep.txt"), "deep");
    EXPECT_FALSE(platform::IsDirectory(Folder() + "/other"));
    // The four files are top.txt, b.txt, deep.txt and inner.zip; a fifth would mean that something
    // unselected was extracted.
    EXPECT_EQ(platform::RegularFilesBelow(Folder()).size(), 4u);
    EXPECT_TRUE(rec.Boxes().empty());

    // Dropped back onto Corvane's own list, nothing happens: not even the archive inside.
    EXPECT_EQ(Client()->DragOver(dropped_.get()), mainwin::DragAnswer::NeverDrop);
    // A copy, so that the comparison after the drop is with the path as it was before.
    const std::string listed = Archive().ArchivePath;
    Client()->Drop(dropped_.get());
    // Gives an opening that the drop might have queued the time to start; without it the two
    // checks below could pass too early.
    ts::ProcessEvents(50);
    EXPECT_EQ(Archive().ArchivePath, listed);
    EXPECT_FALSE(Jobs().Running());

    // The next drag replaces the folder.
    SelectMembers({"other/c.txt"});
    Drag();
    ASSERT_EQ(drags_, 2);
    EXPECT_EQ(DroppedPaths(), std::vector<std::string>{Folder() + "/other"});
    EXPECT_EQ(ts::ReadFile(Folder() + "/other/c.txt"), "sea");
    // A leftover top.txt would show that the second drag had been added to the first one's files.
    EXPECT_FALSE(platform::IsRegularFile(Folder() + "/top.txt"));
}

// One refused member does not stop the job: the other is still extracted and dragged, and the
// refusal appears in a single box.
TEST_F(DragOut, AMemberTheGuardsRefuseIsNamedAndLeftOut) {
    const std::string archive = tmp / "escape.zip";
    ts::WriteZip(archive, {{"a/../../y.txt", "up"}, {"fine.txt", "fine"}});
    List(archive);
    SelectMembers({"a/../../y.txt", "fine.txt"});
    Drag();
    ASSERT_EQ(drags_, 1);
    EXPECT_EQ(DroppedPaths(), std::vector<std::string>{Folder() + "/fine.txt"});
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{unzip::ExtractRefusalText("a/../../y.txt", Folder())});
    // From the drag folder, a/../../y.txt climbs one level above it, which is the working
    // directory itself.
    EXPECT_FALSE(platform::IsRegularFile(paths.WorkDir + "y.txt"));
    EXPECT_FALSE(platform::IsRegularFile(tmp / "tmpbase/y.txt"));
}

TEST_F(DragOut, AFailedExtractionIsExplainedAndLeavesNoFolderAndNoDrag) {
    const std::string archive = tmp / "full.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "aaa"}, {"b.txt", "bbb"}});
    List(archive);
    SelectMembers({"a.txt", "b.txt"});
    {
        // A disk that fills during the run: UnZip writes a file, then gives up.
        ts::FakeUnzip full(tmp,
                           "case \"$1\" in -o*) \"$REAL_UNZIP\" \"$@\" >/dev/null; exit 50;; esac\n"
                           "exec \"$REAL_UNZIP\" \"$@\"\n");
        Drag(false);
    }
    EXPECT_EQ(drags_, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{unzip::UnzipExitText(archive, 50)});
    // The files had already been written when the exit code 50 came, so the folder is gone only if
    // the failure removes it with its contents.
    EXPECT_FALSE(platform::IsDirectory(Folder()));
}

TEST_F(DragOut, AnUnwritableWorkingDirectoryIsExplainedAndLeavesNoDrag) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder: no unwritable one here";
    const std::string archive = tmp / "ro.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "aaa"}});
    List(archive);
    SelectMembers({"a.txt"});
    std::string work = paths.WorkDir;
    // Drops the slash at the end, leaving the name of the directory itself for chmod.
    work.pop_back();
    // With 0500 the owner may list and enter the directory but create nothing in it, so the drag
    // folder cannot be made. Start() is still expected to succeed in Drag(); the failure shows up
    // afterwards as a box.
    ASSERT_EQ(ts::Shell("chmod 0500 " + ts::ShellQuote(work)), 0);
    Drag(false);
    // The rights come back before anything is checked. An ASSERT that fails inside Drag() returns
    // here, so this line is still reached and the directory does not stay locked.
    ts::Shell("chmod 0700 " + ts::ShellQuote(work));
    EXPECT_EQ(drags_, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error accessing: \n\"" + Folder() + "\"\n "});
    EXPECT_FALSE(platform::IsDirectory(Folder()));
}

TEST_F(DragOut, ADragWhileAListingRunsIsRefused) {
    const std::string archive = tmp / "slow.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    List(archive);
    SelectMembers({"a.txt"});
    // The script prints the real listing for -lqq and then turns into a sleep, so the entries
    // arrive while the job goes on running. It is put in place after List(), which has to finish
    // normally.
    ts::FakeUnzip slow(tmp,
                       "if [ \"$1\" = -lqq ]; then \"$REAL_UNZIP\" \"$@\"; exec sleep 60; fi\n"
                       "exec \"$REAL_UNZIP\" \"$@\"\n");
    ASSERT_TRUE(Jobs().StartOpenJob(archive, false));
    ASSERT_TRUE(ts::WaitUntil([this] { return Archive().EntryCount == 1; }));
    // With a member selected, the refusal below cannot be put down to an empty selection.
    SelectMembers({"a.txt"});
    EXPECT_FALSE(Client()->Drags().Start());
    // Without this the sleep would keep the listing job running for 60 seconds.
    Jobs().Stop();
    ASSERT_TRUE(WaitIdle(3000));
    EXPECT_EQ(drags_, 0);
    EXPECT_FALSE(platform::IsDirectory(Folder()));
}

// Member i goes into folder d(i % 100), which makes 100 folders of 1000 files each: 99999 lands in
// d99 as f99999.txt. The drag must carry the 100 folders, not the 100000 files.
TEST_F(DragOut, AHundredThousandMembersAreDraggedAsTheirTopFolders) {
    std::vector<ts::ZipMember> members;
    constexpr int kMembers = 100000;
    members.reserve(kMembers);
    for (int i = 0; i < kMembers; ++i)
        members.push_back(
            {"d" + std::to_string(i % 100) + "/f" + std::to_string(i) + ".txt", std::to_string(i)});
    const std::string archive = tmp / "many.zip";
    ts::WriteZip(archive, members);
    List(archive);
    ASSERT_EQ(Archive().EntryCount, kMembers);
    std::vector<int> all(kMembers);
    for (int i = 0; i < kMembers; ++i) all[i] = i;
    Container()->SelectRows(all);
    ASSERT_TRUE(Client()->Drags().Start());
    // Drag() is not used here because it waits with the default limit, and this extraction is
    // given a much longer one.
    ASSERT_TRUE(WaitIdle(100000));
    ASSERT_TRUE(ts::WaitUntil([&] { return drags_ == 1; }, 5000));
    EXPECT_EQ(DroppedPaths().size(), 100u);
    EXPECT_EQ(platform::RegularFilesBelow(Folder()).size(), static_cast<size_t>(kMembers));
    EXPECT_EQ(ts::ReadFile(Folder() + "/d99/f99999.txt"), "99999");
    EXPECT_EQ(StatusText(), engine::ExtractedCountText(kMembers, paths.WorkDir + "drag/"));
    EXPECT_TRUE(rec.Boxes().empty());
}

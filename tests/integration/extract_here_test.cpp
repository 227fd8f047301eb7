// Extraction without the main window, in-process on the real unzip: where members land,
// the free-space refusal, a cancel, and the exit status of each archive.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_view.h"
#include "batch/extract_run.h"
#include "engine/run_owner.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "platform/free_space.h"
#include "platform/landing_folder.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "util/paths.h"

namespace {

// Every path below `folder`, sorted, a folder's ending in '/'.
std::vector<std::string> Tree(const std::string& folder, const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const std::string& name : platform::FolderEntries(folder)) {
        const std::string path = folder + "/" + name;
        // A link to a folder is listed as a plain name and not entered, so the walk neither leaves
        // the tree nor loops through a link to a parent.
        if (platform::IsDirectory(path) && !platform::IsSymlink(path)) {
            out.push_back(prefix + name + "/");
            for (const std::string& below : Tree(path, prefix + name + "/")) out.push_back(below);
        } else {
            out.push_back(prefix + name);
        }
    }
    // The sort compares bytes over the full path, and the expected lists below depend on it: a
    // blank sorts before '.' and '/', so `only (2).txt` comes before `only.txt` and `proj (2)/`
    // before `proj/`.
    std::sort(out.begin(), out.end());
    return out;
}

// What a user would see: each archive's begin and end, the failures' texts.
class RecordingView : public batch::BatchView {
  public:
    void Begin(const std::string& archive, util::CodePage) override { begun.push_back(archive); }
    void Progress(const engine::ProgressReading&) override {}
    void Failed(const engine::Message& message) override { failures.push_back(message.text); }
    std::optional<std::string> AskPassword(const engine::PasswordRequest&) override {
        return password;
    }
    void End(batch::ExitStatus status) override {
        // The status is stored before the cancel, so a test can see both the archive's own result
        // and what the cancel does to the run's.
        ended.push_back(status);
        if (cancelAtEnd) Cancel();
    }

    std::vector<std::string> begun;
    std::vector<std::string> failures;
    std::vector<batch::ExitStatus> ended;
    std::optional<std::string> password;
    bool cancelAtEnd = false;  // a cancel while the archive's end (its box) shows
};

// Runs batch extraction in the test process with a recording view in place of a user interface.
// The owner and the view live as long as the fixture, so what several runs in one test record
// piles up unless the test clears it.
class ExtractHere : public ts::AppTest {
  protected:
    void SetUp() override {
        ts::AppTest::SetUp();
        ts::MakeDirs(tmp / "lists");
        ts::MakeDirs(tmp / "out");
    }

    // An empty `target` means beside each archive. The call returns when the whole batch is over,
    // with one status for it; the single archives' statuses are in `view.ended`.
    batch::ExitStatus Run(const std::vector<std::string>& archives, const std::string& target,
                          engine::Subfolder mode = engine::Subfolder::Auto) {
        batch::BatchRequest request;
        request.archives = archives;
        request.targetFolder = target;
        request.subfolder = mode;
        request.listFolder = tmp / "lists";
        return batch::ExtractArchives(owner, request, view);
    }

    engine::RunOwner owner;
    RecordingView view;
};

}  // namespace

// Under Auto a single top-level item lands directly in the target and several get a folder named
// after the archive, less its last extension. A name already taken gets a number from (2) up, and
// that holds under Never too, as `y (2)/` shows.
TEST_F(ExtractHere, MembersLandByTheRuleAndNothingThereIsTouched) {
    using Paths = std::vector<std::string>;
    const std::string src = tmp / "src";
    // With folder entries (zip -r) and without them (-D).
    ts::MakeDirs(src + "/proj/sub");
    ts::WriteFile(src + "/proj/a.txt", "a");
    ts::WriteFile(src + "/proj/sub/b.txt", "b");
    const std::string zips = tmp / "zips";
    ts::MakeDirs(zips);
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(src) + " && zip -qr ../zips/proj.zip proj"), 0);
    ts::MakeZip(zips + "/loose.zip", tmp / "loose", {{"proj/a.txt", "a"}});
    ts::MakeZip(zips + "/only.zip", tmp / "only", {{"only.txt", "new"}});
    ts::MakeZip(zips + "/REPORT.V2.ZIP", tmp / "report", {{"x.txt", "x"}, {"y/z.txt", "z"}});
    // zip gives a name without an extension one of its own.
    ts::MakeZip(zips + "/data.zip", tmp / "data-src", {{"x.txt", "x"}, {"w.txt", "w"}});
    ASSERT_EQ(ts::Shell("mv " + ts::ShellQuote(zips + "/data.zip") + " " +
                        ts::ShellQuote(zips + "/data")),
              0);

    // In the case with three archives `proj/` is there first, so the runs take (2), (3) and (4) in
    // turn: a folder made by an earlier archive of the batch counts as taken, like one of the
    // user's.
    const struct {
        const char* what;
        Paths archives;
        engine::Subfolder mode;
        Paths before;  // made in the target first: folders end in '/'
        Paths after;   // the target's whole tree afterwards
    } cases[] = {
        {"one folder with its entry",
         {"proj.zip"},
         engine::Subfolder::Auto,
         {},
         {"proj/", "proj/a.txt", "proj/sub/", "proj/sub/b.txt"}},
        {"one folder without its entry",
         {"loose.zip"},
         engine::Subfolder::Auto,
         {},
         {"proj/", "proj/a.txt"}},
        {"one file beside one of its name",
         {"only.zip"},
         engine::Subfolder::Auto,
         {"only.txt"},
         {"only (2).txt", "only.txt"}},
        {"many items, a dotted upper-case name",
         {"REPORT.V2.ZIP"},
         engine::Subfolder::Auto,
         {},
         {"REPORT.V2/", "REPORT.V2/x.txt", "REPORT.V2/y/", "REPORT.V2/y/z.txt"}},
        // The archive "data" is itself in the folder.
        {"no extension, its own name taken",
         {"data"},
         engine::Subfolder::Auto,
         {},
         {"data (2)/", "data (2)/w.txt", "data (2)/x.txt"}},
        {"three archives, an existing folder",
         {"proj.zip", "loose.zip", "proj.zip"},
         engine::Subfolder::Auto,
         {"proj/", "proj/mine"},
         {"proj (2)/", "proj (2)/a.txt", "proj (2)/sub/", "proj (2)/sub/b.txt", "proj (3)/",
          "proj (3)/a.txt", "proj (4)/", "proj (4)/a.txt", "proj (4)/sub/", "proj (4)/sub/b.txt",
          "proj/", "proj/mine"}},
        {"always", {"only.zip"}, engine::Subfolder::Always, {}, {"only/", "only/only.txt"}},
        {"never",
         {"REPORT.V2.ZIP"},
         engine::Subfolder::Never,
         {"y/"},
         {"x.txt", "y (2)/", "y (2)/z.txt", "y/"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = tmp / ("t" + std::to_string(n++));
        ts::MakeDirs(target);
        for (const std::string& p : c.before) {
            if (p.back() == '/')
                ts::MakeDirs(target + "/" + p);
            else
                ts::WriteFile(target + "/" + p, "mine");
        }
        // "Here": the archives are copied next to what is there.
        Paths archives;
        for (const std::string& a : c.archives) {
            ASSERT_EQ(ts::Shell("cp -n " + ts::ShellQuote(zips + "/" + a) + " " +
                                ts::ShellQuote(target + "/" + a)),
                      0);
            archives.push_back(target + "/" + a);
        }
        view = {};
        EXPECT_EQ(Run(archives, "", c.mode), batch::ExitStatus::Extracted) << view.failures.size();
        Paths tree = Tree(target);
        // The archives lie in the target as well and are taken out of the tree by name. For the
        // archive `data` that removes the file `data` and leaves `data (2)/`, whose entry ends in
        // a slash.
        std::erase_if(tree, [&](const std::string& p) {
            return std::find(c.archives.begin(), c.archives.end(), p) != c.archives.end();
        });
        EXPECT_EQ(tree, c.after);
        EXPECT_TRUE(view.failures.empty());
        for (const std::string& p : c.before) {
            if (p.back() != '/') {
                EXPECT_EQ(ts::ReadFile(target + "/" + p), "mine") << p;
            }
        }
    }
}

namespace {

// A stored archive with one member whose data are flipped: its CRC fails.
void MakeDamagedZip(const std::string& archive, const std::string& dir) {
    // Option -0 stores the members uncompressed, so their text can be found in the archive's
    // bytes.
    ts::MakeZip(archive, dir, {{"good.txt", "all good"}, {"bad.txt", "DAMAGED-CONTENT"}}, "-0");
    std::string bytes = ts::ReadFile(archive);
    const size_t at = bytes.find("DAMAGED-CONTENT");
    ASSERT_NE(at, std::string::npos);
    // One letter changes and no length does, so the archive's offsets and sizes still hold and
    // just the checksum is off.
    bytes[at] = 'd';
    ts::WriteFile(archive, bytes);
}

// Two members whose directory entries point at the same data: the overlap Debian's UnZip
// refuses as a possible zip bomb.
void MakeOverlappingZip(const std::string& archive) {
    ts::WriteZip(archive, {{"a.txt", std::string(4000, 'A')}});
    std::string b = ts::ReadFile(archive);
    const size_t central = b.find("PK\1\2");
    const size_t end = b.find("PK\5\6");
    // The copied entry keeps the first one's offset of the local header, which is what makes the
    // two overlap. The new name has five letters like the old one, so the name's length field
    // stays right.
    std::string second = b.substr(central, end - central);
    second.replace(second.find("a.txt"), 5, "b.txt");
    std::string record = b.substr(end);
    const uint32_t size = static_cast<uint32_t>(2 * (end - central));
    // Bytes 8 and 10 of the end record are the low bytes of its two entry counts, and the four
    // from 12 on hold the directory's size, lowest byte first: a size of 102 is written as 0x66,
    // 0, 0, 0. The directory's start doesn't move, since the second entry follows the first.
    record[8] = record[10] = 2;
    for (int i = 0; i < 4; ++i) record[12 + i] = static_cast<char>(size >> (8 * i));
    ts::WriteFile(archive, b.substr(0, end) + second + record);
}

}  // namespace

TEST_F(ExtractHere, ExtractToMakesTheFolderAndItsParents) {
    ts::MakeZip(tmp / "two.zip", tmp / "two", {{"a.txt", "a"}, {"b.txt", "b"}});
    EXPECT_EQ(Run({tmp / "two.zip"}, tmp / "new/deep/"), batch::ExitStatus::Extracted);
    EXPECT_EQ(Tree(tmp / "new"),
              (std::vector<std::string>{"deep/", "deep/two/", "deep/two/a.txt", "deep/two/b.txt"}));
    // The new folder was the private one: it takes the mode any new folder gets.
    const mode_t mask = umask(0);
    // The mask is read by setting it, so it is put back at once. With a mask of 022 the folder
    // must have mode 0755.
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat((tmp / "new/deep/two").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0777 & ~mask);
}

// The members add up to 1501 bytes and the probe reports 1000 free. The message counts in
// thousands: 1.5 kB against 1.0 kB.
TEST_F(ExtractHere, WhatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
    ts::MakeZip(tmp / "big.zip", tmp / "big", {{"a.txt", std::string(1500, 'a')}, {"b", "b"}});
    std::vector<std::string> asked;
    platform::FreeSpaceProbeScope probe([&](const std::string& folder) {
        asked.push_back(folder);
        return std::optional<platform::FreeSpace>(platform::FreeSpace{1000, "/mnt/small"});
    });
    EXPECT_EQ(Run({tmp / "big.zip"}, tmp / "new/deep"), batch::ExitStatus::NothingDone);
    // Even the parents of the target must not be made before the space is known to suffice.
    EXPECT_FALSE(platform::IsDirectory(tmp / "new"));
    ASSERT_EQ(view.failures.size(), 1u);
    EXPECT_NE(view.failures[0].find("needs 1.5 kB, 1.0 kB free on /mnt/small"), std::string::npos)
        << view.failures[0];
    // One question, for the target as it was given, although it doesn't exist yet.
    EXPECT_EQ(asked, std::vector<std::string>{tmp / "new/deep"});
}

// Extraction calls start with -o or -oj and hang after the real UnZip is done; other calls pass
// straight through. The `exec` lets the sleep take over the shell's process, so a stop reaches it
// directly.
TEST_F(ExtractHere, ACancelledRunLeavesNothingNewAndStopsTheRest) {
    // UnZip writes the members, then hangs as a slow disk would, until it is stopped.
    ts::FakeUnzip slow(tmp,
                       "case \"$1\" in -o|-oj) \"$REAL_UNZIP\" \"$@\"; exec sleep 30;; esac\n"
                       "exec \"$REAL_UNZIP\" \"$@\"\n");
    ts::MakeZip(tmp / "out/one.zip", tmp / "one", {{"a.txt", "a"}, {"b.txt", "b"}});
    ts::MakeZip(tmp / "out/two.zip", tmp / "two", {{"c.txt", "c"}});
    ts::WriteFile(tmp / "out/keep.txt", "mine");
    // Taken with the archives and `keep.txt` in place. After each cancel the tree must be equal to
    // it, which covers `new/` and `new/deep/` too.
    const std::vector<std::string> before = Tree(tmp / "out");
    // Beside the archives, and into folders the run makes: those go too.
    for (const std::string& target : {std::string(), tmp / "out/new/deep"}) {
        SCOPED_TRACE(target);
        view.begun.clear();
        view.failures.clear();
        // Cancel once the members are written, somewhere below the target.
        QTimer poll;
        // The timer fires from the Qt event loop that runs inside Run(), so the cancel arrives
        // while the extraction is under way.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (const std::string& p : Tree(tmp / "out"))
                if (p.ends_with("/b.txt")) {
                    // Stopped before the cancel, so a timer still active after the run means that
                    // `b.txt` was never seen and no cancel took place.
                    poll.stop();
                    view.Cancel();
                    return;
                }
        });
        poll.start(10);
        EXPECT_EQ(Run({tmp / "out/one.zip", tmp / "out/two.zip"}, target),
                  batch::ExitStatus::NothingDone);
        EXPECT_FALSE(poll.isActive()) << "the members were never written";
        EXPECT_EQ(Tree(tmp / "out"), before);
        EXPECT_EQ(view.begun, std::vector<std::string>{tmp / "out/one.zip"});
        EXPECT_TRUE(view.failures.empty());
    }
}

// A cancel while an archive's end shows keeps what is out and stops the rest, which were
// not done.
TEST_F(ExtractHere, ACancelAtAnArchivesEndStopsTheArchivesAfterIt) {
    ts::MakeZip(tmp / "one.zip", tmp / "one", {{"a.txt", "a"}});
    ts::MakeZip(tmp / "two.zip", tmp / "two", {{"b.txt", "b"}});
    view.cancelAtEnd = true;
    // The first archive was extracted, but the second counts as not done, and the worse status is
    // the batch's.
    EXPECT_EQ(Run({tmp / "one.zip", tmp / "two.zip"}, tmp / "out"), batch::ExitStatus::NothingDone);
    EXPECT_EQ(view.begun, std::vector<std::string>{tmp / "one.zip"});
    EXPECT_EQ(view.ended, std::vector<batch::ExitStatus>{batch::ExitStatus::Extracted});
    EXPECT_EQ(Tree(tmp / "out"), std::vector<std::string>{"a.txt"});
    // The last archive's end: nothing after it, so the run's own status stands.
    view.begun.clear();
    view.ended.clear();
    // `cancelAtEnd` is still set, so the cancel comes again, this time with no archive left for it
    // to stop.
    EXPECT_EQ(Run({tmp / "two.zip"}, tmp / "out"), batch::ExitStatus::Extracted);
}

TEST_F(ExtractHere, EachArchiveEndsWithItsStatusAndTheWorstCounts) {
    MakeDamagedZip(tmp / "damaged.zip", tmp / "damaged");
    MakeOverlappingZip(tmp / "overlap.zip");
    ts::WriteFile(tmp / "notzip.zip", "just text");
    ts::MakeZip(tmp / "fine.zip", tmp / "fine", {{"f.txt", "f"}});
    const std::string out = tmp / "out";
    EXPECT_EQ(Run({tmp / "fine.zip", tmp / "damaged.zip", tmp / "overlap.zip", tmp / "notzip.zip",
                   tmp / "missing.zip"},
                  out),
              batch::ExitStatus::NothingDone);
    using batch::ExitStatus;
    // In the order of the request. A file that isn't an archive and one that isn't there both
    // count as nothing done; an archive with a member out and another failed counts as partly
    // failed.
    EXPECT_EQ(view.ended, (std::vector<ExitStatus>{ExitStatus::Extracted, ExitStatus::SomeFailed,
                                                   ExitStatus::SomeFailed, ExitStatus::NothingDone,
                                                   ExitStatus::NothingDone}));
    // The good members are out, the damaged one is not; the overlap stopped UnZip after
    // the first member.
    EXPECT_EQ(Tree(out), (std::vector<std::string>{"damaged/", "damaged/good.txt", "f.txt",
                                                   "overlap/", "overlap/a.txt"}));
    // `fine.zip` reports nothing, so index 0 is the damaged archive.
    ASSERT_EQ(view.failures.size(), 4u);
    EXPECT_EQ(view.failures[0],
              "\nNot extracted:\n \"bad.txt\"\n Its data are damaged: the CRC does not match.\n ");
    EXPECT_NE(view.failures[1].find("members of this archive overlap one another"),
              std::string::npos)
        << view.failures[1];
    EXPECT_NE(view.failures[1].find("\"zip bomb\""), std::string::npos);
    EXPECT_NE(view.failures[2].find("is arc type"), std::string::npos);
    EXPECT_NE(view.failures[3].find("missing.zip"), std::string::npos);
}

class WindowExtractSpace : public ts::WindowTest {};

// The members need 2501 bytes and 2000 are reported free. Unlike the batch, the window starts the
// extraction first and then shows the refusal as a box.
TEST_F(WindowExtractSpace, TheWindowsExtractRefusesWhatDoesNotFit) {
    ts::MakeZip(tmp / "big.zip", tmp / "big", {{"a.txt", std::string(2500, 'a')}, {"b", "b"}});
    List(tmp / "big.zip");
    ts::MakeDirs(tmp / "wout");
    platform::FreeSpaceProbeScope probe([](const std::string&) {
        return std::optional<platform::FreeSpace>(platform::FreeSpace{2000, "/"});
    });
    Archive().ExtractTarget = tmp / "wout/";
    // True just says that the job has started, so boxes and folder are looked at after the wait.
    // The probe must stay in scope until then.
    ASSERT_TRUE(Jobs().StartExtraction(false));
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Tree(tmp / "wout").empty());
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("needs 2.5 kB, 2.0 kB free on /"), std::string::npos) << boxes[0];
}

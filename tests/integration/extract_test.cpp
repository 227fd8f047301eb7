/*
 * Extracts members through the main window, or through an extract job alone, and compares the
 * resulting folders, boxes and status line with what is expected. A test lists an archive into the
 * window's container, selects members where it needs to, sets the dialog's options and starts the
 * job; the job runs on by itself, so the checks come after a wait for its end. UnZip is the real
 * one or a shell script put before it on PATH, installed after the listing so that its log holds
 * extraction runs alone. Archives that lead out of the destination have a fixture of their own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QItemSelectionModel>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "desktop/box_style.h"
#include "engine/extract_job.h"
#include "engine/run_owner.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "platform/process.h"
#include "state/program.h"
#include "support/engine_support.h"
#include "support/password_answers.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "unzip/exit_messages.h"

using Files = std::vector<std::pair<std::string, std::string>>;

namespace {

// Adds archives, destinations and a logged UnZip to the window test. PATH belongs to the whole
// process, so it is saved and restored around each test.
class Extraction : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        oldPath_ = platform::GetEnv("PATH");
    }
    void TearDown() override {
        // The order counts: a job still running must end before the fake UnZip goes, and PATH is
        // put back after that so that it ends as it was before the test.
        WaitIdle();
        fake_.reset();
        setenv("PATH", oldPath_.c_str(), 1);
        ts::WindowTest::TearDown();
    }

    std::string Zip(const std::string& name, const Files& files, const std::string& options = "") {
        const std::string path = tmp / name;
        ts::MakeZip(path, tmp / ("src-" + name), files, options);
        return path;
    }
    // Lists the archive into the container, as opening it would.
    // A destination folder of its own, with ExtractTarget set as the dialog leaves it.
    std::string Destination(const std::string& name) {
        const std::string dest = tmp / name;
        ts::MakeDirs(dest);
        Archive().ExtractTarget = dest + "/";
        return dest;
    }
    // The Extract dialog's choice, then the extraction through the window, to its end.
    void Extract(const std::string& dest, bool selectedOnly, int overwrite = 0,
                 int folderNames = 1) {
        Archive().ExtractTarget = dest + "/";
        // The options live in the settings, not in the call, so both are set before each start and
        // none is carried over from the run before. `overwrite` 0 keeps existing files;
        // `folderNames` 0 drops the folders from the members' paths.
        settings.ExtractOptions[state::kOverwrite] = overwrite;
        settings.ExtractOptions[state::kFolderNames] = folderNames;
        ASSERT_TRUE(Jobs().StartExtraction(selectedOnly));
        ASSERT_TRUE(WaitIdle());
    }
    engine::ExtractInput Input(const std::string& dest, std::vector<std::string> members) const {
        // Neither `all` nor `argBudget` is set here; a test that needs them changes the returned
        // input.
        engine::ExtractInput in;
        in.archivePath = Archive().ArchivePath;
        in.destination = dest + "/";
        in.members = std::move(members);
        return in;
    }
    // Puts an `unzip` first on PATH that logs each run's arguments and then runs the real
    // one (or, with `run` false, nothing).
    void LogUnzipRuns(bool run = true, const std::string& extra = "") {
        log_ = tmp / "unzip-runs.log";
        // The script writes one argument to a line and "---" after each run, which Runs() reads
        // back. `extra` comes after the log and before the real UnZip, so a test can change the
        // disk at that very moment.
        fake_ = std::make_unique<ts::FakeUnzip>(
            tmp, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> " + ts::ShellQuote(log_) +
                     "\necho --- >> " + ts::ShellQuote(log_) + "\n" + extra +
                     (run ? "exec \"$REAL_UNZIP\" \"$@\"\n" : "exit 0\n"));
    }
    std::vector<std::vector<std::string>> Runs() const {
        // Starts with one open run; each "---" closes it and opens the next, so an empty one is
        // left over at the end and dropped. The lines -o, x.zip and --- give one run with two
        // arguments.
        std::vector<std::vector<std::string>> runs(1);
        std::istringstream in(ts::ReadFile(log_));
        for (std::string line; std::getline(in, line);) {
            if (line == "---")
                runs.emplace_back();
            else
                runs.back().push_back(line);
        }
        runs.pop_back();
        return runs;
    }
    std::string oldPath_;
    std::string log_;
    std::unique_ptr<ts::FakeUnzip> fake_;
};

// The binary member needs its length given because it starts with a zero byte: four bytes and the
// seven of " binary" make 11. The CR LF in the readme would show a conversion of line ends.
const Files kTree = {
    {"a.txt", "alpha\n"},
    {"docs/readme.txt", "read me\r\n"},
    {"docs/deep/b.bin", std::string("\0\1\2\xff binary", 11)},
    {"c d.txt", "with a blank"},
};

TEST_F(Extraction, SelectedAndAllMembersMatchTheOriginalsByteForByte) {
    const std::string archive = Zip("tree.zip", kTree);
    struct Case {
        const char* name;
        bool all;
        int folderNames;
        std::map<std::string, std::string> expected;
    };
    // `folderNames` 0 turns docs/deep/b.bin into b.bin. The four flat names differ, so no member
    // takes another's place.
    const Case cases[] = {
        {"all-folders",
         true,
         1,
         {{"a.txt", kTree[0].second},
          {"docs/readme.txt", kTree[1].second},
          {"docs/deep/b.bin", kTree[2].second},
          {"c d.txt", kTree[3].second}}},
        {"all-flat",
         true,
         0,
         {{"a.txt", kTree[0].second},
          {"readme.txt", kTree[1].second},
          {"b.bin", kTree[2].second},
          {"c d.txt", kTree[3].second}}},
        {"selected-folders",
         false,
         1,
         {{"docs/deep/b.bin", kTree[2].second}, {"c d.txt", kTree[3].second}}},
        {"selected-flat", false, 0, {{"b.bin", kTree[2].second}, {"c d.txt", kTree[3].second}}},
    };
    List(archive);
    // Made once and kept for the four cases; the two that extract everything must ignore it.
    SelectMembers({"docs/deep/b.bin", "c d.txt"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dest = Destination(c.name);
        Extract(dest, !c.all, 1, c.folderNames);
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}), c.expected);
        EXPECT_EQ(ts::ExtractedCount(StatusText()), static_cast<int>(c.expected.size()));
        EXPECT_TRUE(rec.Boxes().empty());
        EXPECT_TRUE(Container()->isEnabled());
        EXPECT_FALSE(Client()->Busy());
    }
}

TEST_F(Extraction, OverwriteOffKeepsAnExistingFileAndOnReplacesIt) {
    List(Zip("one.zip", {{"docs/readme.txt", "from the archive"}, {"new.txt", "new"}}));
    for (int overwrite : {0, 1}) {
        SCOPED_TRACE(overwrite);
        const std::string dest = Destination("over" + std::to_string(overwrite));
        ts::MakeDirs(dest + "/docs");
        ts::WriteFile(dest + "/docs/readme.txt", "kept by the user");
        rec.Clear();
        Extract(dest, false, overwrite);
        EXPECT_EQ(ts::ReadFile(dest + "/docs/readme.txt"),
                  overwrite ? "from the archive" : "kept by the user");
        EXPECT_EQ(ts::ReadFile(dest + "/new.txt"), "new");
        // Only the kept file is asked about; its default answer leaves it.
        const auto boxes = rec.Boxes();
        ASSERT_EQ(boxes.size(), overwrite ? 0u : 1u);
        if (!overwrite) {
            EXPECT_EQ(boxes[0].details, "docs/readme.txt\n");
            EXPECT_EQ(boxes[0].pressed, 2);
        }
        // Two files and no third: the kept file's new version isn't left under another name.
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}).size(), 2u);
    }
}

TEST_F(Extraction, WithOverwriteOnAFolderInAFilesPlaceStaysAndIsNamed) {
    List(Zip("folder.zip", {{"f.txt", "file"}, {"g.txt", "g"}}));
    const std::string dest = Destination("folder-there");
    ts::MakeDirs(dest + "/f.txt");
    ts::WriteFile(dest + "/f.txt/inner", "inner");
    // Overwrite lets a file replace a file, not a folder with things in it: `inner` must survive,
    // and the other member still comes out.
    Extract(dest, false, 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"\nNot replaced:\n \"f.txt\"\n A folder of "
                                                   "that name is in its place.\n "});
    EXPECT_EQ(rec.Boxes()[0].style, desktop::kErrorBox);
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
              (std::map<std::string, std::string>{{"f.txt/inner", "inner"}, {"g.txt", "g"}}));
    EXPECT_EQ(platform::FolderEntries(dest).size(), 2u) << "nothing of the run is left behind";
}

TEST_F(Extraction, SelectedMembersGoInOneRunAndAreCountedInTheStatusLine) {
    List(Zip("five.zip",
             {{"a.txt", "a"}, {"b.txt", "b"}, {"sub/c.txt", "c"}, {"d.txt", "d"}, {"e.txt", "e"}}));
    LogUnzipRuns();
    struct Case {
        std::set<std::string> selected;
        std::vector<std::string> args;  // the one run's arguments
        const char* status;
    };
    // -o is passed although overwriting is off in these runs, so the choice about existing files
    // is made outside of UnZip.
    const Case cases[] = {
        {{"a.txt", "sub/c.txt", "e.txt"},
         {"-o", Archive().ArchivePath, "a.txt", "sub/c.txt", "e.txt"},
         "  3 files extracted to => \"%s\""},
        {{"d.txt"}, {"-o", Archive().ArchivePath, "d.txt"}, "  1 file extracted to => \"%s\""},
    };
    for (const Case& c : cases) {
        Container()->Selection()->clearSelection();
        SelectMembers(c.selected);
        // Emptied for each case, since the script appends.
        ts::WriteFile(log_, "");
        const std::string dest = Destination("runs" + std::to_string(c.selected.size()));
        Extract(dest, true);
        EXPECT_EQ(Runs(), std::vector<std::vector<std::string>>{c.args});
        EXPECT_EQ(ts::ExtractedCount(StatusText()), static_cast<int>(c.selected.size()));
        EXPECT_EQ(StatusText(), state::Format(c.status, (dest + "/").c_str()));
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}).size(), c.selected.size());
    }
}

// Drives the job itself, because Extract() has no way to set the budget.
TEST_F(Extraction, RunsFillTheArgumentBudgetAndReportEveryMemberInTurn) {
    List(Zip("six.zip", {{"a.txt", "a"},
                         {"b[1].txt", "b"},
                         {"c.txt", "c"},
                         {"d.txt", "d"},
                         {"-e", "e"},
                         {"f.txt", "f"}}));
    LogUnzipRuns();
    const std::string dest = Destination("budget");
    engine::ExtractInput in = Input(dest, {"f.txt", "a.txt", "b[1].txt", "c.txt", "d.txt", "-e"});
    // The expected split fits a count of each escaped name plus one byte. f.txt and a.txt take 6 +
    // 6 = 12, and the 11 of b\[1\].txt would go over 16. After those 11, c.txt would make 17, so
    // it opens the third run, where 6 + 6 + 4 = 16 just fits. The archive's path is not part of
    // the count.
    in.argBudget = 16;  // one to three members a run
    engine::ExtractJob job(in);
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    // The brackets and the leading dash are escaped so that UnZip takes them as letters and not as
    // a pattern or an option.
    EXPECT_EQ(Runs(), (std::vector<std::vector<std::string>>{
                          {"-o", Archive().ArchivePath, "f.txt", "a.txt"},
                          {"-o", Archive().ArchivePath, "b\\[1\\].txt"},
                          {"-o", Archive().ArchivePath, "c.txt", "d.txt", "\\-e"}}));
    EXPECT_EQ(r.extracted, 6);
    // Each member named as it is written, then counted; in the archive's order per run.
    const std::string target = dest + "/";
    std::vector<std::string> want;
    int n = 0;
    // f.txt was asked for first, but within a run UnZip writes in the archive's order, so a.txt is
    // reported before it. The count goes on from run to run: b[1].txt, alone in the second, is
    // number 3.
    for (const char* m : {"a.txt", "f.txt", "b[1].txt", "c.txt", "d.txt", "-e"}) {
        want.push_back(engine::ExtractingText(m));
        want.push_back(engine::ExtractedCountText(++n, target));
    }
    // The closing line repeats the total once the last run is over.
    want.push_back(engine::ExtractedCountText(6, target));
    EXPECT_EQ(log.statuses, want);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}).size(), 6u);
}

TEST_F(Extraction, FolderEntriesAreExtractedButNotCounted) {
    const std::string dir = tmp / "src-folders";
    // zip -r stores `empty/` and `empty/inner/` as members without data, so there is a run but no
    // file to count.
    ts::MakeDirs(dir + "/empty/inner");
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q -r " +
                        ts::ShellQuote(tmp / "folders.zip") + " empty"),
              0);
    List(tmp / "folders.zip");
    LogUnzipRuns();
    const std::string dest = Destination("folders");
    Extract(dest, false);
    // Every member passed the check: one run without member names.
    EXPECT_EQ(Runs(), (std::vector<std::vector<std::string>>{{"-o", Archive().ArchivePath}}));
    EXPECT_TRUE(platform::IsDirectory(dest + "/empty/inner"));
    EXPECT_EQ(ts::ExtractedCount(StatusText()), 0);
    EXPECT_EQ(StatusText(), state::Format("  0 file extracted to => \"%s\"", (dest + "/").c_str()));
}

TEST_F(Extraction, TrailingSeparatorsOfTheDestinationDoNotMatter) {
    List(Zip("one.zip", {{"a.txt", "a"}}));
    for (const char* tail : {"", "/", "///"}) {
        SCOPED_TRACE(tail);
        const std::string dest = Destination(std::string("trail") + std::to_string(strlen(tail)));
        engine::ExtractInput in = Input(dest, {"a.txt"});
        // Replaces the single slash Input() adds, so the job gets the path exactly as the case
        // writes it.
        in.destination = dest + tail;
        in.all = true;
        engine::ExtractJob job(in);
        ts::SinkLog log;
        EXPECT_EQ(ts::RunJob(job, log).extracted, 1);
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
                  (std::map<std::string, std::string>{{"a.txt", "a"}}));
        EXPECT_TRUE(log.messages.empty());
    }
}

TEST_F(Extraction, ADestinationThatTakesNoNewFolderIsNamedWithTheSystemsReason) {
    // No folder can be made in /proc, whoever asks; the reason is the one the system gives.
    const int rc = platform::MakeDirectory("/proc/.corvane-probe", 0700);
    if (rc == 0) {
        platform::RemoveDirectory("/proc/.corvane-probe");
        GTEST_SKIP() << "/proc takes new folders on this host";
    }
    List(Zip("one.zip", {{"a.txt", "a"}}));
    // Input() makes the destination `/proc/`; the message names it without the slash, the status
    // line with it.
    engine::ExtractJob job(Input("/proc", {"a.txt"}));
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.extracted, 0);
    EXPECT_EQ(log.MessageTexts(),
              std::vector<std::string>{state::Format(
                  "\nCannot write into \"/proc\" 2: %s (rc = %d)\n ", strerror(rc), rc)});
    // A job that fails still leaves a closing status line, with a count of 0.
    ASSERT_FALSE(log.statuses.empty());
    EXPECT_EQ(log.statuses.back(), "  0 file extracted to => \"/proc/\"");
}

// Taken as a pattern, p[1].txt would match p1.txt, and *.txt would match the other text files; -d
// would be read as an option. p1.txt and x.txt are in the archive to catch that and are never
// selected.
TEST_F(Extraction, WildcardAndOptionLikeNamesExtractOnlyThemselves) {
    const Files files = {{"p[1].txt", "brackets"}, {"p1.txt", "plain p1"},       {"*.txt", "star"},
                         {"-d", "dash d"},         {"10:30 notes.txt", "colon"}, {"x.txt", "x"}};
    List(Zip("odd.zip", files));
    const std::set<std::string> odd = {"p[1].txt", "*.txt", "-d", "10:30 notes.txt"};
    for (const std::string& member : odd) {
        SCOPED_TRACE(member);
        Container()->Selection()->clearSelection();
        SelectMembers({member});
        // The names themselves hold blanks and wildcards, so a hash of the name makes a plain
        // folder name.
        const std::string dest =
            Destination("odd-" + std::to_string(std::hash<std::string>{}(member)));
        Extract(dest, true);
        std::string content;
        for (const auto& [name, data] : files)
            if (name == member) content = data;
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
                  (std::map<std::string, std::string>{{member, content}}));
        EXPECT_TRUE(rec.Boxes().empty());
    }
    // All of them in one run: each matches only itself.
    Container()->Selection()->clearSelection();
    SelectMembers(odd);
    const std::string dest = Destination("odd-all");
    Extract(dest, true);
    std::map<std::string, std::string> want;
    for (const auto& [name, data] : files)
        if (odd.count(name)) want[name] = data;
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}), want);
}

TEST_F(Extraction, AFailingMemberInsideARunIsExplainedOnceAndTheOthersAreWritten) {
    List(Zip("gap.zip", {{"a.txt", "a"}, {"b.txt", "b"}}));
    // A record whose member is not in the archive: UnZip answers 11.
    const auto records = mainwin::AllRecords(Container());
    // WithPath() is handed this store for the new paths and the batch gets the same one, so the
    // records and their text travel together.
    auto bytes = std::make_shared<unzip::RecordBytes>();
    unzip::RecordBatch batch;
    for (const char* path : {"a.txt", "missing.txt", "b.txt"})
        batch.records.push_back(unzip::WithPath(records[0], path, *bytes));
    batch.bytes = bytes;
    // The new records are made from a listed one first; then the container is emptied before they
    // go in, or a.txt and b.txt would be there twice.
    mainwin::RemoveAllRecords(Container());
    std::vector<unzip::RecordBatch> batches;
    batches.push_back(std::move(batch));
    mainwin::InsertRecords(Container(), std::move(batches));
    SelectMembers({"a.txt", "missing.txt", "b.txt"});
    // missing.txt stands between the two others, so b.txt shows that the run went on past it.
    const std::string dest = Destination("gap");
    Extract(dest, true);
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
              (std::map<std::string, std::string>{{"a.txt", "a"}, {"b.txt", "b"}}));
    // One explanation for the run, naming its archive; the others are written and counted.
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, unzip::UnzipExitText(Archive().ArchivePath, 11));
    EXPECT_EQ(ts::ExtractedCount(StatusText()), 2);
    EXPECT_EQ(StatusText(),
              state::Format("  2 files extracted to => \"%s\"", (dest + "/").c_str()));
}

// Members that try to leave the destination.
class EscapingArchive : public Extraction {
  protected:
    // Expects `dest` without a trailing slash, as the box shows it.
    std::string Refusal(const std::string& member, const std::string& dest) {
        return state::Format(
            "\nRefused to extract:\n \"%s\"\n It would be written outside of\n \"%s\"\n ",
            member.c_str(), dest.c_str());
    }
    std::vector<std::string> RefusalTexts(const std::string& dest,
                                          const std::vector<std::string>& members) {
        std::vector<std::string> texts;
        for (const auto& m : members) texts.push_back(Refusal(m, dest));
        return texts;
    }
};

TEST_F(EscapingArchive, ALinkMadeByAnEarlierRunIsNeverWrittenThrough) {
    // "link" -> the outside folder, then "link/evil.txt" (two zips into one archive).
    const std::string outside = tmp / "outside";
    ts::MakeDirs(outside);
    const std::string archive = tmp / "link.zip";
    ts::MakeDirs(tmp / "l1");
    ASSERT_EQ(platform::MakeSymlink(outside, tmp / "l1/link"), 0);
    // --symlinks stores the link itself; without it zip would follow the link.
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(tmp / "l1") + " && zip -q --symlinks " +
                        ts::ShellQuote(archive) + " link"),
              0);
    // Adds to the archive already there, so `link` precedes `link/evil.txt` and UnZip makes the
    // link first.
    ts::MakeZip(archive, tmp / "l2", {{"link/evil.txt", "evil"}, {"safe.txt", "safe"}});
    List(archive);
    // With all members the run itself makes the link; with a selection the link is in the
    // destination before the run. Either way `outside` must stay empty, whatever the overwrite
    // option.
    for (bool selectedOnly : {false, true}) {
        for (int overwrite : {1, 0}) {
            SCOPED_TRACE(std::to_string(overwrite) + (selectedOnly ? " selected" : " all"));
            rec.Clear();
            const std::string dest =
                Destination("dest" + std::to_string(overwrite) + (selectedOnly ? "s" : "a"));
            if (selectedOnly) {
                // The link from an earlier extraction is already there.
                ASSERT_EQ(platform::MakeSymlink(outside, dest + "/link"), 0);
                Container()->Selection()->clearSelection();
                SelectMembers({"link/evil.txt", "safe.txt"});
                Extract(dest, true, overwrite);
            } else {
                Extract(dest, false, overwrite);
            }
            EXPECT_TRUE(ts::TreeOf(outside, {.links = true}).empty());
            if (selectedOnly) {
                // The link is there before the run: the check refuses the member.
                EXPECT_EQ(BoxTexts(), RefusalTexts(dest, {"link/evil.txt"}));
                EXPECT_EQ(rec.Boxes()[0].style, desktop::kErrorBox);
            } else {
                // Both in one run: UnZip itself refuses to write below the link it made, and
                // the member is named instead of the run's exit explanation.
                EXPECT_EQ(BoxTexts(),
                          std::vector<std::string>{
                              "\nUnZip refused to extract:\n \"link/evil.txt\"\n UnZip: "
                              "link exists but is not directory\n "});
                EXPECT_EQ(rec.Boxes()[0].style, desktop::kErrorBox);
            }
            EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
                      (std::map<std::string, std::string>{{"link", "-> " + outside},
                                                          {"safe.txt", "safe"}}));
            // Extracting everything writes the link and safe.txt, which makes 2. With the
            // selection the link was not part of the run, so the count is 1.
            EXPECT_EQ(ts::ExtractedCount(StatusText()), selectedOnly ? 1 : 2);
        }
    }
}

// Without folder names both members become t.txt at the top, so the second would reach the outside
// file if the first one's link were followed.
TEST_F(EscapingArchive, WithoutFolderNamesALinkInPlaceOfTheTargetIsRefused) {
    // "t.txt" -> a file outside, then "d/t.txt", which option j writes as t.txt.
    const std::string outside = tmp / "outside";
    ts::MakeDirs(outside);
    ts::WriteFile(outside + "/target", "original");
    const std::string archive = tmp / "flat.zip";
    ts::MakeDirs(tmp / "f1");
    ASSERT_EQ(platform::MakeSymlink(outside + "/target", tmp / "f1/t.txt"), 0);
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(tmp / "f1") + " && zip -q --symlinks " +
                        ts::ShellQuote(archive) + " t.txt"),
              0);
    ts::MakeZip(archive, tmp / "f2", {{"d/t.txt", "overwritten"}});
    List(archive);
    const std::string dest = Destination("flat");
    Extract(dest, false, 1, 0);
    EXPECT_EQ(ts::ReadFile(outside + "/target"), "original");
    EXPECT_EQ(ts::TreeOf(outside, {.links = true}).size(), 1u);
    // Within the run the file takes the link's place; nothing is written through it.
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
              (std::map<std::string, std::string>{{"t.txt", "overwritten"}}));
    EXPECT_TRUE(rec.Boxes().empty());
    // Both members were written, so 2 is counted although one file is left.
    EXPECT_EQ(ts::ExtractedCount(StatusText()), 2);

    // A link already in place of the target is refused before the run.
    Container()->Selection()->clearSelection();
    SelectMembers({"d/t.txt"});
    const std::string linked = Destination("flat-linked");
    ASSERT_EQ(platform::MakeSymlink(outside + "/target", linked + "/t.txt"), 0);
    Extract(linked, true, 1, 0);
    EXPECT_EQ(ts::ReadFile(outside + "/target"), "original");
    EXPECT_EQ(BoxTexts(), RefusalTexts(linked, {"d/t.txt"}));
}

TEST_F(EscapingArchive, DotDotAndAbsoluteMembersAreRefusedAndTheOthersExtracted) {
    // zip keeps "../x" when it is given that path; absolute names are written by hand.
    const std::string made = tmp / "dots.zip";
    ts::MakeDirs(tmp / "d1/sub");
    ts::WriteFile(tmp / "d1/x.txt", "up");
    ts::WriteFile(tmp / "d1/sub/ok.txt", "ok");
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(tmp / "d1/sub") + " && zip -q " +
                        ts::ShellQuote(made) + " ../x.txt ok.txt"),
              0);
    // Absolute but inside `tmp`, so a member that did escape would land in the test's own folder.
    const std::string abs = tmp / "abs-target.txt";
    const std::string crafted = tmp / "crafted.zip";
    ts::WriteZip(crafted, {{abs, "absolute"},
                           {"a/../../y.txt", "up again"},
                           {"..\\z.txt", "backslash"},
                           {"fine.txt", "fine"}});
    struct Case {
        std::string archive;
        std::vector<std::string> refused;
        std::map<std::string, std::string> extracted;
    };
    const Case cases[] = {
        {made, {"../x.txt"}, {{"ok.txt", "ok"}}},
        {crafted, {abs, "a/../../y.txt", "..\\z.txt"}, {{"fine.txt", "fine"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        rec.Clear();
        List(c.archive);
        // The extra folder level catches what climbs one step: seen from `dest`, a/../../y.txt is
        // `y.txt` in the parent.
        const std::string parent = tmp / ("p" + std::to_string(++n));
        ts::MakeDirs(parent);
        const std::string dest = parent + "/dest";
        ts::MakeDirs(dest);
        Archive().ExtractTarget = dest + "/";
        // The refusal goes by the name as stored: without folder names these members would fall
        // flat into `dest`, and they are refused all the same. The second round meets the first
        // one's files, so overwrite is on.
        for (int folderNames : {1, 0}) {
            rec.Clear();
            Extract(dest, false, 1, folderNames);
            EXPECT_EQ(BoxTexts(), RefusalTexts(dest, c.refused));
            EXPECT_EQ(ts::TreeOf(dest, {.links = true}), c.extracted);
            // The parent's tree holds just what `dest` holds, so an escaped file there would raise
            // the number.
            EXPECT_EQ(ts::TreeOf(parent, {.links = true}).size(), c.extracted.size());
            EXPECT_FALSE(platform::IsRegularFile(abs));
            EXPECT_FALSE(platform::IsRegularFile(tmp / "y.txt"));
        }
    }
}

TEST_F(EscapingArchive, AFolderSwappedForALinkDuringTheRunIsNeverWrittenThrough) {
    // Twelve members below "sub", which exists in the destination and passes the check;
    // the run swaps it for a link to a folder outside before UnZip writes anything.
    Files files;
    for (char c = 'a'; c <= 'l'; ++c) files.push_back({std::string("sub/") + c + ".txt", "m"});
    List(Zip("swap.zip", files));
    const std::string outside = tmp / "outside";
    ts::MakeDirs(outside);
    const std::string dest = Destination("swapped");
    ts::MakeDirs(dest + "/sub");
    // The swap happens inside the UnZip call, after the check of `sub` and before the real UnZip
    // runs, so that check alone can't protect the folder outside when the members are put in
    // place.
    LogUnzipRuns(true, "rm -rf " + ts::ShellQuote(dest + "/sub") + " && ln -s " +
                           ts::ShellQuote(outside) + " " + ts::ShellQuote(dest + "/sub") + "\n");
    for (int overwrite : {0, 1}) {
        SCOPED_TRACE(overwrite);
        rec.Clear();
        // In the second round `sub` is the link the first one left; it has to go before a real
        // folder can take its place.
        platform::DeleteFile(dest + "/sub");
        ts::MakeDirs(dest + "/sub");
        Extract(dest, false, overwrite);
        EXPECT_TRUE(ts::TreeOf(outside, {.links = true}).empty());
        // One box names the swapped folder, not twelve boxes its members.
        EXPECT_EQ(BoxTexts(), RefusalTexts(dest, {"sub/"}));
        // Nothing of the run is left behind in the destination either.
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
                  (std::map<std::string, std::string>{{"sub", "-> " + outside}}));
        EXPECT_TRUE(platform::IsSymlink(dest + "/sub"));
    }
}

TEST_F(Extraction, AStoppedRunLeavesOnlyCompleteFiles) {
    // At the top, and in a folder new to the destination, which arrives in one move.
    for (const std::string folder : {"", "dir/"}) {
        SCOPED_TRACE(folder);
        rec.Clear();
        // Listed before the fake UnZip goes in, as the fake ignores its arguments and can't answer
        // a listing. The prefix lengths 0 and 4 keep the two rounds' archives and destinations
        // apart.
        List(Zip("two" + std::to_string(folder.size()) + ".zip",
                 {{folder + "a.txt", "a"}, {folder + "big.bin", "b"}}));
        // An UnZip that writes one member, starts the second and then hangs.
        ts::FakeUnzip fake(
            tmp, (folder.empty() ? "" : "mkdir " + folder + "\n") +
                     "printf ' extracting: " + folder + "a.txt\\n'; printf complete > " + folder +
                     "a.txt\nprintf '  inflating: " + folder + "big.bin\\n'; printf half > " +
                     folder + "big.bin\nexec sleep 60\n");
        const std::string dest = Destination("stopped" + std::to_string(folder.size()));
        settings.ExtractOptions[state::kOverwrite] = 0;
        settings.ExtractOptions[state::kFolderNames] = 1;
        // Started directly, since Extract() would wait for the run's end and leave no moment for
        // the stop.
        ASSERT_TRUE(Jobs().StartExtraction(false));
        // Both members named: the second is being written when the stop comes.
        ASSERT_TRUE(ts::WaitUntil(
            [&] { return StatusText().find("2 files extracted") != std::string::npos; }));
        // big.bin is counted as soon as it is named, so the line shows 2 here. After the stop its
        // half-written file is dropped and the count falls back to 1.
        Jobs().Stop();
        ASSERT_TRUE(WaitIdle(5000));
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
                  (std::map<std::string, std::string>{{folder + "a.txt", "complete"}}));
        EXPECT_EQ(ts::ExtractedCount(StatusText()), 1);
        EXPECT_EQ(StatusText(),
                  state::Format("  Stopped: 1 file extracted to => \"%s\"", (dest + "/").c_str()));
        EXPECT_TRUE(rec.Boxes().empty());
        EXPECT_TRUE(Container()->isEnabled());
    }
}

TEST_F(Extraction, UnderATerminalAnEncryptedMemberIsNeverAskedForThere) {
    // This test process gets a controlling terminal of its own (a pty); a child that
    // inherited it would wait there for a password for ever.
    if (setsid() < 0) GTEST_SKIP() << "cannot start a session of its own: " << strerror(errno);
    // The new session has no terminal yet, and its leader may take one. The slave side of the pty
    // becomes that terminal, and the test reads from the master side what is written to it.
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(ioctl(slave, TIOCSCTTY, 0), 0);
    // /dev/tty opens just in a process with a controlling terminal, so this proves the setup
    // before the test relies on it.
    const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC);
    ASSERT_GE(tty, 0) << "the pty is not the controlling terminal";
    close(tty);
    const std::string archive = tmp / "mixed.zip";
    ts::MakeZip(archive, tmp / "m1", {{"plain.txt", "plain"}});
    // The password is given for this second call alone, so one archive holds a plain and an
    // encrypted member.
    ts::MakeZip(archive, tmp / "m2", {{"secret.txt", "secret"}}, "-P pw");
    List(archive);
    const std::string dest = Destination("mixed");
    rec.Clear();
    // UnZip asks on a terminal of Corvane's own, which asks the user; cancelled here.
    ts::PasswordAnswerer answers({std::nullopt});
    Extract(dest, false);
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}),
              (std::map<std::string, std::string>{{"plain.txt", "plain"}}));
    // One question, and no repeat after it was cancelled.
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"\nSkipped:\n \"secret.txt\"\n No password was given.\n "});
    // Nothing was read from the terminal: whatever a child wrote there is all it did.
    pollfd p{master, POLLIN, 0};
    std::string written;
    // A timeout of 0 takes what is already there and doesn't wait for more; the loop also ends
    // when the read fails or finds the end.
    while (poll(&p, 1, 0) > 0) {
        char buf[256];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        written.append(buf, static_cast<size_t>(n));
    }
    // UnZip's own prompt has this word in it, so it would show here if the child had asked on this
    // terminal.
    EXPECT_EQ(written.find("password"), std::string::npos) << written;
    // Closing the terminal hangs up its session, this process.
    signal(SIGHUP, SIG_IGN);
    // The process stays in its new session with the hang-up ignored, so tests that follow in the
    // same process run that way too.
    close(slave);
    close(master);
}

}  // namespace

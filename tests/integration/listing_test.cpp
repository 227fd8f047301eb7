/*
 * Builds zip archives with the real zip tool and checks how their members are listed, what is
 * reported on failure and which files are left behind. Some tests go through the window: they list
 * an archive and then read its records, status line and message boxes. The others run an
 * engine::OpenJob directly and inspect what a ts::SinkLog collected, including the order of the
 * calls. Both ways rely on the temporary folder and working folder that the fixture supplies.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <set>

#include "engine/open_job.h"
#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "options/mode_page.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "unzip/exit_messages.h"

using unzip::EntryRecord;

namespace {

// Adds archive building, record lookup and job input to the window fixture. The test bodies
// combine these with the inherited tmp, paths, settings and rec.
class Listing : public ts::WindowTest {
  protected:
    // `files` zipped into `archive`, then the folder entries `folders` added.
    void Zip(const std::string& archive,
             const std::vector<std::pair<std::string, std::string>>& files,
             const std::vector<std::string>& folders = {}) {
        // The counter is raised before use, so the first archive is built from "src-1", the next
        // from "src-2", and the sources of two archives in one test never mix.
        const std::string dir = tmp / ("src-" + std::to_string(++zips_));
        ts::MakeZip(archive, dir, files);
        for (const auto& f : folders) {
            ts::MakeDirs(dir + "/" + f);
            // Running zip inside the source folder keeps the stored names relative. Without -r
            // only the folder's own entry is added, not its files. A failed ASSERT here leaves
            // Zip() alone; the calling test goes on.
            ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q " +
                                ts::ShellQuote(archive) + " " + ts::ShellQuote(f)),
                      0);
        }
    }

    // Paths of the records that are not hidden, in the container's order, so comparing the result
    // with a list also checks the order. The local vector shadows the fixture's paths.
    std::vector<std::string> VisiblePaths() const {
        std::vector<std::string> paths;
        for (const auto& r : mainwin::AllRecords(Container()))
            if (!r.Hidden()) paths.push_back(r.MemberPath());
        return paths;
    }

    // Returns the first match, or null when no record has the path. The pointer leads into the
    // caller's vector, so that vector must be a named one that outlives its use.
    static const EntryRecord* Find(const std::vector<EntryRecord>& records,
                                   const std::string& path) {
        for (const auto& r : records)
            if (r.MemberPath() == path) return &r;
        return nullptr;
    }

    // Input for a job run without the window. Comment reading is off, so no comment file has to be
    // named; a test that turns it on sets one as well.
    engine::OpenInput Input(const std::string& archive, int mode = 1) const {
        engine::OpenInput in;
        in.archivePath = archive;
        in.listingMode = mode;
        in.readComment = false;
        in.totalsFile = paths.WorkDir + "header.lst";
        return in;
    }

    int zips_ = 0;
};

// Names that a pattern matcher, an option parser or a reader of listing columns could take for
// something else: "10:30 notes.txt" begins like a time column and contains a blank. Each content
// is one byte, so the five files total 5 bytes.
const std::vector<std::pair<std::string, std::string>> kOddNames = {
    {"p[1].txt", "p"}, {"*.txt", "s"}, {"-d", "d"}, {"10:30 notes.txt", "n"}, {"sub/x.txt", "x"}};

}  // namespace

TEST_F(Listing, OddMemberNamesInAWildcardArchiveAreListedAsThemselves) {
    const std::string archive = tmp / "a[1].zip";
    Zip(archive, kOddNames, {"sub/"});
    // Read as a pattern, "a[1].zip" matches "a1.zip". If the brackets were not taken literally,
    // other.txt would turn up in the listing.
    Zip(tmp / "a1.zip", {{"other.txt", "other archive"}});
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        settings.ListingMode = mode;
        List(archive);
        const auto records = mainwin::AllRecords(Container());
        // Five files and the entry "sub/". The folder stays among the records but is hidden, so
        // the visible paths and the entry count both come to 5.
        ASSERT_EQ(records.size(), 6u);
        EXPECT_EQ(VisiblePaths(), (std::vector<std::string>{"p[1].txt", "*.txt", "-d",
                                                            "10:30 notes.txt", "sub/x.txt"}));
        const EntryRecord* folder = Find(records, "sub/");
        ASSERT_NE(folder, nullptr);
        EXPECT_TRUE(folder->Hidden());
        EXPECT_EQ(Archive().EntryCount, 5);
        const EntryRecord* notes = Find(records, "10:30 notes.txt");
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->Name(), "10:30 notes.txt");
        // The colon and the blank must not split the name: only a slash separates folder from
        // name, as "docs/readme.txt" shows in the next test.
        EXPECT_EQ(notes->Folder(), "");
        EXPECT_EQ(notes->Text(unzip::Column::Length), "1");
        // The files are made during the test, so only the shape of time and date is checked, not
        // their values.
        EXPECT_EQ(notes->Text(unzip::Column::Time).size(), 5u);
        EXPECT_EQ(notes->Text(unzip::Column::Time)[2], ':');
        EXPECT_EQ(notes->Text(unzip::Column::Date).size(), 8u);
        // Each mode fills its own columns and leaves the other mode's empty: EAs in mode 1;
        // Method, Size, Ratio and CRC32 in mode 0.
        if (mode != 0) {
            EXPECT_EQ(notes->Text(unzip::Column::EAs), "0");
            EXPECT_EQ(notes->Text(unzip::Column::Method), "");
            EXPECT_EQ(notes->Text(unzip::Column::CRC32), "");
        } else {
            EXPECT_EQ(notes->Text(unzip::Column::EAs), "");
            // A single byte cannot be made smaller, so it is stored: 1 byte in, 1 byte out, ratio
            // 0%.
            EXPECT_EQ(notes->Text(unzip::Column::Method), "Stored");
            EXPECT_EQ(notes->Text(unzip::Column::Size), "1");
            EXPECT_EQ(notes->Text(unzip::Column::Ratio), "0%");
            EXPECT_EQ(notes->Text(unzip::Column::CRC32).size(), 8u);
        }
        EXPECT_EQ(StatusText(), "  5 files, 5 bytes uncompressed, 5 bytes compressed:  0.0%");
        // Must be an ASSERT, since the next line reads the first element.
        ASSERT_FALSE(settings.RecallList.empty());
        EXPECT_EQ(settings.RecallList[0], archive);
        EXPECT_FALSE(Client()->Busy());
        EXPECT_TRUE(Container()->isEnabled());
        // The totals file is only needed during the open and must be gone once the listing has
        // ended.
        EXPECT_FALSE(platform::IsRegularFile(paths.WorkDir + "header.lst"));
        // The text after << is evaluated only when the check fails, and then there is a first box
        // to read.
        EXPECT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
    }
}

TEST_F(Listing, ASecondListingReplacesTheRecordsAndTotalsOneFile) {
    Zip(tmp / "first.zip", kOddNames);
    // One repeated letter deflates to about a thousandth of its length, which gives the method
    // "Defl:N" and the 99.9% expected below.
    Zip(tmp / "one.zip", {{"docs/readme.txt", std::string(1234567, 'r')}});
    List(tmp / "first.zip");
    // Mode 0 is needed here because the checks read Method and Size, which mode 1 leaves empty.
    settings.ListingMode = 0;
    List(tmp / "one.zip");
    const auto records = mainwin::AllRecords(Container());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Name(), "readme.txt");
    EXPECT_EQ(records[0].Folder(), "docs/");
    EXPECT_EQ(records[0].Text(unzip::Column::Length), "1,234,567");
    EXPECT_EQ(records[0].Text(unzip::Column::Method), "Defl:N");
    EXPECT_EQ(Archive().EntryCount, 1);
    const std::string status = StatusText();
    // The compressed size depends on the zip program, so it is taken from the record instead of
    // being written out. The count must read "1 file", in the singular.
    EXPECT_EQ(status, "  1 file, 1,234,567 bytes uncompressed, " +
                          records[0].Text(unzip::Column::Size) + " bytes compressed:  99.9%");
    EXPECT_EQ(settings.RecallList[0], tmp / "one.zip");
    EXPECT_TRUE(Container()->isEnabled());
}

TEST_F(Listing, FoldersOnlyAndEmptyArchivesCountNothing) {
    const std::string folders = tmp / "folders.zip";
    // Zip() stores the files first and then adds the folders. Deleting keep.txt afterwards leaves
    // an archive with nothing but the two folder entries.
    Zip(folders, {{"keep.txt", "k"}}, {"one/", "one/two/"});
    ASSERT_EQ(ts::Shell("zip -q -d " + ts::ShellQuote(folders) + " keep.txt"), 0);
    List(folders);
    EXPECT_EQ(mainwin::AllRecords(Container()).size(), 2u);
    EXPECT_TRUE(VisiblePaths().empty());
    EXPECT_EQ(Archive().EntryCount, 0);

    const std::string empty = tmp / "empty.zip";
    Zip(empty, {{"only.txt", "o"}});
    ASSERT_EQ(ts::Shell("zip -q -d " + ts::ShellQuote(empty) + " only.txt"), 0);
    // Drops boxes recorded so far, so the single box expected below can only come from the empty
    // archive.
    rec.Clear();
    List(empty);
    // The probe's warning about the empty archive (exit code 1) refuses it: the listing
    // shown stays.
    EXPECT_EQ(mainwin::AllRecords(Container()).size(), 2u);
    EXPECT_EQ(Archive().ArchivePath, folders);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    // With position 0, rfind can match only at the very start, so this tests a prefix. The same
    // idiom is used throughout the tests below.
    EXPECT_EQ(rec.Boxes()[0].text.rfind("UnZip Error: \nOne or more warning errors", 0), 0u);
}

TEST_F(Listing, SortingCountShownAbove100FilesOnly) {
    // Both sides of the limit: 100 files must give no sorting status, 101 exactly one.
    for (int n : {100, 101}) {
        SCOPED_TRACE(n);
        std::vector<std::pair<std::string, std::string>> files;
        for (int i = 0; i < n; ++i) files.push_back({"f" + std::to_string(i) + ".txt", "x"});
        const std::string archive = tmp / ("n" + std::to_string(n) + ".zip");
        Zip(archive, files);
        engine::OpenJob job(Input(archive));
        ts::SinkLog log;
        const engine::JobResult r = ts::RunJob(job, log);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.entries, n);
        int sorting = 0;
        for (const auto& s : log.statuses) sorting += s.rfind("  Sorting  ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(sorting, n > 100 ? 1 : 0);
        if (n > 100) {
            EXPECT_NE(std::find(log.statuses.begin(), log.statuses.end(), "  Sorting  101 files"),
                      log.statuses.end());
        }
    }
}

TEST_F(Listing, LongPathsInManyBatchesComeWholeAndInOrder) {
    // 1,234 members, some with paths far past 259 characters: every record whole, in
    // order, handed over in batches, counted with a comma.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> paths;
    for (int i = 0; i < 1234; ++i) {
        // Every fifth path is long: 130 + 1 + 130 + 1 characters of folders plus at least "p0"
        // makes 264 or more. The rest stay short, so both kinds are mixed within a batch.
        const std::string dir =
            i % 5 == 0 ? std::string(130, 'd') + "/" + std::string(130, 'e') : "s";
        paths.push_back(dir + "/p" + std::to_string(i));
        files.push_back({paths.back(), "x"});
    }
    Zip(tmp / "long.zip", files);
    engine::OpenInput in = Input(tmp / "long.zip");
    in.batchSize = 500;
    engine::OpenJob job(in);
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_EQ(log.MemberPaths(), paths);
    EXPECT_EQ(r.entries, 1234);
    // At no more than 500 records a batch, 1,234 records need at least three, for instance 500,
    // 500 and 234.
    EXPECT_GE(log.batchSizes.size(), 3u);
    for (size_t size : log.batchSizes) EXPECT_LE(size, 500u);
    EXPECT_NE(std::find(log.statuses.begin(), log.statuses.end(), "  Sorting  1,234 files"),
              log.statuses.end());
    // The totals line must be the last status, after the sorting one, because it is what remains
    // on show.
    EXPECT_EQ(log.statuses.back(), r.totals);
    EXPECT_EQ(r.totals.rfind("  1,234 files, ", 0), 0u) << r.totals;
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(Listing, AProbeFailureIsTheFirstAndOnlyReport) {
    // Not an archive UnZip can read: the probe's explanation, nothing cleared, no records.
    ts::WriteFile(tmp / "broken.zip", std::string("PK\x03\x04", 4) + std::string(200, 'z'));
    engine::OpenJob job(Input(tmp / "broken.zip"));
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_FALSE(r.ok);
    // Nothing may be cleared before the archive is known to be readable; otherwise a failed open
    // would wipe the listing already shown.
    EXPECT_EQ(log.cleared, 0);
    EXPECT_TRUE(log.records.empty());
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.order.front(), "message");
    EXPECT_EQ(log.messages[0].text.rfind("UnZip Error: \n", 0), 0u);
    EXPECT_NE(log.messages[0].text.find(tmp / "broken.zip"), std::string::npos);
    EXPECT_TRUE(log.messages[0].alarm);
    EXPECT_FALSE(platform::IsRegularFile(paths.WorkDir + "header.lst"));
}

TEST_F(Listing, ArchivesUnzipCannotReadGetOnlyTheirExplanation) {
    // One listing checks and lists: an archive it cannot read gets UnZip's explanation of
    // the listing's exit code, the same as a separate check gave, and nothing else.
    Zip(tmp / "good.zip", {{"a.txt", "aaaa"}, {"b.txt", "bbbb"}, {"c.txt", "cccc"}});
    const std::string good = ts::ReadFile(tmp / "good.zip");
    // The first such signature marks the start of the central directory, which follows the data of
    // all members. The cases below are cut or damaged relative to this point.
    const size_t central = good.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(central, std::string::npos);
    std::string corrupt = good;
    // Searching from four bytes further on skips the first entry and finds the second. The
    // replacement is also four bytes long, so every later offset stays right.
    corrupt.replace(good.find(std::string("PK\x01\x02", 4), central + 4), 4, "XXXX");
    // The exit code is used twice: to build the expected explanation and to compare with a run of
    // UnZip itself.
    struct Case {
        std::string name, bytes;
        unsigned exitCode;
    } cases[] = {
        {"corrupt.zip", corrupt, 3},  // the second member's directory entry is damaged
        {"truncated.zip", good.substr(0, central + 10), 9},
        {"not a zip.zip", "just some text, no archive\n", 9},
        {"header only.zip", std::string("PK\x03\x04", 4) + std::string(200, 'z'), 9},
        {"unreadable.zip", "", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tmp / c.name;
        // This row's bytes are not used; the path is made unreadable in one of two ways instead.
        if (c.name == "unreadable.zip") {
            // Without read permission; the superuser reads anything, so a folder in its place.
            if (geteuid() == 0) {
                ts::MakeDirs(path);
            } else {
                ts::WriteFile(path, good);
                chmod(path.c_str(), 0);
            }
        } else {
            ts::WriteFile(path, c.bytes);
        }
        engine::OpenJob job(Input(path));
        ts::SinkLog log;
        const engine::JobResult r = ts::RunJob(job, log);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(log.cleared, 0);
        EXPECT_TRUE(log.records.empty());
        // The whole sequence is compared, so a stray clear, record or status call would fail here
        // too.
        EXPECT_EQ(log.order, (std::vector<std::string>{"message", "done"}));
        EXPECT_EQ(log.MessageTexts(),
                  std::vector<std::string>{unzip::UnzipExitText(path, c.exitCode)});
        EXPECT_EQ(ts::Shell("unzip -l " + ts::ShellQuote(path) + " >/dev/null 2>&1"),
                  static_cast<int>(c.exitCode))
            << "the listing's code is the one a separate check gives";
        EXPECT_FALSE(platform::IsRegularFile(paths.WorkDir + "header.lst"));
    }
}

TEST_F(Listing, WithoutUnzipOnlyTheStartOfTheListingIsReported) {
    Zip(tmp / "a.zip", {{"a.txt", "a"}});
    ts::MakeDirs(tmp / "empty-bin");
    // Copied into a string before setenv, because the pointer getenv returns may not survive a
    // change of the variable.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (tmp / "empty-bin").c_str(), 1);
    engine::OpenJob job(Input(tmp / "a.zip"));
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    // Restored before the checks. No ASSERT stands between the two setenv calls, so the test
    // cannot leave early with the changed PATH.
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(log.records.empty());
    EXPECT_EQ(
        log.MessageTexts(),
        std::vector<std::string>{"\nCannot start unzip 1: No such file or directory (rc = 2)\n "});
}

TEST_F(Listing, TheListingsVerdictDecidesWhenTheTotalsRunWarns) {
    // A totals run that warns (as this UnZip does about some disk numbers that its listing
    // lets pass) neither refuses the archive nor shows its records early: the listing's
    // clean end accepts it.
    Zip(tmp / "a.zip", {{"a.txt", "a"}, {"b.txt", "b"}});
    // For -Zt the script runs the real program, so the totals are printed, but ends with code 1
    // whatever happened. Other calls are handed over by exec and keep their own exit code.
    ts::FakeUnzip fake(tmp,
                       "if [ \"$1\" = -Zt ]; then \"$REAL_UNZIP\" \"$@\"; exit 1; fi\n"
                       "exec \"$REAL_UNZIP\" \"$@\"\n");
    engine::OpenJob job(Input(tmp / "a.zip"));
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(log.MemberPaths(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(r.totals.rfind("  2 files, ", 0), 0u) << r.totals;
}

TEST_F(Listing, TheProbesListingNeverReachesOurStandardOutput) {
    // Nobody reads the probe's output: wherever our standard output leads (a file, a pipe
    // whose reader has gone), the open lists the archive and writes nothing there.
    Zip(tmp / "quiet.zip", {{"a.txt", "a"}, {"b.txt", "b"}});
    const std::string file = tmp / "stdout.txt";
    for (const bool closedPipe : {false, true}) {
        SCOPED_TRACE(closedPipe ? "a pipe nobody reads" : "a file");
        int target = -1;
        if (closedPipe) {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            // With the read end closed, any write to the pipe fails, so a run that still wrote to
            // our output would be disturbed by it.
            close(ends[0]);
            target = ends[1];
        } else {
            target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        ASSERT_GE(target, 0);
        // Text still buffered for the real output must leave now, or it would land in the target
        // and spoil the empty file expected at the end.
        std::fflush(stdout);
        const int saved = dup(1);
        dup2(target, 1);
        // Descriptor 1 now refers to the target as well, so this extra descriptor is no longer
        // needed.
        close(target);
        engine::OpenJob job(Input(tmp / "quiet.zip"));
        ts::SinkLog log;
        const engine::JobResult r = ts::RunJob(job, log);
        // Output is put back before the checks, so that failure messages are visible and do not
        // end up in the file.
        dup2(saved, 1);
        close(saved);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(log.MemberPaths(), (std::vector<std::string>{"a.txt", "b.txt"}));
        EXPECT_TRUE(log.messages.empty()) << log.MessageTexts().front();
    }
    EXPECT_EQ(ts::ReadFile(file), "");
}

TEST_F(Listing, AFailedProbeKeepsTheListingShown) {
    Zip(tmp / "first.zip", kOddNames);
    List(tmp / "first.zip");
    ts::WriteFile(tmp / "broken.zip", std::string("PK\x03\x04", 4) + std::string(200, 'z'));
    rec.Clear();
    // Started directly on the job runner, so the first listing is still on show when the broken
    // archive is probed.
    ASSERT_TRUE(Jobs().StartOpenJob(tmp / "broken.zip", true));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(VisiblePaths().size(), 5u);
    EXPECT_EQ(Archive().ArchivePath, tmp / "first.zip");
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text.rfind("UnZip Error: \n", 0), 0u);
}

TEST_F(Listing, ModeChangeDuringALongListingListsOnceMoreInTheNewModeOnly) {
    // 50,000 members: the change arrives while the first listing runs.
    const std::string archive = tmp / "big.zip";
    // The -i pattern admits only the text files, so no folder entry disturbs the count of exactly
    // 50,000. With -0 every member is stored, which the Method check relies on.
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(tmp.path()) +
                        " && mkdir -p big && cd big && seq -f 'm%g.txt' 1 50000 | xargs touch &&"
                        " zip -q -0 ../big.zip -r . -i '*.txt'"),
              0);
    settings.ListingMode = 1;
    ASSERT_TRUE(Jobs().StartOpenJob(archive, false));
    // Waits for the first records, so the mode changes with part of the old listing already in the
    // container. Records of mode 1 that were not replaced would show up in the loop below.
    ASSERT_TRUE(ts::WaitUntil([&] { return Archive().EntryCount > 0; }, 20000));
    settings.ListingMode = 0;
    // What the Mode page's Change does after a new mode was chosen.
    Jobs().RelistInNewMode();
    EXPECT_TRUE(Jobs().Running());
    // The relisting starts only when the stopped listing has ended: one at a time.
    ASSERT_TRUE(
        ts::WaitUntil([&] { return !Jobs().Running() && Archive().EntryCount == 50000; }, 60000));
    const auto records = mainwin::AllRecords(Container());
    ASSERT_EQ(records.size(), 50000u);
    // ASSERT stops at the first bad record; with EXPECT a single mistake could be reported 50,000
    // times.
    for (const auto& r : records) {
        // Verbose records only, every one whole.
        ASSERT_EQ(r.Text(unzip::Column::Method), "Stored") << r.MemberPath();
        ASSERT_EQ(r.Text(unzip::Column::EAs), "");
        ASSERT_EQ(r.Text(unzip::Column::CRC32).size(), 8u);
        ASSERT_EQ(r.Name().rfind("m", 0), 0u) << r.Name();
    }
    EXPECT_EQ(StatusText().rfind("  50,000 files, ", 0), 0u) << StatusText();
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(Listing, AWildcardArchiveNameHoldsForRunsStartedAtOnce) {
    // The four runs of an open all reach "a[1].zip" through the same link in the working
    // folder, asked for at the same moment: none of them may find it missing.
    const std::string archive = tmp / "a[1].zip";
    Zip(archive, kOddNames);
    // A clash between runs depends on timing, so one good round proves little; the open is
    // repeated 30 times and the first bad round ends the test.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        engine::OpenInput in = Input(archive);
        // Input() leaves the comment out. It is read here so that its run competes for the link
        // along with the others.
        in.readComment = true;
        in.commentFile = paths.WorkDir + "Archive_Comment";
        engine::OpenJob job(in);
        ts::SinkLog log;
        const engine::JobResult r = ts::RunJob(job, log);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.entries, 5);
        ASSERT_TRUE(log.messages.empty()) << log.messages[0].text;
        ASSERT_EQ(r.totals.rfind("  5 files, ", 0), 0u) << r.totals;
    }
}

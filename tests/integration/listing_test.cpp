#include "unzip/listing.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <set>

#include "mainwin/container.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "support/test_support.h"
#include "unzip/args.h"
#include "unzip/runner.h"

using mainwin::EntryRecord;

namespace {

class Listing : public ts::WindowTest {
  protected:
    // `files` zipped into `archive`, then the folder entries `folders` added.
    void Zip(const std::string& archive,
             const std::vector<std::pair<std::string, std::string>>& files,
             const std::vector<std::string>& folders = {}) {
        const std::string dir = tmp / ("src-" + std::to_string(++zips_));
        ts::MakeZip(archive, dir, files);
        for (const auto& f : folders) {
            ts::MakeDirs(dir + "/" + f);
            ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q " +
                                ts::ShellQuote(archive) + " " + ts::ShellQuote(f)),
                      0);
        }
    }

    static std::vector<std::string> VisiblePaths() {
        std::vector<std::string> paths;
        for (const auto& r : mainwin::AllRecords())
            if (!r.filtered) paths.push_back(r.MemberPath());
        return paths;
    }

    static const EntryRecord* Find(const std::vector<EntryRecord>& records,
                                   const std::string& path) {
        for (const auto& r : records)
            if (r.MemberPath() == path) return &r;
        return nullptr;
    }

    std::string ListFile() const { return shell::App.WorkDir + "unzip.lst"; }

    int zips_ = 0;
};

const std::vector<std::pair<std::string, std::string>> kOddNames = {
    {"p[1].txt", "p"}, {"*.txt", "s"}, {"-d", "d"}, {"10:30 notes.txt", "n"}, {"sub/x.txt", "x"}};

}  // namespace

TEST_F(Listing, OddMemberNamesInAWildcardArchiveAreListedAsThemselves) {
    const std::string archive = tmp / "a[1].zip";
    Zip(archive, kOddNames, {"sub/"});
    Zip(tmp / "a1.zip", {{"other.txt", "other archive"}});
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        shell::App.ListingMode = mode;
        unzip::ListZip(archive);
        const auto records = mainwin::AllRecords();
        ASSERT_EQ(records.size(), 6u);
        EXPECT_EQ(VisiblePaths(), (std::vector<std::string>{"p[1].txt", "*.txt", "-d",
                                                            "10:30 notes.txt", "sub/x.txt"}));
        const EntryRecord* folder = Find(records, "sub/");
        ASSERT_NE(folder, nullptr);
        EXPECT_TRUE(folder->filtered);
        EXPECT_EQ(shell::App.EntryCount, 5);
        const EntryRecord* notes = Find(records, "10:30 notes.txt");
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->pszName, "10:30 notes.txt");
        EXPECT_EQ(notes->pszFolder, "");
        EXPECT_EQ(notes->pszLength, "1");
        EXPECT_EQ(notes->pszTime.size(), 5u);
        EXPECT_EQ(notes->pszTime[2], ':');
        EXPECT_EQ(notes->pszDate.size(), 8u);
        if (mode != 0) {
            EXPECT_EQ(notes->pszEAs, "0");
            EXPECT_EQ(notes->pszMethod, "");
            EXPECT_EQ(notes->pszCRC32, "");
        } else {
            EXPECT_EQ(notes->pszEAs, "");
            EXPECT_EQ(notes->pszMethod, "Stored");
            EXPECT_EQ(notes->pszSize, "1");
            EXPECT_EQ(notes->pszRatio, "0%");
            EXPECT_EQ(notes->pszCRC32.size(), 8u);
        }
        EXPECT_EQ(mainwin::StatusText(),
                  "  5 files, 5 bytes uncompressed, 5 bytes compressed:  0.0%");
        ASSERT_FALSE(shell::App.RecallList.empty());
        EXPECT_EQ(shell::App.RecallList[0], archive);
        EXPECT_EQ(shell::App.BusyFlag, 0);
        EXPECT_TRUE(shell::App.FileContainer->isEnabled());
        EXPECT_FALSE(platform::IsRegularFile(ListFile()));
        EXPECT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
    }
}

TEST_F(Listing, WorkerThreadReplacesTheRecordsAndTotalsOneFile) {
    Zip(tmp / "first.zip", kOddNames);
    Zip(tmp / "one.zip", {{"docs/readme.txt", std::string(1234567, 'r')}});
    unzip::ListZip(tmp / "first.zip");
    shell::App.ListingMode = 0;
    ASSERT_TRUE(unzip::StartListZip(tmp / "one.zip"));
    ASSERT_TRUE(WaitIdle());
    const auto records = mainwin::AllRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].pszName, "readme.txt");
    EXPECT_EQ(records[0].pszFolder, "docs/");
    EXPECT_EQ(records[0].pszLength, "1,234,567");
    EXPECT_EQ(records[0].pszMethod, "Defl:N");
    EXPECT_EQ(shell::App.EntryCount, 1);
    const std::string status = mainwin::StatusText();
    EXPECT_EQ(status, "  1 file, 1,234,567 bytes uncompressed, " + records[0].pszSize +
                          " bytes compressed:  99.9%");
    EXPECT_EQ(shell::App.RecallList[0], tmp / "one.zip");
    EXPECT_TRUE(shell::App.FileContainer->isEnabled());
}

TEST_F(Listing, FoldersOnlyAndEmptyArchivesCountNothing) {
    const std::string folders = tmp / "folders.zip";
    Zip(folders, {{"keep.txt", "k"}}, {"one/", "one/two/"});
    ASSERT_EQ(ts::Shell("zip -q -d " + ts::ShellQuote(folders) + " keep.txt"), 0);
    unzip::ListZip(folders);
    EXPECT_EQ(mainwin::AllRecords().size(), 2u);
    EXPECT_TRUE(VisiblePaths().empty());
    EXPECT_EQ(shell::App.EntryCount, 0);

    const std::string empty = tmp / "empty.zip";
    Zip(empty, {{"only.txt", "o"}});
    ASSERT_EQ(ts::Shell("zip -q -d " + ts::ShellQuote(empty) + " only.txt"), 0);
    rec.Clear();
    unzip::ListZip(empty);
    EXPECT_TRUE(mainwin::AllRecords().empty());
    EXPECT_EQ(shell::App.EntryCount, 0);
    EXPECT_EQ(mainwin::StatusText(),
              "  0 zipfile. 0 bytes uncompressed, 0 bytes compressed:  0.0%");
    // UnZip warns about the empty archive (exit code 1), and the listing goes on.
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text.rfind("UnZip Error: \nOne or more warning errors", 0), 0u);
}

TEST_F(Listing, SortingCountShownAbove100FilesOnly) {
    for (int n : {100, 101}) {
        SCOPED_TRACE(n);
        std::vector<std::pair<std::string, std::string>> files;
        for (int i = 0; i < n; ++i) files.push_back({"f" + std::to_string(i) + ".txt", "x"});
        const std::string archive = tmp / ("n" + std::to_string(n) + ".zip");
        Zip(archive, files);
        // The listing's own steps without the totals, which would replace the count.
        mainwin::SetStatusText("  Accessing - \"x\"");
        shell::App.EntryCount = 0;
        unzip::UnzipRun(shell::App.ClientWindow, unzip::ListingArgs(1, archive), ListFile(),
                        {"5", "2"}, unzip::LineDialect::ShortListing);
        unzip::ReadListFile(shell::App.ClientWindow, ListFile());
        EXPECT_EQ(shell::App.EntryCount, n);
        EXPECT_EQ(mainwin::StatusText(), n > 100 ? "  Sorting  101 files" : "  Accessing - \"x\"");
    }
}

TEST_F(Listing, ListFileOfLongLinesInManyBatches) {
    // 1,234 members, some with paths far past 259 characters, the last line without a
    // line feed: every record whole, in order, counted with a comma.
    std::string text;
    std::vector<std::string> paths;
    for (int i = 0; i < 1234; ++i) {
        paths.push_back("dir/" + std::string(i % 3 == 0 ? 400 : 5, 'p') + std::to_string(i));
        text += "        7 0 0 12-22-26 10:30   " + paths.back() + (i < 1233 ? "\n" : "");
    }
    ts::WriteFile(ListFile(), text);
    unzip::ReadListFile(shell::App.ClientWindow, ListFile());
    EXPECT_EQ(VisiblePaths(), paths);
    EXPECT_EQ(shell::App.EntryCount, 1234);
    EXPECT_EQ(mainwin::StatusText(), "  Sorting  1,234 files");
    EXPECT_FALSE(platform::IsRegularFile(ListFile()));
}

TEST_F(Listing, UnreadableListFileLeavesTheContainerAlone) {
    Zip(tmp / "first.zip", kOddNames);
    unzip::ListZip(tmp / "first.zip");
    rec.Clear();
    const auto before = VisiblePaths();
    ASSERT_EQ(before.size(), 5u);
    // Missing, and a link planted at the list file's name: neither is read.
    ts::WriteFile(tmp / "planted.lst", "        1 0 0 12-22-26 10:30   planted.txt\n");
    for (bool planted : {false, true}) {
        if (planted) {
            ASSERT_EQ(platform::MakeSymlink(tmp / "planted.lst", ListFile()), 0);
        }
        unzip::ReadListFile(shell::App.ClientWindow, ListFile());
        EXPECT_EQ(VisiblePaths(), before);
    }
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& b : boxes) {
        EXPECT_EQ(b.text, "Opening list file.");
        EXPECT_EQ(b.caption, "Corvane");
        EXPECT_EQ(b.style, 0x4040u);
    }
    EXPECT_TRUE(platform::IsSymlink(ListFile()));
}

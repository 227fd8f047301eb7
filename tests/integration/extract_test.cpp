#include "unzip/extract.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "platform/files.h"
#include "platform/process.h"
#include "shell/app_state.h"
#include "shell/workers.h"
#include "support/test_support.h"
#include "unzip/args.h"
#include "unzip/exit_messages.h"
#include "unzip/listing.h"

using shell::App;
using Files = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr unsigned kErrorBox = 0x4040;

// Every regular file and link below `dir`, relative, with its content (a link: "-> target").
std::map<std::string, std::string> Tree(const std::string& dir) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    if (!fs::exists(dir)) return tree;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = it->path().lexically_relative(dir).string();
        if (it->is_symlink())
            tree[rel] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            tree[rel] = ts::ReadFile(it->path().string());
    }
    return tree;
}

// A stored (uncompressed) ZIP archive written byte for byte, for member names that zip
// itself never writes (absolute paths).
void WriteStoredZip(const std::string& path, const Files& members) {
    auto crc32 = [](const std::string& data) {
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : data) {
            crc ^= c;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    std::string out, central;
    auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    for (const auto& [name, data] : members) {
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = crc32(data);
        const auto size = static_cast<uint32_t>(data.size());
        const auto nameLen = static_cast<uint32_t>(name.size());
        le(out, 0x04034b50, 4), le(out, 10, 2), le(out, 0, 2), le(out, 0, 2), le(out, 0, 2);
        le(out, 0x21, 2), le(out, crc, 4), le(out, size, 4), le(out, size, 4);
        le(out, nameLen, 2), le(out, 0, 2);
        out += name + data;
        le(central, 0x02014b50, 4), le(central, 0x031e, 2), le(central, 10, 2);
        le(central, 0, 2), le(central, 0, 2), le(central, 0, 2), le(central, 0x21, 2);
        le(central, crc, 4), le(central, size, 4), le(central, size, 4);
        le(central, nameLen, 2), le(central, 0, 2), le(central, 0, 2), le(central, 0, 2);
        le(central, 0, 2), le(central, 0100644u << 16, 4), le(central, offset, 4);
        central += name;
    }
    const auto cdOffset = static_cast<uint32_t>(out.size());
    const auto count = static_cast<uint32_t>(members.size());
    out += central;
    le(out, 0x06054b50, 4), le(out, 0, 2), le(out, 0, 2), le(out, count, 2), le(out, count, 2);
    le(out, static_cast<uint32_t>(central.size()), 4), le(out, cdOffset, 4), le(out, 0, 2);
    ts::WriteFile(path, out);
}

class Extraction : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        oldPath_ = platform::GetEnv("PATH");
    }
    void TearDown() override {
        WaitIdle();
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
        App.ExtractTarget = dest + "/";
        return dest;
    }
    unzip::ExtractJob Job(const std::string& options, const std::string& dest) {
        return {options, App.ArchivePath, dest + "/"};
    }
    // Puts an `unzip` first on PATH that logs each run's arguments and then runs the real
    // one (or, with `run` false, nothing).
    void LogUnzipRuns(bool run = true, const std::string& extra = "") {
        std::string real;
        ASSERT_TRUE(platform::FindOnPath("unzip", &real));
        ts::MakeDirs(tmp / "bin");
        log_ = tmp / "unzip-runs.log";
        ts::WriteFile(tmp / "bin/unzip",
                      "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> " +
                          ts::ShellQuote(log_) + "\necho --- >> " + ts::ShellQuote(log_) + "\n" +
                          extra +
                          (run ? "exec " + ts::ShellQuote(real) + " \"$@\"\n" : "exit 0\n"));
        ASSERT_EQ(ts::Shell("chmod +x " + ts::ShellQuote(tmp / "bin/unzip")), 0);
        setenv("PATH", (tmp / "bin:" + oldPath_).c_str(), 1);
    }
    std::vector<std::vector<std::string>> Runs() const {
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
    std::vector<std::string> MemberArgs() const {
        std::vector<std::string> members;
        for (const auto& run : Runs()) members.push_back(run.size() > 2 ? run[2] : "");
        return members;
    }

    std::string oldPath_;
    std::string log_;
};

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
    SelectMembers({"docs/deep/b.bin", "c d.txt"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dest = Destination(c.name);
        const unzip::ExtractJob job = Job(unzip::BuildExtractOptions(1, c.folderNames), dest);
        ASSERT_TRUE(unzip::StartExtraction(job, !c.all));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Tree(dest), c.expected);
        EXPECT_EQ(App.ExtractCount, static_cast<int>(c.expected.size()));
        EXPECT_TRUE(rec.Boxes().empty());
        EXPECT_TRUE(App.FileContainer->isEnabled());
        EXPECT_EQ(App.BusyFlag, 0);
    }
}

TEST_F(Extraction, OverwriteOffKeepsAnExistingFileAndOnReplacesIt) {
    List(Zip("one.zip", {{"docs/readme.txt", "from the archive"}, {"new.txt", "new"}}));
    for (int overwrite : {0, 1}) {
        SCOPED_TRACE(overwrite);
        const std::string dest = Destination("over" + std::to_string(overwrite));
        ts::MakeDirs(dest + "/docs");
        ts::WriteFile(dest + "/docs/readme.txt", "kept by the user");
        unzip::ExtractAll(Job(unzip::BuildExtractOptions(overwrite, 1), dest));
        EXPECT_EQ(ts::ReadFile(dest + "/docs/readme.txt"),
                  overwrite ? "from the archive" : "kept by the user");
        EXPECT_EQ(ts::ReadFile(dest + "/new.txt"), "new");
        EXPECT_TRUE(rec.Boxes().empty());
    }
}

TEST_F(Extraction, OneRunPerSelectedMemberAndTheCountInTheStatusLine) {
    List(Zip("five.zip",
             {{"a.txt", "a"}, {"b.txt", "b"}, {"sub/c.txt", "c"}, {"d.txt", "d"}, {"e.txt", "e"}}));
    LogUnzipRuns();
    struct Case {
        std::set<std::string> selected;
        std::vector<std::string> members;  // the member argument of each run, in order
        const char* status;
    };
    const Case cases[] = {
        {{"a.txt", "sub/c.txt", "e.txt"},
         {"a.txt", "sub/c.txt", "e.txt"},
         "  3 files extracted to => \"%s\""},
        {{"d.txt"}, {"d.txt"}, "  1 file extracted to => \"%s\""},
    };
    for (const Case& c : cases) {
        Container()->Selection()->clearSelection();
        SelectMembers(c.selected);
        ts::WriteFile(log_, "");
        const std::string dest = Destination("runs" + std::to_string(c.selected.size()));
        ASSERT_TRUE(unzip::StartExtraction(Job("-qqn", dest), true));
        ASSERT_TRUE(WaitIdle());
        const auto runs = Runs();
        ASSERT_EQ(runs.size(), c.members.size());
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i], (std::vector<std::string>{"-qqn", App.ArchivePath, c.members[i],
                                                         "-d", dest}));
        EXPECT_EQ(App.ExtractCount, static_cast<int>(c.members.size()));
        EXPECT_EQ(mainwin::StatusText(), shell::Format(c.status, (dest + "/").c_str()));
    }
}

TEST_F(Extraction, FolderEntriesAreExtractedButNotCounted) {
    const std::string dir = tmp / "src-folders";
    ts::MakeDirs(dir + "/empty/inner");
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q -r " +
                        ts::ShellQuote(tmp / "folders.zip") + " empty"),
              0);
    List(tmp / "folders.zip");
    LogUnzipRuns();
    const std::string dest = Destination("folders");
    unzip::ExtractAll(Job("-qqn", dest));
    EXPECT_EQ(MemberArgs(), (std::vector<std::string>{"empty/", "empty/inner/"}));
    EXPECT_TRUE(platform::IsDirectory(dest + "/empty/inner"));
    EXPECT_EQ(App.ExtractCount, 0);
    EXPECT_EQ(mainwin::StatusText(),
              shell::Format("  0 file extracted to => \"%s\"", (dest + "/").c_str()));
}

TEST_F(Extraction, DestinationLosesItsTrailingSeparatorsButTheRootStaysRoot) {
    LogUnzipRuns(false);
    App.ArchivePath = tmp / "any.zip";
    const std::pair<std::string, std::string> cases[] = {
        {"/", "/"}, {"///", "/"}, {tmp / "out/", tmp / "out"}, {tmp / "out///", tmp / "out"}};
    for (const auto& [given, passed] : cases) {
        SCOPED_TRACE(given);
        ts::WriteFile(log_, "");
        std::string destination = given;
        unzip::UnzipExtract("-qqo", App.ArchivePath, "a.txt", destination);
        EXPECT_EQ(destination, passed);
        ASSERT_EQ(Runs().size(), 1u);
        EXPECT_EQ(Runs()[0],
                  (std::vector<std::string>{"-qqo", App.ArchivePath, "a.txt", "-d", passed}));
    }
}

TEST_F(Extraction, WildcardAndOptionLikeNamesExtractOnlyThemselves) {
    const Files files = {{"p[1].txt", "brackets"}, {"p1.txt", "plain p1"},       {"*.txt", "star"},
                         {"-d", "dash d"},         {"10:30 notes.txt", "colon"}, {"x.txt", "x"}};
    List(Zip("odd.zip", files));
    for (const char* member : {"p[1].txt", "*.txt", "-d", "10:30 notes.txt"}) {
        SCOPED_TRACE(member);
        Container()->Selection()->clearSelection();
        SelectMembers({member});
        const std::string dest =
            Destination(std::string("odd-") + std::to_string(rec.Events().size()) +
                        std::to_string(std::hash<std::string>{}(member)));
        unzip::ExtractSelected(Job("-qqn", dest));
        std::string content;
        for (const auto& [name, data] : files)
            if (name == member) content = data;
        EXPECT_EQ(Tree(dest), (std::map<std::string, std::string>{{member, content}}));
        EXPECT_TRUE(rec.Boxes().empty());
    }
}

TEST_F(Extraction, AFailingMemberShowsItsExitTextAndTheWalkGoesOn) {
    List(Zip("gap.zip", {{"a.txt", "a"}, {"b.txt", "b"}}));
    // A record whose member is not in the archive: UnZip answers 11.
    auto records = mainwin::AllRecords();
    mainwin::RemoveAllRecords();
    mainwin::EntryRecord missing = records[0];
    missing.pszName = "missing.txt";
    mainwin::InsertRecords({records[0], missing, records[1]});
    const std::string dest = Destination("gap");
    unzip::ExtractAll(Job("-qqn", dest));
    EXPECT_EQ(Tree(dest), (std::map<std::string, std::string>{{"a.txt", "a"}, {"b.txt", "b"}}));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, unzip::UnzipExitText(App.ArchivePath, 11));
    EXPECT_EQ(App.ExtractCount, 3);  // members handed to UnZip, the failed one too
    EXPECT_EQ(mainwin::StatusText(),
              shell::Format("  3 files extracted to => \"%s\"", (dest + "/").c_str()));
}

TEST_F(Extraction, ARecordThatLeftTheContainerEndsTheWalkWithItsMessage) {
    List(Zip("gone.zip", {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}}));
    // The first run waits until the test has replaced the records (new identities).
    LogUnzipRuns(true, "[ -e " + ts::ShellQuote(tmp / "started") + " ] || { touch " +
                           ts::ShellQuote(tmp / "started") + "; while [ ! -e " +
                           ts::ShellQuote(tmp / "go") + " ]; do sleep 0.05; done; }\n");
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        rec.Clear();
        platform::DeleteFile(tmp / "started");
        platform::DeleteFile(tmp / "go");
        ts::WriteFile(log_, "");
        Container()->Selection()->clearSelection();
        SelectMembers({"a.txt", "b.txt", "c.txt"});
        const std::string dest = Destination(selected ? "gone-selected" : "gone-all");
        ASSERT_TRUE(unzip::StartExtraction(Job("-qqn", dest), selected));
        ASSERT_TRUE(ts::WaitUntil([&] { return platform::IsRegularFile(tmp / "started"); }));
        const auto records = mainwin::AllRecords();
        mainwin::RemoveAllRecords();
        mainwin::InsertRecords(records);
        ts::WriteFile(tmp / "go", "");
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(MemberArgs(), std::vector<std::string>{"a.txt"});
        ASSERT_EQ(rec.Boxes().size(), 1u);
        EXPECT_EQ(rec.Boxes()[0].text,
                  selected ? "Error Unzip Selected Files!\n " : "Error Unzip All Files!");
        EXPECT_EQ(rec.Boxes()[0].style, kErrorBox);
        EXPECT_EQ(Tree(dest), (std::map<std::string, std::string>{{"a.txt", "a"}}));
    }
}

// Members that try to leave the destination.
class EscapingArchive : public Extraction {
  protected:
    std::string Refusal(const std::string& member, const std::string& dest) {
        return shell::Format(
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
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(tmp / "l1") + " && zip -q --symlinks " +
                        ts::ShellQuote(archive) + " link"),
              0);
    ts::MakeZip(archive, tmp / "l2", {{"link/evil.txt", "evil"}, {"safe.txt", "safe"}});
    List(archive);
    for (bool selectedOnly : {false, true}) {
        for (const char* options : {"-qqo", "-qqn"}) {
            SCOPED_TRACE(std::string(options) + (selectedOnly ? " selected" : " all"));
            rec.Clear();
            const std::string dest =
                Destination(std::string("dest") + options + (selectedOnly ? "s" : "a"));
            if (selectedOnly) {
                // The link from an earlier extraction is already there.
                ASSERT_EQ(platform::MakeSymlink(outside, dest + "/link"), 0);
                Container()->Selection()->clearSelection();
                SelectMembers({"link/evil.txt", "safe.txt"});
                unzip::ExtractSelected(Job(options, dest));
            } else {
                unzip::ExtractAll(Job(options, dest));
            }
            EXPECT_TRUE(Tree(outside).empty());
            EXPECT_EQ(BoxTexts(), RefusalTexts(dest, {"link/evil.txt"}));
            EXPECT_EQ(rec.Boxes()[0].style, kErrorBox);
            EXPECT_EQ(Tree(dest), (std::map<std::string, std::string>{{"link", "-> " + outside},
                                                                      {"safe.txt", "safe"}}));
            EXPECT_EQ(App.ExtractCount, selectedOnly ? 1 : 2);
        }
    }
}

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
    unzip::ExtractAll(Job("-qqoj", dest));
    EXPECT_EQ(ts::ReadFile(outside + "/target"), "original");
    EXPECT_EQ(Tree(outside).size(), 1u);
    EXPECT_EQ(BoxTexts(), RefusalTexts(dest, {"d/t.txt"}));
    EXPECT_EQ(App.ExtractCount, 1);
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
    const std::string abs = tmp / "abs-target.txt";
    const std::string crafted = tmp / "crafted.zip";
    WriteStoredZip(crafted, {{abs, "absolute"},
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
        const std::string parent = tmp / ("p" + std::to_string(++n));
        ts::MakeDirs(parent);
        const std::string dest = parent + "/dest";
        ts::MakeDirs(dest);
        App.ExtractTarget = dest + "/";
        for (const char* options : {"-qqo", "-qqoj"}) {
            rec.Clear();
            unzip::ExtractAll(Job(options, dest));
            EXPECT_EQ(BoxTexts(), RefusalTexts(dest, c.refused));
            EXPECT_EQ(Tree(dest), c.extracted);
            EXPECT_EQ(Tree(parent).size(), c.extracted.size());
            EXPECT_FALSE(platform::IsRegularFile(abs));
            EXPECT_FALSE(platform::IsRegularFile(tmp / "y.txt"));
        }
    }
}

}  // namespace

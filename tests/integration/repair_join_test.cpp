// Archives UnZip cannot read as they are, opened through the window as a user opens them:
// a damaged archive repaired by the real zip -FF, a zip -s set joined by zip -s 0, a
// byte-split file put back together; the offers, the copies and where they go.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "desktop/box_style.h"
#include "engine/open_job.h"
#include "engine/repair_job.h"
#include "mainwin/client_window.h"
#include "state/workdir.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "unzip/split_set.h"
#include "unzip/zip_repair.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;

// Five stored members of 3000 bytes each, so a cut at a byte count keeps a known number
// of whole members.
std::vector<std::pair<std::string, std::string>> FiveMembers() {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 1; i <= 5; ++i) {
        std::string content;
        for (int k = 0; content.size() < 3000; ++k)
            content += std::to_string(i) + ":" + std::to_string(k * 7919 % 1000) + " ";
        content.resize(3000);
        files.push_back({"f" + std::to_string(i) + ".txt", content});
    }
    return files;
}

// Hex digits at random: they compress to about half, so a set made of them has parts
// enough. (Zip 3.0 joins a stored member that spans parts into a damaged copy: the members
// here are deflated, as zip makes them by default.)
std::string Noise(size_t size, uint32_t seed = 0) {
    std::string bytes;
    uint32_t x = 2463534242u + seed;
    while (bytes.size() < size) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes.push_back("0123456789abcdef"[x & 15]);
    }
    return bytes;
}

class RepairAndJoin : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        ASSERT_TRUE(unzip::FindZip()) << "zip is needed for these tests (apt install zip)";
    }
    void Open(const std::string& path) {
        mainwin::OpenArchive(Client(), path);
        ASSERT_TRUE(WaitIdle(60000));
    }
    std::vector<platform::Event> Boxes() const { return rec.Boxes(); }
};

TEST_F(RepairAndJoin, ACutShortArchiveIsRepairedIntoACopyBesideItThatOpens) {
    const std::string whole = tmp / "whole.zip";
    ts::MakeZip(whole, tmp / "files", FiveMembers(), "-0");
    // 3 members and the start of the 4th's header: no central directory, no end record.
    const std::string bytes = ts::ReadFile(whole);
    size_t fourth = 0;
    for (int i = 0; i < 4; ++i) fourth = bytes.find("PK\3\4", i == 0 ? 0 : fourth + 4);
    ASSERT_NE(fourth, std::string::npos);
    const std::string cut = tmp / "cut.zip";
    ts::WriteFile(cut, bytes.substr(0, fourth + 10));
    const std::string before = ts::ReadFile(cut);

    rec.QueueAnswer(Answer::Action);
    Open(cut);
    const std::string copy = tmp / "cut (repaired).zip";
    const std::vector<platform::Event> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // UnZip's own explanation of the failure, with the offer.
    EXPECT_NE(boxes[0].text.find("UnZip Error"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].action, "&Repair a copy");
    EXPECT_EQ(boxes[0].answer, Answer::Action);
    EXPECT_EQ(boxes[1].text, "\nRepaired a copy of:\n\"" + cut +
                                 "\"\n\n 3 members recovered into:\n\"" + copy + "\"\n ");
    EXPECT_EQ(Archive().ArchivePath, copy);
    EXPECT_EQ(Archive().EntryCount, 3);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "Corvane - " + copy);
    EXPECT_EQ(settings.RecallList.front(), copy);
    EXPECT_EQ(ts::ReadFile(cut), before);
    // The copy is the user's, beside the archive: it outlives the working directory.
    EXPECT_TRUE(Archive().MadeCopies.empty());

    // A second repair never replaces the first copy.
    rec.Clear();
    rec.QueueAnswer(Answer::Action);
    Open(cut);
    EXPECT_EQ(Archive().ArchivePath, tmp / "cut (repaired) (2).zip");
    EXPECT_EQ(ts::ReadFile(cut), before);
}

TEST_F(RepairAndJoin, DeclinedRepairMakesNothing) {
    const std::string cut = tmp / "cut.zip";
    ts::MakeZip(tmp / "whole.zip", tmp / "files", FiveMembers(), "-0");
    ts::WriteFile(cut, ts::ReadFile(tmp / "whole.zip").substr(0, 5000));
    Open(cut);  // the box's default: OK
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].action, "&Repair a copy");
    EXPECT_FALSE(fs::exists(tmp / "cut (repaired).zip"));
    EXPECT_TRUE(Archive().ArchivePath.empty());
}

// The damage UnZip names with its exit code, and the offer of the box that explains it.
TEST_F(RepairAndJoin, TheDamagesUnZipNamesOfferARepairAndAWarningDoesNot) {
    const std::string whole = ts::ReadFile([&] {
        ts::MakeZip(tmp / "whole.zip", tmp / "files", FiveMembers(), "-0");
        return tmp / "whole.zip";
    }());
    const size_t end = whole.rfind("PK\5\6");
    ASSERT_NE(end, std::string::npos);
    struct Case {
        const char* name;
        std::string bytes;
        bool offered;
    };
    std::string wrongCount = whole;
    wrongCount[end + 8] = wrongCount[end + 10] = 9;  // 9 members, not 5: a severe error
    // Bytes before the archive: UnZip warns and reads it all the same.
    const std::string extraBytes = std::string(100, 'x') + whole;
    const Case cases[] = {
        {"cut.zip", whole.substr(0, 7000), true},
        {"count.zip", wrongCount, true},
        {"gap.zip", whole.substr(0, 5000) + whole.substr(8000), true},
        {"offset.zip", extraBytes, false},
    };
    // The boxes of an open of `path` that offer a repair.
    const auto offersOf = [&](const std::string& path) {
        engine::OpenInput in;
        in.archivePath = path;
        in.readComment = false;
        in.totalsFile = tmp / "header.lst";
        engine::OpenJob job(in);
        ts::SinkLog log;
        ts::RunJob(job, log);
        int offers = 0;
        for (const engine::Message& m : log.messages)
            offers += m.offer == engine::Offer::RepairCopy ? 1 : 0;
        return offers;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::WriteFile(tmp / c.name, c.bytes);
        EXPECT_EQ(offersOf(tmp / c.name), c.offered ? 1 : 0) << c.bytes.size();
    }
    // UnZip's unexpected end of file (51), which none of these archives makes it give.
    ts::FakeUnzip eof(tmp, "echo 'error:  unexpected end of file' >&2\nexit 51\n");
    EXPECT_EQ(offersOf(tmp / "whole.zip"), 1);
}

TEST_F(RepairAndJoin, ASetMadeByZipSplitIsJoinedIntoTheWorkingDirectoryAndOpens) {
    std::vector<std::pair<std::string, std::string>> members;
    for (int i = 0; i < 6; ++i)
        members.push_back({"m" + std::to_string(i) + ".txt", Noise(60000, i)});
    ts::MakeZip(tmp / "sp.zip", tmp / "files", members, "-s 64k");
    ASSERT_TRUE(fs::exists(tmp / "sp.z02"));
    // The set's last part and its first both offer the join.
    for (const char* opened : {"sp.zip", "sp.z01"}) {
        SCOPED_TRACE(opened);
        rec.Clear();
        rec.QueueAnswer(Answer::Action);
        Open(tmp / opened);
        const std::vector<platform::Event> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "File:\n\"" + tmp / opened +
                      "\"\n is one part of an archive split into parts, which UnZip "
                      "cannot read as they are.\n Join the parts to open the archive "
                      "they make.\n ");
        EXPECT_EQ(boxes[0].action, "&Join the parts");
        EXPECT_EQ(boxes[0].style, desktop::kOfferBox);
    }
    const std::string joined = paths.WorkDir + "sp (2).zip";
    EXPECT_EQ(Archive().ArchivePath, joined);
    EXPECT_EQ(Archive().EntryCount, 6);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "Corvane - " + joined);
    EXPECT_EQ(settings.RecallList.front(), joined);
    EXPECT_EQ(ts::Shell("unzip -tqq " + ts::ShellQuote(joined)), 0);
    // Without its last part the set cannot be joined: the box names that part.
    rec.Clear();
    fs::rename(tmp / "sp.zip", tmp / "away.zip");
    Open(tmp / "sp.z01");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "\nCannot join the parts of:\n\"" + tmp / "sp.z01" +
                                   "\"\n These parts are missing:\n \"sp.zip\"\n ");
    EXPECT_TRUE(Boxes()[0].action.empty());
    EXPECT_EQ(Archive().ArchivePath, joined);
    // The joined copies go with the working directory.
    state::RemoveTemporaryFiles(paths.WorkDir, Client()->TemporaryFiles());
    EXPECT_FALSE(fs::exists(joined));
    EXPECT_FALSE(fs::exists(paths.WorkDir));
}

TEST_F(RepairAndJoin, AByteSplitFileIsJoinedInOrderAndAMissingPartIsNamed) {
    ts::MakeZip(tmp / "whole.zip", tmp / "files", FiveMembers(), "-0");
    const std::string whole = ts::ReadFile(tmp / "whole.zip");
    const size_t part = whole.size() / 3 + 1;
    for (int i = 0; i < 3; ++i)
        ts::WriteFile(tmp / ("n.zip.00" + std::to_string(i + 1)), whole.substr(i * part, part));

    rec.QueueAnswer(Answer::Action);
    Open(tmp / "n.zip.002");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "File:\n\"" + tmp / "n.zip.002" +
                                   "\"\n is one of 3 parts of a split file.\n Join the parts to "
                                   "open the archive they make.\n ");
    const std::string joined = paths.WorkDir + "n.zip";
    EXPECT_EQ(ts::ReadFile(joined), whole);
    EXPECT_EQ(Archive().ArchivePath, joined);
    EXPECT_EQ(Archive().EntryCount, 5);
    EXPECT_EQ(settings.RecallList.front(), joined);

    rec.Clear();
    fs::remove(tmp / "n.zip.002");
    Open(tmp / "n.zip.003");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "\nCannot join the parts of:\n\"" + tmp / "n.zip.003" +
                                   "\"\n These parts are missing:\n \"n.zip.002\"\n ");
    EXPECT_TRUE(Boxes()[0].action.empty());
    EXPECT_EQ(Archive().ArchivePath, joined);

    // The joined file is identified like any file opened: these parts make no ZIP archive.
    rec.Clear();
    ts::WriteFile(tmp / "t.tar.001", "not an");
    ts::WriteFile(tmp / "t.tar.002", " archive");
    rec.QueueAnswer(Answer::Action);
    Open(tmp / "t.tar.001");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text,
              "File:\n\"" + paths.WorkDir + "t.tar\"\n is arc type: \"Unknown\"\n ");
    EXPECT_EQ(Archive().ArchivePath, joined);
}

// Where copies go, and which neighbours make a set.
TEST_F(RepairAndJoin, CopiesTakeAFreeNameAndASetNeedsAnotherPart) {
    const std::string work = paths.WorkDir;
    ts::WriteFile(tmp / "a (repaired).zip", "taken");
    ts::WriteFile(work + "n.zip", "taken");
    const struct {
        std::string made, expected;
    } copies[] = {
        {engine::RepairedCopyPath(tmp / "b.zip", work), tmp / "b (repaired).zip"},
        {engine::RepairedCopyPath(tmp / "a.zip", work), tmp / "a (repaired) (2).zip"},
        {engine::RepairedCopyPath(tmp / ".hidden", work), tmp / ".hidden (repaired)"},
        // A folder that cannot be written: the working directory.
        {engine::RepairedCopyPath("/nonexistent/c.zip", work), work + "c (repaired).zip"},
        {engine::JoinedCopyPath("n.zip", work), work + "n (2).zip"},
    };
    for (const auto& c : copies) EXPECT_EQ(c.made, c.expected);

    ts::WriteFile(tmp / "report.2024", "a file of its own");
    EXPECT_FALSE(unzip::NumberedSetOf(tmp / "report.2024").has_value());
    ts::WriteFile(tmp / "x.zip.002", "2");
    ts::WriteFile(tmp / "x.zip.014", "14");
    const auto set = unzip::NumberedSetOf(tmp / "x.zip.014");
    ASSERT_TRUE(set.has_value());
    // The missing first part is named too; a long list ends in a count.
    EXPECT_EQ(engine::MissingPartsText(tmp / "x.zip.014", set->missing),
              "\nCannot join the parts of:\n\"" + tmp / "x.zip.014" +
                  "\"\n These parts are missing:\n \"x.zip.001\"\n \"x.zip.003\"\n \"x.zip.004\"\n "
                  "\"x.zip.005\"\n \"x.zip.006\"\n \"x.zip.007\"\n \"x.zip.008\"\n \"x.zip.009\"\n "
                  "\"x.zip.010\"\n \"x.zip.011\"\n ... and 2 more\n ");
}

// Zip 3.0 joins a member that spans more than two parts into a copy cut short, with a
// clean exit: the copy is refused instead of opened as if it were whole.
TEST_F(RepairAndJoin, AJoinedCopyShorterThanItsPartsIsRefused) {
    ts::MakeZip(tmp / "long.zip", tmp / "files", {{"long.txt", Noise(400000)}}, "-s 64k");
    ASSERT_TRUE(fs::exists(tmp / "long.z03"));
    engine::RepairInput in;
    in.work = engine::RepairWork::JoinSpanned;
    in.archivePath = tmp / "long.zip";
    in.copyPath = tmp / "joined.zip";
    engine::RepairJob job(in);
    ts::SinkLog log;
    EXPECT_FALSE(ts::RunJob(job, log).ok);
    EXPECT_EQ(log.MessageTexts(),
              std::vector<std::string>{"\nCannot join the parts of:\n\"" + tmp / "long.zip" +
                                       "\"\n zip made a joined copy shorter than the parts: some "
                                       "members span too many parts for this zip.\n "});
    EXPECT_FALSE(fs::exists(tmp / "joined.zip"));
}

// Zip asks again and again at the end of its input; the run must still end, and soon.
TEST_F(RepairAndJoin, ZipWithItsInputAtItsEndEndsInBoundedTime) {
    ts::MakeZip(tmp / "whole.zip", tmp / "files", FiveMembers(), "-0");
    const std::string bytes = ts::ReadFile(tmp / "whole.zip");
    size_t fourth = 0;
    for (int i = 0; i < 4; ++i) fourth = bytes.find("PK\3\4", i == 0 ? 0 : fourth + 4);
    ts::WriteFile(tmp / "cut.zip", bytes.substr(0, fourth + 10));
    struct Case {
        const char* what;
        unzip::Args args;
        std::string_view answers;
        bool asks;
    };
    ts::MakeZip(tmp / "sp.zip", tmp / "sp", {{"big.bin", Noise(150000)}}, "-s 64k");
    fs::remove(tmp / "sp.z01");
    const Case cases[] = {
        // Without the answer, zip takes the archive for one of a set and asks for its parts.
        {"no answer", unzip::RepairArgs(tmp / "cut.zip", tmp / "a.zip"), "", true},
        {"answered", unzip::RepairArgs(tmp / "cut.zip", tmp / "b.zip"), unzip::kRepairAnswers,
         false},
        {"a part missing", unzip::JoinArgs(tmp / "sp.zip", tmp / "c.zip"), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ChildSet children;
        const auto start = std::chrono::steady_clock::now();
        const unzip::ZipRun run = unzip::RunZip(children, c.args, c.answers, 60000, {"t", "t"},
                                                [](const std::string&) {});
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_TRUE(run.result.waited);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.askedForPart, c.asks);
        EXPECT_EQ(run.result.Clean(), !c.asks);
        if (!c.asks) {
            EXPECT_EQ(run.copied, 3);
        }
    }
    // The set's missing part is named in the box of the join.
    engine::RepairInput in;
    in.work = engine::RepairWork::JoinSpanned;
    in.archivePath = tmp / "sp.zip";
    in.copyPath = tmp / "joined.zip";
    engine::RepairJob job(in);
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(log.MessageTexts(),
              std::vector<std::string>{"\nCannot join the parts of:\n\"" + tmp / "sp.zip" +
                                       "\"\n zip asked for the part \"" + tmp / "sp.z01" +
                                       "\", which is not there.\n "});
    EXPECT_FALSE(fs::exists(tmp / "joined.zip"));
}

// A zip that never ends is stopped when its time is up, and by Escape (a stop of the run).
TEST_F(RepairAndJoin, AZipThatNeverEndsIsStoppedByItsTimeAndByAStop) {
    ts::MakeDirs(tmp / "bin");
    ts::WriteFile(tmp / "bin/zip", "#!/bin/sh\necho 'Scanning for entries...'\nexec sleep 60\n");
    fs::permissions(tmp / "bin/zip", fs::perms::owner_all);
    const std::string oldPath = platform::GetEnv("PATH");
    setenv("PATH", (tmp / "bin:" + oldPath).c_str(), 1);
    ts::WriteFile(tmp / "cut.zip", "PK\3\4 cut");

    engine::RepairInput in;
    in.archivePath = tmp / "cut.zip";
    in.copyPath = tmp / "copy.zip";
    in.limitMs = 1000;
    auto start = std::chrono::steady_clock::now();
    engine::RepairJob timed(in);
    ts::SinkLog log;
    EXPECT_FALSE(ts::RunJob(timed, log).ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(log.MessageTexts(),
              std::vector<std::string>{"\nCannot repair:\n\"" + tmp / "cut.zip" +
                                       "\"\n zip had not finished after 1 s and was "
                                       "stopped.\n "});

    in.limitMs = 0;
    engine::RunOwner owner;
    ts::SinkLog stopped;
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(owner.Start(std::make_unique<engine::RepairJob>(in),
                            std::make_unique<ts::RecordingSink>(stopped)));
    ASSERT_TRUE(ts::WaitUntil([&] { return !stopped.statuses.empty(); }));
    owner.Stop();
    ASSERT_TRUE(ts::WaitUntil([&] { return stopped.done.has_value(); }));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(stopped.done->stopped);
    EXPECT_EQ(stopped.statuses.back(), "  Repair stopped");
    EXPECT_TRUE(stopped.messages.empty());
}

// Zip's time grows with what it reads: a repair its archive, a join every part of the set,
// however small the last part it is given. Sparse parts cost no disk.
TEST_F(RepairAndJoin, ZipsTimeGrowsWithEveryPartItReads) {
    const int64_t mib = 1024 * 1024;
    for (const char* part : {"big.z01", "big.z02"})
        ASSERT_EQ(ts::Shell("truncate -s 1000M " + ts::ShellQuote(tmp / part)), 0);
    ts::WriteFile(tmp / "big.zip", std::string(1000, 'x'));
    ASSERT_EQ(ts::Shell("truncate -s 3000M " + ts::ShellQuote(tmp / "whole.zip")), 0);
    struct Case {
        engine::RepairWork work;
        const char* archive;
        int limitMs;
        int expected;
    };
    const Case cases[] = {
        {engine::RepairWork::Repair, "big.zip", 0, engine::ZipTimeLimitMs(int64_t{1000})},
        {engine::RepairWork::Repair, "whole.zip", 0, engine::ZipTimeLimitMs(3000 * mib)},
        {engine::RepairWork::JoinSpanned, "big.zip", 0, engine::ZipTimeLimitMs(2000 * mib + 1000)},
        {engine::RepairWork::JoinSpanned, "big.zip", 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        engine::RepairInput in;
        in.work = c.work;
        in.archivePath = tmp / c.archive;
        in.limitMs = c.limitMs;
        EXPECT_EQ(engine::ZipTimeLimitMs(in), c.expected);
    }
    // Minutes at the least, and more for gigabytes.
    EXPECT_EQ(engine::ZipTimeLimitMs(int64_t{1000}), 5 * 60 * 1000);
    EXPECT_GT(engine::ZipTimeLimitMs(2000 * mib), 5 * 60 * 1000);
}

// Without zip, the box of a damaged archive says in plain words that zip is needed.
TEST_F(RepairAndJoin, WithoutZipTheBoxSaysZipIsNeeded) {
    ts::MakeZip(tmp / "whole.zip", tmp / "files", FiveMembers(), "-0");
    ts::WriteFile(tmp / "cut.zip", ts::ReadFile(tmp / "whole.zip").substr(0, 5000));
    // A PATH with unzip but without zip.
    ts::MakeDirs(tmp / "bin");
    fs::create_symlink(ts::RealUnzip(), tmp / "bin/unzip");
    const std::string oldPath = platform::GetEnv("PATH");
    setenv("PATH", (tmp / "bin").c_str(), 1);
    Open(tmp / "cut.zip");
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(Boxes().size(), 1u);
    const std::string text = Boxes()[0].text;
    EXPECT_TRUE(Boxes()[0].action.empty());
    const std::string needed =
        "Repairing an archive or joining its parts needs the program zip (Info-ZIP Zip), which "
        "is not installed.\n Install the package \"zip\" and try again.\n ";
    ASSERT_GE(text.size(), needed.size());
    EXPECT_EQ(text.substr(text.size() - needed.size()), needed);
}

}  // namespace

// A Test split into quiet runs at once ends exactly as one run does: the same boxes, the
// same count, failures named in archive order, and only the failing sets tested again.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/test_job.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

struct Outcome {
    std::vector<std::string> texts;
    int entries = 0;
    bool ok = false;
    std::vector<std::string> starts;  // each start's first two arguments and its count
};

// The fixture runs the same archive through TestJob under a chosen processor count and reduces
// each run to an Outcome. Two runs can then be compared field by field, whatever their timing.
class TestRunsAtOnce : public ts::AppTest {
  protected:
    // Tests the archive of `members` with `cpus` processors and limits that split anything.
    Outcome Test(const std::string& archive, const std::vector<ts::ZipMember>& members,
                 unsigned cpus) {
        const std::string log = tmp / "starts.log";
        // The log is emptied for each call because the script appends to it; otherwise the starts
        // of an earlier call would be counted in this one.
        ts::WriteFile(log, "");
        // The script writes its first argument and its argument count, then becomes the real UnZip
        // through exec, so the job sees true output and exit codes. A start with "-tqq" and one
        // more argument is logged as "-tqq 2 ", with the blank kept at the end.
        ts::FakeUnzip recording(
            tmp, "echo \"$1 $# \" >> " + ts::ShellQuote(log) + "\nexec \"$REAL_UNZIP\" \"$@\"\n");
        engine::TestInput in;
        in.archivePath = archive;
        in.progress.Resize(members.size());
        std::vector<std::string> paths;
        for (size_t i = 0; i < members.size(); ++i) {
            const ts::ZipMember& m = members[i];
            // Progress entry i must describe members[i]. The last argument is false for a name
            // that ends in a slash, which is a folder.
            in.progress.Set(i, static_cast<uint32_t>(m.name.size()), m.content.size(),
                            m.name.back() != '/');
            paths.push_back(m.name);
        }
        in.members = unzip::MemberList(paths);
        in.cpus = cpus;
        in.split = {8, 0, 0, 1, 1};
        engine::TestJob job(std::move(in));
        ts::SinkLog sink;
        const engine::JobResult r = ts::RunJob(job, sink);
        // The starts are left empty here and read from the log below, one line for each UnZip
        // process, in the order they were logged.
        Outcome out{sink.MessageTexts(), r.entries, r.ok, {}};
        std::istringstream starts(ts::ReadFile(log));
        for (std::string line; std::getline(starts, line);) out.starts.push_back(line);
        return out;
    }
};

// Stored members, so their bytes can be found in the archive and damaged.
std::vector<ts::ZipMember> Members(int count) {
    std::vector<ts::ZipMember> members;
    for (int i = 0; i < count; ++i) {
        // A folder entry comes before each hundred members, so Members(1500) returns 1515 entries.
        // The number in each content is followed by " in", so a search for member 3 cannot hit
        // member 30.
        if (i % 100 == 0) members.push_back({"d" + std::to_string(i / 100) + "/", ""});
        members.push_back({"d" + std::to_string(i / 100) + "/m" + std::to_string(i) + ".txt",
                           "content of member " + std::to_string(i) + " in its folder"});
    }
    return members;
}

void Damage(const std::string& archive, const std::string& content) {
    std::string bytes = ts::ReadFile(archive);
    const size_t at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    // Flipping one bit turns the leading "c" into "C". The length stays the same, so every offset
    // in the archive still holds and only the data no longer fit their CRC.
    bytes[at] ^= 0x20;
    ts::WriteFile(archive, bytes);
}

TEST_F(TestRunsAtOnce, EndAsOneRunDoesWithOnlyTheFailingSetsTestedAgain) {
    const struct {
        const char* what;
        std::vector<int> damaged;  // members whose data are damaged
        std::vector<int> locked;   // members encrypted (the test has no password)
        // This is 1 even where the first and the last set both fail, because a single run covers
        // all the failing sets together.
        size_t namedRuns;          // member-by-member runs after the quiet ones
    } cases[] = {
        {"sound", {}, {}, 0},
        {"damaged in the first and last sets", {3, 1490}, {}, 1},
        {"damaged and encrypted members", {700}, {20, 1200}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ts::ZipMember> members = Members(1500);
        // Member i is shifted by the folder entries before it, one for each hundred begun: member
        // 700 is at 700 + 7 + 1 = 708, member 1490 at 1490 + 14 + 1 = 1505.
        auto member = [&](int i) -> ts::ZipMember& {
            return members[static_cast<size_t>(i + i / 100 + 1)];
        };
        // The password has to be set before the archive is written, while the damage is done to
        // the finished file. No case lists a member as both, since Damage searches for the plain
        // content.
        for (int i : c.locked) member(i).password = "secret";
        const std::string archive = tmp / "tested.zip";
        ts::WriteZip(archive, members);
        for (int i : c.damaged) Damage(archive, member(i).content);

        // The run with one processor is the reference. Both runs read the same archive, so any
        // difference comes from the split.
        const Outcome one = Test(archive, members, 1);
        const Outcome many = Test(archive, members, 4);
        EXPECT_EQ(many.texts, one.texts);
        EXPECT_EQ(many.entries, one.entries);
        EXPECT_EQ(many.ok, one.ok);
        // The archive has 1515 entries but 1500 are expected: the fifteen folders are not counted.
        EXPECT_EQ(many.entries, 1500);
        EXPECT_EQ(many.ok, c.damaged.empty() && c.locked.empty());
        ASSERT_EQ(one.starts.size(), 1 + c.namedRuns);
        // Two arguments leave no room for member patterns beside the option and the archive, so
        // the single quiet run tests the whole archive.
        EXPECT_EQ(one.starts[0], "-tqq 2 ");
        ASSERT_EQ(many.starts.size(), 4 + c.namedRuns);
        // Only the option is compared, because the four sets may need different numbers of
        // arguments.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(many.starts[i].rfind("-tqq ", 0), 0u);
        if (c.namedRuns > 0) {
            EXPECT_EQ(one.starts[1], "-t 2 ");
            // Given some sets' patterns: fewer arguments than members, but some.
            const int args = std::stoi(many.starts[4].substr(3));
            // Entry 4 is the first start after the four quiet ones. Cutting three characters from
            // a line such as "-t 37 " leaves "37 ", which stoi reads as 37. More than 2 means that
            // patterns were passed, and fewer than 60 that members were not listed one by one.
            EXPECT_GT(args, 2);
            EXPECT_LT(args, 60);
        }
    }
}

TEST_F(TestRunsAtOnce, EscapeStopsEveryQuietRun) {
    const std::vector<ts::ZipMember> members = Members(1500);
    const std::string archive = tmp / "tested.zip";
    ts::WriteZip(archive, members);
    const std::string log = tmp / "starts.log";
    // Runs that would test for half a minute.
    ts::FakeUnzip slow(tmp, "echo \"$1\" >> " + ts::ShellQuote(log) + "\nexec sleep 30\n");
    engine::TestInput in;
    in.archivePath = archive;
    in.progress.Resize(members.size());
    std::vector<std::string> paths;
    for (size_t i = 0; i < members.size(); ++i) {
        in.progress.Set(i, static_cast<uint32_t>(members[i].name.size()), members[i].content.size(),
                        members[i].name.back() != '/');
        paths.push_back(members[i].name);
    }
    in.members = unzip::MemberList(paths);
    in.cpus = 4;
    in.split = {8, 0, 0, 1, 1};
    engine::TestJob job(std::move(in));
    ts::SinkLog sinkLog;
    ts::RecordingSink sink(sinkLog);
    // The context is built here, not inside a helper, because the other thread needs its
    // Children() while the job runs.
    engine::JobContext ctx(sink);
    const auto t0 = std::chrono::steady_clock::now();
    // The thread must exist before Run is called, as Run holds this thread until the job ends. It
    // waits for 20 bytes in the log, four lines of five bytes each, so the stop meets all four
    // processes.
    std::thread escape([&] {
        // Once all four runs have started.
        while (ts::ReadFile(log).size() < 4 * std::string("-tqq\n").size())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ctx.Children().Stop();
    });
    const engine::JobResult r = job.Run(ctx);
    // Joined before the checks, since the thread refers to local variables of this test.
    escape.join();
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(ctx.Children().AnyAlive());
    // Ten seconds is well under the thirty that each process would sleep, so passing means the
    // runs were cut off and not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    EXPECT_TRUE(sinkLog.messages.empty());
    ASSERT_FALSE(sinkLog.statuses.empty());
    EXPECT_EQ(sinkLog.statuses.back().rfind("  Stopped: ", 0), 0u);
}

}  // namespace

// The progress of a job: bytes done from how far UnZip has read the archive, the rate, the
// time left, and the readings a job reports.
#include "engine/progress.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "engine/progress_feed.h"
#include "support/engine_support.h"
#include "support/test_support.h"

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// Members with paths of 4 bytes and these compressed sizes, in an archive of exactly the
// estimated size: member i's data end at the sum of (30 + 4 + size) up to it.
std::shared_ptr<const unzip::MemberLayout> Layout(const std::vector<uint64_t>& sizes) {
    auto layout = std::make_shared<unzip::MemberLayout>();
    layout->Resize(sizes.size());
    uint64_t data = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        layout->Set(i, 4, sizes[i]);
        data += 34 + sizes[i];
    }
    layout->Finish(data + sizes.size() * (46 + 4) + 22);
    return layout;
}

// A clock the test moves.
struct FakeClock {
    Time now{};
    engine::ProgressMeter::Clock Fn() {
        return [this] { return now; };
    }
};

}  // namespace

TEST(ArchiveProgress, BytesDoneAtKnownOffsets) {
    // Data of the members: [34, 134), [168, 368), [402, 702).
    engine::ArchiveProgress p(Layout({100, 200, 300}));
    const size_t run = p.AddRunOfAll();
    EXPECT_EQ(p.Total(), 600u);
    const struct {
        uint64_t offset;
        uint64_t done;
    } steps[] = {
        {0, 0},     {34, 0},    {84, 50},
        {134, 100}, {150, 100},  // the second member's header
        {268, 200}, {368, 300}, {701, 599},
        {702, 600}, {900, 600},  // the directory behind the data
        {50, 600},               // back at the data after the directory: never goes back
    };
    for (const auto& s : steps) {
        p.Read(run, s.offset);
        EXPECT_EQ(p.Done(), s.done) << s.offset;
    }
}

TEST(ArchiveProgress, SelectedMembersSpreadOverTheArchiveCountOnlyTheirBytes) {
    // Five members of 100 bytes: the data of member i lie at [134 i + 34, 134 (i + 1)).
    engine::ArchiveProgress p(Layout({100, 100, 100, 100, 100}));
    // Given in the container's order, not the archive's; index 9 is no member.
    const size_t run = p.AddRun({4, 0, 2, 9});
    EXPECT_EQ(p.Total(), 300u);
    const struct {
        uint64_t offset;
        uint64_t done;
    } steps[] = {
        {84, 50},              // half of member 0
        {134 + 84, 100},       // in member 1, which is not extracted
        {2 * 134 + 84, 150},   // half of member 2
        {3 * 134 + 100, 200},  // member 3: not extracted
        {4 * 134 + 134, 300},  // the end of member 4
    };
    for (const auto& s : steps) {
        p.Read(run, s.offset);
        EXPECT_EQ(p.Done(), s.done) << s.offset;
    }
    // A run alongside it over the other members adds its own bytes and no others.
    const size_t other = p.AddRun({1, 3});
    EXPECT_EQ(p.Total(), 500u);
    p.Read(other, 134 + 84);
    EXPECT_EQ(p.Done(), 350u);
    p.EndRun(other);
    EXPECT_EQ(p.Done(), 500u);
    p.Read(other, 0);  // an ended run reads nothing more
    EXPECT_EQ(p.Done(), 500u);
}

TEST(ArchiveProgress, WithoutALayoutThereIsNothingToDo) {
    for (auto layout : {std::shared_ptr<const unzip::MemberLayout>(), Layout({})}) {
        engine::ArchiveProgress p(layout);
        const size_t run = p.AddRunOfAll();
        p.Read(run, 1000);
        p.EndRun(run);
        EXPECT_TRUE(p.Empty());
        EXPECT_EQ(p.Total(), 0u);
        EXPECT_EQ(p.Done(), 0u);
    }
}

TEST(ProgressMeter, ReadingsComeAtMostEverySoOftenAndTheFirstAfterItsDelay) {
    FakeClock clock;
    engine::ProgressMeter m(engine::ProgressReading::Unit::Records,
                            engine::ProgressReading::Work::Listing, clock.Fn(), 250ms, 500ms);
    const struct {
        std::chrono::milliseconds at;
        bool due;
    } steps[] = {{0ms, false},   {499ms, false}, {500ms, true},  {600ms, false},
                 {749ms, false}, {750ms, true},  {2000ms, true}, {2001ms, false}};
    for (const auto& s : steps) {
        clock.now = Time{} + s.at;
        EXPECT_EQ(m.Due(), s.due) << s.at.count();
    }
    EXPECT_FALSE(m.Known());
    EXPECT_EQ(m.Reading().total, 0u);  // nothing set: no bar
    m.Set(7, 10);
    EXPECT_EQ(m.Reading().unit, engine::ProgressReading::Unit::Records);
    EXPECT_EQ(m.Reading().work, engine::ProgressReading::Work::Listing);
    EXPECT_EQ(m.Reading().done, 7u);
    EXPECT_FALSE(m.Reading().ended);
    EXPECT_TRUE(m.End().ended);
}

TEST(ProgressMeter, TheTimeLeftAppearsAfterTwoSecondsAndSettles) {
    FakeClock clock;
    engine::ProgressMeter m(engine::ProgressReading::Unit::Bytes,
                            engine::ProgressReading::Work::Extraction, clock.Fn());
    const uint64_t total = 100000;
    uint64_t done = 0;
    // 1000 bytes a second, a reading every quarter second.
    auto step = [&](uint64_t extra = 0) {
        clock.now += 250ms;
        done += 250 + extra;
        m.Set(done, total);
        return m.Reading();
    };
    m.Set(0, total);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(step().secondsLeft) << i;  // under 2 s
    for (int i = 0; i < 33; ++i) step();                                // to 10 s
    engine::ProgressReading r = step();
    ASSERT_TRUE(r.secondsLeft);
    EXPECT_NEAR(r.rate, 1000, 1);
    EXPECT_NEAR(*r.secondsLeft, (total - done) / 1000.0, 1.0);
    // A burst of 5000 bytes in one reading: the raw estimate would halve; this one moves
    // by a few seconds.
    const double before = *r.secondsLeft;
    r = step(5000);
    EXPECT_GT(r.rate, 2000);
    EXPECT_LT(before - *r.secondsLeft, 8.0);
    EXPECT_GT(before - *r.secondsLeft, 0.0);
    // Back at the steady pace it settles on the true time left again.
    for (int i = 0; i < 80; ++i) r = step();
    EXPECT_NEAR(r.rate, 1000, 1);
    EXPECT_NEAR(*r.secondsLeft, (total - done) / 1000.0, 1.0);
}

// The feed reads /proc for the offset of a process on the archive: this process here, with
// the archive open at a known offset.
TEST(ProgressFeed, ReportsBytesFromProcAndNothingWhereProcTellsNothing) {
    ts::TempDir dir;
    const std::string archive = dir.path() + "/a.zip";
    ts::WriteFile(archive, std::string(2000, 'x'));
    const int fd = open(archive.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lseek(fd, 84, SEEK_SET), 84);

    const struct {
        const char* what;
        std::string path;
        pid_t pid;
        bool bar;
    } cases[] = {
        {"readable", archive, getpid(), true},
        {"no such process", archive, 0x7ffffff0, false},
        {"no such archive", dir.path() + "/gone.zip", getpid(), false},
    };
    for (const auto& c : cases) {
        ts::SinkLog log;
        ts::RecordingSink sink(log);
        engine::JobContext ctx(sink);
        engine::ProgressFeed feed(ctx, c.path, engine::ArchiveProgress(Layout({100, 100})),
                                  engine::ProgressReading::Work::Test, 0ms);
        const size_t run = feed.Progress().AddRunOfAll();
        feed.Started(run, c.pid);
        feed.Idle();
        feed.Ended(run);
        feed.End();
        if (!c.bar) {
            EXPECT_TRUE(log.progress.empty()) << c.what;
            continue;
        }
        ASSERT_GE(log.progress.size(), 2u) << c.what;
        EXPECT_EQ(log.progress.front().done, 50u);
        EXPECT_EQ(log.progress.front().total, 200u);
        EXPECT_EQ(log.progress.front().work, engine::ProgressReading::Work::Test);
        EXPECT_FALSE(log.progress.front().ended);
        EXPECT_TRUE(log.progress.back().ended);
        EXPECT_EQ(log.progress.back().done, 200u);
    }
    close(fd);
}

TEST(MemberLayout, WithoutCompressedSizesTheDataAreSharedByLength) {
    // The short listing: lengths only. Headers 34 bytes each, directory 2 * 50 + 22.
    const struct {
        std::vector<uint64_t> lengths;
        uint64_t data;  // the archive's data bytes besides the headers
        std::vector<uint64_t> compressed;
    } cases[] = {
        {{100, 300}, 800, {200, 600}},
        {{0, 0}, 100, {50, 50}},  // no lengths: alike
        {{100, 300}, 0, {0, 0}},  // an archive smaller than the estimate: nothing to share
    };
    for (const auto& c : cases) {
        unzip::MemberLayout layout;
        layout.Resize(c.lengths.size());
        for (size_t i = 0; i < c.lengths.size(); ++i) layout.SetUnsized(i, 4, c.lengths[i]);
        layout.Finish(2 * 34 + c.data + 2 * 50 + 22);
        uint64_t end = 0;
        for (size_t i = 0; i < c.lengths.size(); ++i) {
            EXPECT_EQ(layout.Compressed(i), c.compressed[i]) << i;
            end += 34 + c.compressed[i];
            EXPECT_EQ(layout.End(i), end) << i;
        }
    }
    // A known size keeps its bytes; the member without one gets the rest.
    unzip::MemberLayout mixed;
    mixed.Resize(2);
    mixed.Set(0, 4, 50);
    mixed.SetUnsized(1, 4, 10);
    mixed.Finish(2 * 34 + 50 + 70 + 2 * 50 + 22);
    EXPECT_EQ(mixed.Compressed(0), 50u);
    EXPECT_EQ(mixed.Compressed(1), 70u);
    EXPECT_EQ(mixed.DataEnd(), 2 * 34 + 120u);
}

TEST(MemberLayout, MembersAppendedAsListedLieWhereSetOnesDo) {
    unzip::MemberLayout set, appended;
    set.Resize(3);
    set.Set(0, 4, 50);
    set.SetUnsized(1, 6, 10);
    set.SetUnsized(2, 5, 30);
    appended.Append(4, 50);
    appended.AppendUnsized(6, 10);
    appended.AppendUnsized(5, 30);
    for (auto* l : {&set, &appended}) l->Finish(3 * 30 + 15 + 50 + 160 + 3 * 46 + 15 + 22);
    ASSERT_EQ(appended.Members(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(appended.Compressed(i), set.Compressed(i)) << i;
        EXPECT_EQ(appended.End(i), set.End(i)) << i;
    }
    EXPECT_EQ(appended.Compressed(1), 40u);  // a quarter of the 160 bytes left, by length
}

// The jobs' progress readings with the real UnZip: an extraction of selected members and an
// open, as the window starts them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/extract_job.h"
#include "engine/open_job.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

using namespace std::chrono_literals;

class JobProgress : public ts::WindowTest {
  protected:
    // The readings rise, never pass their total, and the last one ends the bar.
    static void ExpectRising(const std::vector<engine::ProgressReading>& readings, uint64_t total,
                             engine::ProgressReading::Unit unit,
                             engine::ProgressReading::Work work) {
        ASSERT_GE(readings.size(), 2u);
        uint64_t done = 0;
        for (size_t i = 0; i < readings.size(); ++i) {
            const engine::ProgressReading& r = readings[i];
            EXPECT_EQ(r.total, total) << i;
            EXPECT_EQ(r.unit, unit);
            EXPECT_EQ(r.work, work);
            EXPECT_GE(r.done, done) << i;
            EXPECT_LE(r.done, r.total) << i;
            EXPECT_EQ(r.ended, i + 1 == readings.size()) << i;
            done = r.done;
        }
        EXPECT_EQ(readings.back().done, total);
    }
};

TEST_F(JobProgress, AnExtractionOfSelectedMembersCountsTheirBytesOnly) {
    // 1,500 stored members of 4,000 bytes; every third one is extracted.
    std::vector<ts::ZipMember> members;
    for (int i = 0; i < 1500; ++i)
        members.push_back({"d/m" + std::to_string(i), std::string(4000, char('a' + i % 26))});
    const std::string archive = tmp / "many.zip";
    ts::WriteZip(archive, members);
    List(archive);
    std::set<std::string> chosen;
    for (int i = 0; i < 1500; i += 3) chosen.insert("d/m" + std::to_string(i));
    SelectMembers(chosen);

    engine::ExtractInput in;
    in.archivePath = archive;
    in.destination = tmp / "out/";
    ts::MakeDirs(tmp / "out");
    in.members = mainwin::MemberPaths(Container(), true);
    mainwin::MemberPlaces places = mainwin::PlacesOf(Container(), true, Jobs().Layout());
    ASSERT_TRUE(places.layout);
    in.layout = places.layout;
    in.memberIndex = places.index;
    in.progressEvery = 0ms;
    engine::ExtractJob job(std::move(in));
    ts::SinkLog log;
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.extracted, 500);
    ExpectRising(log.progress, 500u * 4000u, engine::ProgressReading::Unit::Bytes,
                 engine::ProgressReading::Work::Extraction);
    // The bar and the status line's count go together; the count's last text stays last.
    EXPECT_EQ(log.statuses.back(), engine::ExtractedCountText(500, tmp / "out/"));
}

TEST_F(JobProgress, AnOpenSetsTheRecordsAgainstTheTotalsCount) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 40; ++i) files.push_back({"sub/f" + std::to_string(i), "x"});
    const std::string archive = tmp / "forty.zip";
    ts::MakeZip(archive, tmp / "src", files);
    // A listing that pauses before it ends, so the open lasts past its bar's delay.
    ts::FakeUnzip fake(tmp,
                       "if [ \"$1\" = -lqq ]; then \"$REAL_UNZIP\" \"$@\"; rc=$?; sleep 0.5; "
                       "exit $rc; fi\nexec \"$REAL_UNZIP\" \"$@\"\n");
    const struct {
        std::chrono::milliseconds after;
        bool bar;
    } cases[] = {{100ms, true}, {60s, false}};
    for (const auto& c : cases) {
        engine::OpenInput in;
        in.archivePath = archive;
        in.readComment = false;
        in.totalsFile = paths.WorkDir + "header.lst";
        in.progressAfter = c.after;
        in.progressEvery = 0ms;
        engine::OpenJob job(in);
        ts::SinkLog log;
        ASSERT_TRUE(ts::RunJob(job, log).ok);
        EXPECT_EQ(log.MemberPaths().size(), 40u);
        if (!c.bar) {
            EXPECT_TRUE(log.progress.empty());  // a quick open shows no bar
            continue;
        }
        ExpectRising(log.progress, 40, engine::ProgressReading::Unit::Records,
                     engine::ProgressReading::Work::Listing);
    }
}

}  // namespace

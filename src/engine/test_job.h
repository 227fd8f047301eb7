// The test of a whole archive (`unzip -t`): UnZip reads every member and checks it, and
// writes nothing. The status line counts the members tested; the end is one box, either
// "No errors detected" or the failed members with UnZip's reasons and its exit code.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/job.h"
#include "engine/member_split.h"
#include "engine/progress.h"
#include "unzip/runner.h"
#include "unzip/test_lines.h"
#include "unzip/test_progress.h"

namespace engine {

struct TestInput {
    std::string archivePath;
    // The archive's password, when the user has given one (empty: none). UnZip reads it at
    // its prompt on the run's own terminal; a member it does not open is asked for. Without
    // one the run has no terminal, and members that need a password fail with UnZip's
    // reason.
    std::string password;
    // The archive's members, for the count of a quiet run (empty: every run names its
    // members, and counts them as they go).
    unzip::TestProgress progress;
    // Where the members' data lie, for the progress bar in bytes (finished); without it,
    // the count's estimate.
    std::shared_ptr<const unzip::MemberLayout> layout;
    // How often the progress bar hears how far the run has got.
    std::chrono::milliseconds progressEvery = ProgressMeter::kEvery;
    // The members' paths in the archive's order (as `progress`): with them, a quiet test
    // splits into runs at once, as many as `split` allows on `cpus` processors (0: this
    // machine's).
    unzip::MemberList members;
    SplitLimits split;
    unsigned cpus = 0;
    // What each member costs to test, as ExtractInput's `work`.
    std::vector<uint64_t> work;
};

class TestJob : public Job {
  public:
    explicit TestJob(TestInput input) : in_(std::move(input)) {}
    ~TestJob() override;
    JobResult Run(JobContext& context) override;

  private:
    enum class Quiet { Sound, Unsound, Stopped, NotStarted };
    // UnZip's quiet test, which prints nothing for a sound member: cheap for an archive of
    // many small members. It runs over the sets at once; a set whose run is anything but
    // clean and silent is tested again member by member.
    Quiet QuietRuns(JobContext& context, const std::vector<MemberSet>& sets);
    // The member-by-member run, over the failing sets (all: the whole archive).
    JobResult NamedRun(JobContext& context, const std::vector<MemberSet>& sets);
    TestInput in_;
    std::vector<bool> failing_;  // of the quiet runs' sets
};

// "  N files tested" (one file: "file").
std::string TestedCountText(int files);
// The box of a test that found no error in `files` files.
Message SoundTestMessage(int files);
// The box that ends a test that ran to its end: the count when all is well, else the
// failures (the first kListedFailures in the text, all of them in the details) and UnZip's
// exit explanation. `methods` gives, failure by failure, the compression method in words
// of a member UnZip cannot unpack (empty for other failures).
inline constexpr size_t kListedFailures = 10;
// `soundElsewhere` files were tested sound by other runs.
Message TestReport(const std::string& archivePath, const unzip::TestLineReader& reader,
                   const unzip::RunResult& run, int soundElsewhere = 0,
                   const std::vector<std::string>& methods = {});

}  // namespace engine

// A job's progress bar from how far its UnZip runs have read the archive, as /proc shows
// it: read only when a reading is due, so a run of a million members pays a few reads a
// second. Where /proc tells nothing, nothing is reported: the status line's count stays
// the only sign of progress.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/job.h"
#include "engine/progress.h"
#include "platform/read_position.h"

namespace engine {

class ProgressFeed {
  public:
    ProgressFeed(JobContext& ctx, const std::string& archivePath, ArchiveProgress progress,
                 ProgressReading::Work work,
                 std::chrono::milliseconds every = ProgressMeter::kEvery);

    ArchiveProgress& Progress() { return progress_; }
    // Run `run`'s UnZip runs as `pid`; several may run at once.
    void Started(size_t run, pid_t pid);
    // Between reads of a run's output: a reading when one is due.
    void Idle();
    // The run's UnZip has ended: its members count as done.
    void Ended(size_t run);
    // The work is over: a bar that was shown goes.
    void End();

  private:
    struct Live {
        size_t run;
        pid_t pid;
        std::unique_ptr<platform::ReadPosition> position;
    };
    void Report(bool force);

    JobContext& ctx_;
    std::string archivePath_;
    ArchiveProgress progress_;
    ProgressMeter meter_;
    std::vector<Live> live_;
    bool shown_ = false;
};

}  // namespace engine

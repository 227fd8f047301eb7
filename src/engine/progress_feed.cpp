/*
 * Polls how far each live UnZip has read the archive, turns those offsets into bytes done and
 * sends readings to the job's context. A run is polled between Started() and Ended(), and End()
 * takes the bar away.
 */
#include "engine/progress_feed.h"

#include <algorithm>

namespace engine {

ProgressFeed::ProgressFeed(JobContext& ctx, const std::string& archivePath,
                           ArchiveProgress progress, ProgressReading::Work work,
                           std::chrono::milliseconds every)
    : ctx_(ctx),
      archivePath_(archivePath),
      progress_(std::move(progress)),
      meter_(ProgressReading::Unit::Bytes, work, {}, every) {}

void ProgressFeed::Started(size_t run, pid_t pid) {
    // With no layout to count against, nothing goes live, so Idle() returns at once and no bar
    // appears.
    if (progress_.Empty()) return;
    live_.push_back({run, pid, std::make_unique<platform::ReadPosition>(archivePath_)});
}

void ProgressFeed::Idle() {
    if (live_.empty() || !meter_.Due()) return;
    bool read = false;
    for (Live& l : live_) {
        if (const auto at = l.position->Of(l.pid)) {
            progress_.Read(l.run, *at);
            read = true;
        }
    }
    // Forced, because Due() above has already moved the next reading on and would normally refuse
    // a second call.
    if (read) Report(true);
}

void ProgressFeed::Ended(size_t run) {
    live_.erase(
        std::remove_if(live_.begin(), live_.end(), [run](const Live& l) { return l.run == run; }),
        live_.end());
    progress_.EndRun(run);
    // Without any reading of /proc the runs' ends alone would make a bar that jumps.
    if (shown_) Report(false);
}

void ProgressFeed::Report(bool force) {
    if (!force && !meter_.Due()) {
        // Too soon to show, but the sample still feeds the rate and time left.
        meter_.Set(progress_.Done(), progress_.Total());
        return;
    }
    meter_.Set(progress_.Done(), progress_.Total());
    if (meter_.Reading().total == 0) return;
    shown_ = true;
    ctx_.Progress(meter_.Reading());
}

void ProgressFeed::End() {
    live_.clear();
    if (shown_) ctx_.Progress(meter_.End());
    shown_ = false;
}

}  // namespace engine

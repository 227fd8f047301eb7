// How far a job's work has got, for a progress bar. ArchiveProgress turns how far each UnZip
// run has read the archive into bytes done against the compressed bytes of the run's
// members; runs over disjoint sets of members add up, one after the other or at once.
// ProgressMeter turns done and to-do, as they come, into readings with a rate and a
// smoothed time left, at most a few a second. Both are pure; the clock is given.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/job.h"
#include "unzip/member_layout.h"

namespace engine {

// Fed from one thread: a job that runs several UnZips at once reads each one's offset
// in turn.
class ArchiveProgress {
  public:
    // `layout` finished: where the archive's members lie (may be empty: nothing to count).
    explicit ArchiveProgress(std::shared_ptr<const unzip::MemberLayout> layout);

    // A run over `members` (indices into the layout, in any order, each once): its
    // number. UnZip reads the members of a run in the archive's order, whatever the order
    // of its arguments.
    size_t AddRun(std::vector<uint32_t> members);
    // A run over every member of the archive.
    size_t AddRunOfAll();
    // Run `run`'s UnZip has read the archive up to `offset`. An offset behind the members'
    // data (UnZip reads its directory there, also between members) changes nothing, and
    // done never goes back.
    void Read(size_t run, uint64_t offset);
    // The run is over: what it had to do is done or will not be.
    void EndRun(size_t run);

    uint64_t Done() const { return done_; }
    uint64_t Total() const { return total_; }
    bool Empty() const { return layout_ == nullptr || layout_->Empty(); }

  private:
    struct Run {
        std::vector<uint32_t> members;  // in the archive's order
        std::vector<uint64_t> before;   // bytes of the run's members before each, and all
        uint64_t done = 0;
        bool ended = false;
    };
    std::shared_ptr<const unzip::MemberLayout> layout_;
    std::vector<Run> runs_;
    uint64_t done_ = 0;
    uint64_t total_ = 0;
};

class ProgressMeter {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Readings at most this often: the bar moves smoothly and costs the run nothing.
    static constexpr std::chrono::milliseconds kEvery{250};
    // The time left is shown once the rate has had this long to settle.
    static constexpr std::chrono::milliseconds kTimeLeftAfter{2000};

    // Readings in `unit` of `work`, the first one `firstAfter` after the meter is made (work
    // that ends sooner shows no bar), then every `every`. No clock: the steady clock.
    ProgressMeter(ProgressReading::Unit unit, ProgressReading::Work work, Clock clock = {},
                  std::chrono::milliseconds every = kEvery,
                  std::chrono::milliseconds firstAfter = std::chrono::milliseconds(0));

    // True when a reading is due now; the next is due `every` later.
    bool Due();
    // How far the work has got now.
    void Set(uint64_t done, uint64_t total);
    // Set() at least once: there is something to show.
    bool Known() const { return known_; }
    // The reading of the last Set() (total 0 before any: no bar).
    ProgressReading Reading() const;
    // The work is over: the bar goes.
    ProgressReading End() const;

  private:
    using Time = std::chrono::steady_clock::time_point;
    Time Now() const;

    ProgressReading::Unit unit_;
    ProgressReading::Work work_;
    Clock clock_;
    std::chrono::milliseconds every_;
    Time start_;
    Time nextDue_;
    bool known_ = false;
    uint64_t done_ = 0;
    uint64_t total_ = 0;
    double rate_ = 0;
    // Done as it was over the last few seconds, for the rate.
    std::deque<std::pair<Time, uint64_t>> samples_;
    std::optional<double> left_;
    Time leftAt_;
};

}  // namespace engine

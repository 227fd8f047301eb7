#include "engine/progress.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {
using Seconds = std::chrono::duration<double>;
// The rate is what was done over this much of the past: long enough to even out big and
// small members, short enough to follow a change of pace.
constexpr std::chrono::seconds kRateWindow{4};
// How slowly the time left follows the rate: a burst moves it a little, a change of pace
// for some seconds moves it all the way.
constexpr double kLeftTimeConstant = 3.0;
}  // namespace

ArchiveProgress::ArchiveProgress(std::shared_ptr<const unzip::MemberLayout> layout)
    : layout_(std::move(layout)) {}

size_t ArchiveProgress::AddRun(std::vector<uint32_t> members) {
    Run run;
    const size_t count = layout_ ? layout_->Members() : 0;
    members.erase(
        std::remove_if(members.begin(), members.end(), [count](uint32_t m) { return m >= count; }),
        members.end());
    std::sort(members.begin(), members.end());
    run.before.reserve(members.size() + 1);
    uint64_t bytes = 0;
    for (const uint32_t m : members) {
        run.before.push_back(bytes);
        bytes += layout_->Compressed(m);
    }
    run.before.push_back(bytes);
    run.members = std::move(members);
    total_ += bytes;
    runs_.push_back(std::move(run));
    return runs_.size() - 1;
}

size_t ArchiveProgress::AddRunOfAll() {
    std::vector<uint32_t> all(layout_ ? layout_->Members() : 0);
    std::iota(all.begin(), all.end(), 0u);
    return AddRun(std::move(all));
}

void ArchiveProgress::Read(size_t index, uint64_t offset) {
    if (index >= runs_.size() || Empty()) return;
    Run& run = runs_[index];
    if (run.ended || offset > layout_->DataEnd()) return;
    // The members whose data end before the offset are done; the one the offset lies in is
    // done as far as its data have been read.
    const size_t ended = layout_->EndedBy(offset);
    const size_t j = static_cast<size_t>(
        std::lower_bound(run.members.begin(), run.members.end(), static_cast<uint32_t>(ended)) -
        run.members.begin());
    uint64_t bytes = run.before[j];
    if (j < run.members.size() && run.members[j] == ended) {
        const uint64_t size = layout_->Compressed(ended);
        const uint64_t end = layout_->End(ended);
        const uint64_t start = end - std::min(end, size);
        if (offset > start) bytes += std::min(offset - start, size);
    }
    if (bytes <= run.done) return;
    done_ += bytes - run.done;
    run.done = bytes;
}

void ArchiveProgress::EndRun(size_t index) {
    if (index >= runs_.size()) return;
    Run& run = runs_[index];
    if (run.ended) return;
    run.ended = true;
    done_ += run.before.back() - run.done;
    run.done = run.before.back();
}

ProgressMeter::ProgressMeter(ProgressReading::Unit unit, ProgressReading::Work work, Clock clock,
                             std::chrono::milliseconds every, std::chrono::milliseconds firstAfter)
    : unit_(unit), work_(work), clock_(std::move(clock)), every_(every) {
    start_ = Now();
    nextDue_ = start_ + firstAfter;
}

ProgressMeter::Time ProgressMeter::Now() const {
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

bool ProgressMeter::Due() {
    const Time now = Now();
    if (now < nextDue_) return false;
    nextDue_ = now + every_;
    return true;
}

void ProgressMeter::Set(uint64_t done, uint64_t total) {
    const Time now = Now();
    // The rate counts from the first reading: what was done before it took an unknown time.
    known_ = true;
    done_ = done;
    total_ = total;
    samples_.emplace_back(now, done);
    while (samples_.size() > 2 && now - samples_[1].first >= kRateWindow) samples_.pop_front();
    const double span = Seconds(now - samples_.front().first).count();
    const uint64_t from = samples_.front().second;
    rate_ = span > 0 && done > from ? static_cast<double>(done - from) / span : 0;
    if (now - start_ < kTimeLeftAfter || rate_ <= 0) return;
    const double raw = static_cast<double>(total > done ? total - done : 0) / rate_;
    if (!left_) {
        left_ = raw;
    } else {
        // The last estimate counted down by the time gone, then drawn towards the new one.
        const double dt = Seconds(now - leftAt_).count();
        const double last = std::max(0.0, *left_ - dt);
        const double pull = 1.0 - std::exp(-dt / kLeftTimeConstant);
        left_ = last + pull * (raw - last);
    }
    leftAt_ = now;
}

ProgressReading ProgressMeter::Reading() const {
    ProgressReading r;
    r.unit = unit_;
    r.work = work_;
    r.done = std::min(done_, total_);
    r.total = total_;
    r.rate = rate_;
    r.secondsLeft = left_;
    return r;
}

ProgressReading ProgressMeter::End() const {
    ProgressReading r = Reading();
    r.ended = true;
    return r;
}

}  // namespace engine

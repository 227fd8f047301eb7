/*
 * Starts one thread per run and lets the calling thread watch them in rounds until each has ended.
 * The threads leave their pid, outcome and done flag in slots; the caller turns these into events,
 * then joins the threads and returns the outcomes in the order of the runs.
 */
#include "engine/runs_at_once.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

namespace {

constexpr auto kTick = std::chrono::milliseconds(20);

// The pid is atomic because the run's thread stores it without the mutex, while the process still
// goes.
struct Slot {
    std::atomic<pid_t> pid{-1};
    bool done = false;  // under the mutex
    RunOutcome outcome;
    bool startSeen = false;  // the job's thread only
    bool endSeen = false;
};

}  // namespace

std::vector<RunOutcome> RunAllAtOnce(platform::ChildSet& children,
                                     const std::vector<RunAtOnce>& runs, unzip::RunTags tags,
                                     const RunEvents& events) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::unique_ptr<Slot>> slots;
    for (size_t i = 0; i < runs.size(); ++i) slots.push_back(std::make_unique<Slot>());
    std::vector<std::thread> threads;
    threads.reserve(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        // The threads refer to this function's locals, which is why they are joined before it
        // returns.
        threads.emplace_back([&, i] {
            Slot& slot = *slots[i];
            RunOutcome outcome;
            outcome.result = unzip::RunLines(
                children, runs[i].args, tags,
                [&](const std::string& text) { outcome.reports.push_back(text); }, runs[i].line, {},
                runs[i].options, [&](pid_t pid) { slot.pid = pid; });
            std::lock_guard lock(mutex);
            slot.outcome = std::move(outcome);
            slot.done = true;
            changed.notify_all();
        });
    }
    size_t ended = 0;
    while (ended < slots.size()) {
        std::vector<size_t> endedNow;
        {
            std::unique_lock lock(mutex);
            // A notification missed between rounds costs at most one tick, as the done flags are
            // scanned after each wait.
            changed.wait_for(lock, kTick);
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i]->done && !slots[i]->endSeen) endedNow.push_back(i);
        }
        // Pids are read after the done flags, so a run that starts and ends within one tick still
        // gets `started` before `ended`. A run whose pid stays -1 gets `ended` alone.
        for (size_t i = 0; i < slots.size(); ++i) {
            Slot& slot = *slots[i];
            const pid_t pid = slot.pid;
            if (!slot.startSeen && pid >= 0) {
                slot.startSeen = true;
                if (events.started) events.started(i, pid);
            }
        }
        for (size_t i : endedNow) {
            slots[i]->endSeen = true;
            ++ended;
            if (events.ended) events.ended(i);
        }
        if (events.idle) events.idle();
    }
    for (std::thread& t : threads) t.join();
    std::vector<RunOutcome> outcomes;
    outcomes.reserve(slots.size());
    for (auto& slot : slots) outcomes.push_back(std::move(slot->outcome));
    return outcomes;
}

}  // namespace engine

// Several UnZip runs at once, each on a thread of its own that only reads its run's output.
// Everything a job reports stays on the job's own thread: the runs' starts, ends and the
// idle ticks are called there, and a run's failure texts are kept for the job to show.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "unzip/runner.h"

namespace engine {

struct RunAtOnce {
    unzip::Args args;
    platform::StartOptions options;
    // Each output line, on the run's own thread.
    std::function<void(std::string_view)> line;
};

struct RunOutcome {
    unzip::RunResult result;
    std::vector<std::string> reports;  // texts of failing steps, in their order
};

struct RunEvents {
    std::function<void(size_t run, pid_t pid)> started;
    std::function<void(size_t run)> ended;
    std::function<void()> idle;  // at least every 20 ms while any run goes
};

// Runs them all at once in `children` (whose Stop ends every one) and waits for them.
std::vector<RunOutcome> RunAllAtOnce(platform::ChildSet& children,
                                     const std::vector<RunAtOnce>& runs, unzip::RunTags tags,
                                     const RunEvents& events);

}  // namespace engine

// The worker threads (listing and extraction): started detached, counted while they run.
// Nobody waits for them; the process may end while one still runs.
#pragma once

#include <functional>

namespace shell {

// False when the thread cannot be started.
bool StartWorker(std::function<void()> work);
bool WorkersRunning();

}  // namespace shell

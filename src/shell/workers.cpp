/*
 * Runs work on detached threads and counts the unfinished ones.
 */
#include "shell/workers.h"

#include <atomic>
#include <system_error>
#include <thread>

namespace shell {

namespace {
std::atomic<int> g_running{0};
}

bool StartWorker(std::function<void()> work) {
    // Counted before the thread exists, so its own decrement can't come first; a failed start
    // takes the count back.
    ++g_running;
    try {
        std::thread([w = std::move(work)] {
            w();
            --g_running;
        }).detach();
    } catch (const std::system_error&) {
        --g_running;
        return false;
    }
    return true;
}

bool WorkersRunning() {
    return g_running.load() > 0;
}

}  // namespace shell

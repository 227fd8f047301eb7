/*
 * Holds the window's global state, resets it, and keeps the recall list free of duplicates.
 */
#include "state/app_state.h"

#include <algorithm>

#include "platform/files.h"

namespace state {

AppState App;
thread_local std::string MessageText;

void ResetAppState() {
    App = AppState{};
    App.ExtractFolder = platform::HomeFolder();
}

void PutOnRecall(std::vector<std::string>& list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    // A new path on a full list makes ten entries; the last, the oldest, goes.
    if (list.size() > kRecallSize) list.resize(kRecallSize);
}

}  // namespace state

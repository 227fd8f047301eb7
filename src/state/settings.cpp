/*
 * Supplies the first-run settings, the update of the recall list and the profile's path.
 */
#include "state/settings.h"

#include <algorithm>

#include "platform/files.h"

namespace state {

Settings DefaultSettings() {
    Settings settings;
    settings.LastFolder = platform::HomeFolder();
    settings.ExtractFolder = platform::HomeFolder();
    return settings;
}

void PutOnRecall(std::vector<std::string>& list, const std::string& path) {
    // Erasing first keeps each path once: putting C on A, B, C gives C, A, B.
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    if (list.size() > kRecallSize) list.resize(kRecallSize);
}

std::string ProfilePathForUser() {
    std::string base = platform::GetEnv("XDG_CONFIG_HOME");
    // A relative value is ignored like an unset one.
    if (base.empty() || base[0] != '/') base = platform::HomeFolder() + "/.config";
    return base + "/corvane/corvane.ini";
}

}  // namespace state

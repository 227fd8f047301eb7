#include "state/profile_aside.h"

#include <cstdio>
#include <ctime>

#include "platform/files.h"
#include "platform/move_aside.h"
#include "util/text.h"

namespace state {

namespace {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace

std::string SetAsideUnreadableProfile(const std::string& profilePath) {
    // A linked profile stays a link: the file it ends at is the one moved.
    const std::string path = platform::LinkChainEnd(profilePath);
    if (path.empty() || !platform::IsRegularFile(path)) return {};
    const std::string moved = platform::MoveAside(path, ".unreadable-" + Today());
    if (moved.empty()) return {};
    std::fprintf(stderr,
                 "%s: the settings file %s could not be read; it is kept as %s, and a new one "
                 "is written at the end.\n",
                 util::ProgramName, path.c_str(), moved.c_str());
    return moved;
}

}  // namespace state

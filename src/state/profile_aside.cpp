#include "state/profile_aside.h"

#include <cstdio>
#include <ctime>

#include "platform/files.h"
#include "platform/move_aside.h"
#include "util/text.h"
#include "util/translation.h"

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
    //: Printed on standard error at start; %1 is the settings file, %2 the name it was
    //: moved to.
    const std::string note = util::Fill(
        QCoreApplication::translate("Profile",
                                    "the settings file %1 could not be read; it is kept as %2, "
                                    "and a new one is written at the end."),
        {path, moved});
    std::fprintf(stderr, "%s: %s\n", util::ProgramName, note.c_str());
    return moved;
}

}  // namespace state

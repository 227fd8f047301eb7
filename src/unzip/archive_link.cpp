#include "unzip/archive_link.h"

#include <functional>
#include <mutex>
#include <set>

#include "platform/files.h"
#include "shell/app_state.h"

namespace unzip {

namespace {
std::mutex g_mutex;
std::set<std::string> g_links;
}  // namespace

std::string ArchiveArgument(const std::string& archivePath) {
    if (archivePath.find_first_of("*?[") == std::string::npos) return archivePath;
    // One link per archive path, so a run for one archive never reads another's link.
    std::string link = shell::App.WorkDir + "archive-" +
                       std::to_string(std::hash<std::string>{}(archivePath)) + ".zip";
    std::lock_guard lock(g_mutex);
    platform::DeleteFile(link);
    platform::MakeSymlink(archivePath, link);
    g_links.insert(link);
    return link;
}

void RemoveArchiveLinks() {
    std::lock_guard lock(g_mutex);
    for (const auto& link : g_links) platform::DeleteFile(link);
    g_links.clear();
}

}  // namespace unzip

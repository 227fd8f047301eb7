#include "unzip/archive_link.h"

#include <functional>
#include <mutex>
#include <set>

#include "platform/files.h"

namespace unzip {

namespace {
std::mutex g_mutex;
std::set<std::string> g_links;
std::string g_folder;
}  // namespace

std::string ArchiveArgument(const std::string& archivePath) {
    if (archivePath.find_first_of("*?[") == std::string::npos) return archivePath;
    std::lock_guard lock(g_mutex);
    // One link per archive path, so a run for one archive never reads another's link.
    std::string link =
        g_folder + "archive-" + std::to_string(std::hash<std::string>{}(archivePath)) + ".zip";
    // Several runs of one open ask at once: a link that is right stays, and a new one
    // replaces the old in one step, so no run ever finds the name missing.
    if (platform::ReadSymlink(link) != archivePath) {
        const std::string next = link + ".new";
        platform::DeleteFile(next);
        if (platform::MakeSymlink(archivePath, next) == 0) platform::RenamePath(next, link);
    }
    g_links.insert(link);
    return link;
}

void SetArchiveLinkFolder(const std::string& folder) {
    std::lock_guard lock(g_mutex);
    g_folder = folder;
}

void RemoveArchiveLinks() {
    std::lock_guard lock(g_mutex);
    for (const auto& link : g_links) platform::DeleteFile(link);
    g_links.clear();
}

}  // namespace unzip

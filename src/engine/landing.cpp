/*
 * Reduces member paths to their distinct first components and gives each a name that is free in
 * the target folder. Paths are fed one by one to a scan that keeps first-seen order; its items
 * then either stay or are replaced by a single archive-named folder before names are chosen.
 * Nothing here touches the disk: what is occupied is known only through the callback `taken`.
 */
#include "engine/landing.h"

#include <set>

#include "util/paths.h"

namespace engine {

namespace {

// The path as UnZip writes it below the target: without a leading "/" or "./".
std::string_view RelativePart(std::string_view path) {
    // Prefixes can be stacked, so stripping repeats: ".//a/b" loses "./", then "/", and leaves
    // "a/b".
    for (;;) {
        if (path.starts_with('/'))
            path.remove_prefix(1);
        else if (path.starts_with("./"))
            path.remove_prefix(2);
        else
            return path;
    }
}

}  // namespace

void TopLevelScan::Add(std::string_view path) {
    path = RelativePart(path);
    if (path.empty()) return;
    const size_t slash = path.find('/');
    const std::string_view top = path.substr(0, slash);
    const bool folder = slash != std::string_view::npos;
    // Most paths share the top of the one before: no look-up for them.
    if (last_ < items_.size() && items_[last_].wanted == top) {
        items_[last_].folder = items_[last_].folder || folder;
        return;
    }
    // For a top already seen, emplace changes nothing and returns the old entry, so `it->second`
    // is the right index either way.
    const auto [it, added] = seen_.emplace(std::string(top), items_.size());
    if (added) items_.push_back({std::string(top), std::string(top), folder});
    last_ = it->second;
    // The flag only ever turns on: "a" followed by "a/b" makes "a" a folder.
    items_[last_].folder = items_[last_].folder || folder;
}

std::vector<LandingItem> TopLevelItems(const std::vector<std::string_view>& members) {
    TopLevelScan scan;
    for (std::string_view path : members) scan.Add(path);
    return scan.Items();
}

std::string FolderNameOf(const std::string& archiveFileName) {
    const size_t dot = archiveFileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return archiveFileName;
    return archiveFileName.substr(0, dot);
}

Landing DecideLanding(const std::vector<std::string_view>& members,
                      const std::string& archiveFileName, Subfolder mode,
                      const std::function<bool(const std::string& name)>& taken) {
    return DecideLanding(TopLevelItems(members), archiveFileName, mode, taken);
}

Landing DecideLanding(std::vector<LandingItem> tops, const std::string& archiveFileName,
                      Subfolder mode, const std::function<bool(const std::string& name)>& taken) {
    Landing landing;
    // Under Auto, an empty list also gets a folder, since 0 differs from 1.
    landing.newFolder = mode == Subfolder::Always || (mode == Subfolder::Auto && tops.size() != 1);
    if (landing.newFolder) {
        const std::string name = FolderNameOf(archiveFileName);
        tops = {{name, name, true}};
    }
    std::set<std::string> given;
    for (LandingItem& item : tops) {
        for (int n = 1;; ++n) {
            item.name = util::NumberedName(item.wanted, n, item.folder);
            // `given` catches a numbered name that equals a later item's wanted name. The loop
            // ends only once `taken` refuses some candidate.
            if (!taken(item.name) && !given.count(item.name)) break;
        }
        given.insert(item.name);
    }
    landing.items = std::move(tops);
    return landing;
}

}  // namespace engine

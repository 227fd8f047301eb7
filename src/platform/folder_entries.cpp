/*
 * Lists a folder by copying out each name, since the entry readdir returns may be overwritten by
 * the next call; subfolders are not entered.
 */
#include "platform/folder_entries.h"

#include <dirent.h>

#include <cstring>

namespace platform {

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    closedir(dir);
    return names;
}

}  // namespace platform

/*
 * Makes, opens and removes folders with plain POSIX calls. MakeFolderPath notes just the folders
 * it created itself, so RemoveMadeFolders can undo them and leave those that were there before.
 */
#include "platform/landing_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

// Tries each prefix in turn: "/a/b" gives "" (skipped), "/a", then "/a/b". After a failure `made`
// still lists what was created so far, ready to be undone.
int MakeFolderPath(const std::string& path, std::vector<std::string>* made) {
    if (path.empty()) return ENOENT;
    std::string part;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        part = path.substr(0, slash);
        pos = slash + 1;
        if (part.empty()) continue;  // the root
        if (mkdir(part.c_str(), 0777) == 0) {
            if (made != nullptr) made->push_back(part);
        } else if (errno != EEXIST) {
            return errno;
        }
    }
    // EEXIST also comes from a plain file, so this check decides whether the path ends in a
    // folder.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int MakePrivateFolder(const std::string& parent, std::string& name) {
    std::string pattern = parent;
    if (pattern.empty() || pattern.back() != '/') pattern += '/';
    pattern += ".corvane-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp replaces the X's in place, so it needs a writable, terminated copy.
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) return errno;
    const std::string made(buffer.data());
    name = made.substr(made.find_last_of('/') + 1);
    return 0;
}

void RemoveMadeFolders(const std::vector<std::string>& made) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) rmdir(it->c_str());
}

int OpenFolderHandle(const std::string& path, bool followLink) {
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
}

bool PathTaken(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

unsigned NewFolderMode() {
    // The umask can only be read by setting it; /proc gives it without that race.
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                found = true;
                break;
            }
        std::fclose(status);
        // A umask of 022 gives 0755, which is also the fallback below.
        if (found) return 0777 & ~mask;
    }
    return 0755;
}

}  // namespace platform

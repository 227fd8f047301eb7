/*
 * Edits and takes apart path strings byte by byte, turning to the platform layer only to test a
 * path or move a file. PathBaseName, PathFileName and PathFolder rejoin the pieces of SplitPath's
 * single scan, so they agree on where a name starts. MoveToFreeName tries the names NumberedName
 * builds, in order.
 */
#include "util/paths.h"

#include <cerrno>

#include "platform/files.h"

namespace util {

std::string BootDriveRoot() {
    return "/";
}

void AppendSeparator(std::string& path, size_t size) {
    if (path.empty() || path.back() == '/') return;
    // Keeps one byte of `size` spare after the separator: with size 5, "/ab" becomes "/ab/" but
    // "/abc" stays as it is.
    if (path.size() + 1 < size) path.push_back('/');
}

void AppendSeparator(std::string& path) {
    if (path.empty() || path.back() == '/') return;
    path.push_back('/');
}

void StripTrailingSeparators(std::string& path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
}

bool DirectoryExists(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    std::string copy = path;
    StripTrailingSeparators(copy);
    return platform::IsDirectory(copy);
}

bool FileExists(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    return platform::IsRegularFile(path);
}

PathParts SplitPath(const std::string& path) {
    PathParts parts;
    size_t nameStart = 0;
    size_t extStart = std::string::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '/') {
            nameStart = i + 1;
            // Forgets a dot in a folder's name, so "/a.d/file" has no extension.
            extStart = std::string::npos;
        } else if (path[i] == '.') {
            // The last dot wins and stays with the extension: "/x/a.tar.gz" splits into "/x/",
            // "a.tar" and ".gz". A name like ".profile" is all extension here, unlike in
            // NumberedName.
            extStart = i;
        }
    }
    parts.folder = path.substr(0, nameStart);
    if (extStart == std::string::npos) {
        parts.baseName = path.substr(nameStart);
    } else {
        parts.baseName = path.substr(nameStart, extStart - nameStart);
        parts.extension = path.substr(extStart);
    }
    return parts;
}

std::string PathBaseName(const std::string& path) {
    return SplitPath(path).baseName;
}

std::string PathFileName(const std::string& path) {
    PathParts p = SplitPath(path);
    return p.baseName + p.extension;
}

std::string PathFolder(const std::string& path) {
    PathParts p = SplitPath(path);
    return p.drive + p.folder;
}

void TrimBlanks(std::string& text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    size_t lead = 0;
    while (lead < text.size() && text[lead] == ' ') ++lead;
    text.erase(0, lead);
}

std::string NumberedName(const std::string& name, int n, bool folder) {
    if (n < 2) return name;
    const std::string number = " (" + std::to_string(n) + ")";
    const size_t dot = folder ? std::string::npos : name.rfind('.');
    if (dot == std::string::npos || dot == 0) return name + number;
    return name.substr(0, dot) + number + name.substr(dot);
}

int MoveToFreeName(int fromDir, const std::string& from, int toDir, const std::string& name,
                   bool folder, std::string& placed) {
    // Far more numbers than any folder holds; a bound so a failing file system cannot loop.
    constexpr int kLastNumber = 100000;
    for (int n = 1; n <= kLastNumber; ++n) {
        const std::string candidate = NumberedName(name, n, folder);
        const int rc = platform::MoveNoReplace(fromDir, from, toDir, candidate);
        // The move's own result tells whether a name is taken, and n = 1 tries the plain name
        // first. Any other error ends the search at once and leaves `placed` untouched.
        if (rc == EEXIST) continue;
        if (rc == 0) placed = candidate;
        return rc;
    }
    return EEXIST;
}
}  // namespace util

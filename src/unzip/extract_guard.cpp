#include "unzip/extract_guard.h"

#include <vector>

#include "platform/files.h"
#include "util/translation.h"

namespace unzip {

namespace {

// The non-empty components of `path`, split at every character of `separators`.
std::vector<std::string> Components(const std::string& path, const std::string& separators) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (separators.find(c) != std::string::npos) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// True when one of the folders of `parts` below `destination` exists as a symlink. A
// member path ending in '/' is a folder entry: all of its components are folders.
bool FolderIsSymlink(const std::string& destination, const std::vector<std::string>& parts,
                     bool lastIsFolder) {
    const size_t folders = lastIsFolder ? parts.size() : (parts.empty() ? 0 : parts.size() - 1);
    std::string path = destination == "/" ? "" : destination;
    for (size_t i = 0; i < folders; ++i) {
        path += "/" + parts[i];
        if (platform::IsSymlink(path)) return true;
    }
    return false;
}

}  // namespace

bool MemberLeavesDestination(const std::string& memberPath, const std::string& destination,
                             bool folderNames) {
    if (memberPath.empty()) return false;
    if (memberPath.front() == '/' || memberPath.front() == '\\') return true;
    // Archives made on other systems may use '\' as their separator; a path is tested
    // both ways, so neither reading lets it escape.
    for (const std::string& separators : {std::string("/"), std::string("/\\")}) {
        const std::vector<std::string> parts = Components(memberPath, separators);
        for (const std::string& part : parts)
            if (part == "..") return true;
        if (folderNames) {
            const bool lastIsFolder = separators.find(memberPath.back()) != std::string::npos;
            if (FolderIsSymlink(destination, parts, lastIsFolder)) return true;
        } else if (!parts.empty() && separators.find(memberPath.back()) == std::string::npos) {
            const std::string target = (destination == "/" ? "" : destination) + "/" + parts.back();
            if (platform::IsSymlink(target)) return true;
        }
    }
    return false;
}

std::string ExtractRefusalText(const std::string& memberPath, const std::string& destination) {
    //: A box's text; %1 is the member's name, %2 the folder of the extraction.
    return util::Fill(
        QCoreApplication::translate(
            "unzip::ExtractGuard",
            "\nRefused to extract:\n \"%1\"\n It would be written outside of\n \"%2\"\n "),
        {memberPath, destination});
}

}  // namespace unzip

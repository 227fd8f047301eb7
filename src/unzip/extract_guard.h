// Keeps every member of an extraction inside its destination: a symlink that an earlier
// run created (or one already in the destination) would be followed by a later run, and
// UnZip would write through it, outside the destination.
#pragma once

#include <string>

namespace unzip {

// True when `memberPath` must not be extracted into `destination` (no trailing
// separators): the path is absolute or holds a ".." component, or an existing folder on
// its way below the destination is a symlink. With `folderNames` off (option j) the
// member lands directly in the destination, so the target file itself is tested instead.
bool MemberLeavesDestination(const std::string& memberPath, const std::string& destination,
                             bool folderNames);

// "Refused to extract" naming the member and the destination.
std::string ExtractRefusalText(const std::string& memberPath, const std::string& destination);

}  // namespace unzip

// The names in one folder, as bytes.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Every entry of `folder` but "." and "..", by name, in the order the folder gives them;
// empty when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace platform

// Keeping a file out of the way without losing it.
#pragma once

#include <string>

namespace platform {

// Renames `path` to `path` + `suffix` (then + "-2", "-3", ... while that name is taken),
// never replacing another file. The name it now has, or empty when it could not be moved.
std::string MoveAside(const std::string& path, const std::string& suffix);

}  // namespace platform

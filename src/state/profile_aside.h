// A profile that cannot be read is kept, not lost, and not left in the way: moved aside
// beside itself with the date in its name, so the settings of this run are written to a
// fresh profile at the end and read again at the next start.
#pragma once

#include <string>

namespace state {

// "<profile>.unreadable-YYYY-MM-DD" for a profile that is a regular file (through any
// links); says so in one line on standard error. A FIFO, a device or a folder in the
// profile's place is left alone. The new name, or empty when nothing was moved.
std::string SetAsideUnreadableProfile(const std::string& profilePath);

}  // namespace state

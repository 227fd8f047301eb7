// Reading a list file that a capturing run left in the working directory: whole lines,
// whatever their length, never through a symlink.
#pragma once

#include <functional>
#include <string>

namespace unzip {

// Calls `opened` once the file is open, then `line` for each line without its line feed
// (a last line without one included) until it returns false. False when the file cannot
// be opened.
bool ReadListLines(const std::string& path, const std::function<bool(const std::string&)>& line,
                   const std::function<void()>& opened = {});

}  // namespace unzip

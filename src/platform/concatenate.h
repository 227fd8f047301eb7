// One file made of others, one after another: the parts of a file split into pieces.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Writes the parts in order into the new file `out` (made with mode 0600, never through a
// link, never over an existing file), a block at a time. `keepGoing` is asked between
// blocks; when it says no, or a step fails, `out` is removed. Returns errno, ECANCELED when
// stopped, or 0; `failedPath` names the part or the copy the failing step was about.
int ConcatenateFiles(const std::vector<std::string>& parts, const std::string& out,
                     const std::function<bool()>& keepGoing, std::string& failedPath);

// True when this user may make files in `folder`.
bool FolderWritable(const std::string& folder);

}  // namespace platform
